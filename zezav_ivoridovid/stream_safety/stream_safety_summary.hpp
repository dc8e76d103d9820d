#pragma once

namespace zezav_ivoridovid {

// Stream lengths, filters, file-structure and signature findings.
// The inspection that fills it is not written yet; until then it records nothing.
struct StreamSafetySummary {};

}  // namespace zezav_ivoridovid
