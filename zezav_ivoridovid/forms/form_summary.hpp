#pragma once

namespace zezav_ivoridovid {

// Interactive form and widget findings.
// The inspection that fills it is not written yet; until then it records nothing.
struct FormSummary {};

}  // namespace zezav_ivoridovid
