#pragma once

namespace zezav_ivoridovid {

// Image and form XObject findings, JPEG 2000 data included.
// The inspection that fills it is not written yet; until then it records nothing.
struct XObjectSummary {};

}  // namespace zezav_ivoridovid
