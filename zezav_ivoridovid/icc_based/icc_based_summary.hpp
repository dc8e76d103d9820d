#pragma once

namespace zezav_ivoridovid {

// ICC-based colour spaces, DeviceN and Separation findings, first device colour uses.
// The inspection that fills it is not written yet; until then it records nothing.
struct IccBasedSummary {};

}  // namespace zezav_ivoridovid
