#pragma once

namespace zezav_ivoridovid {

// Graphics-state, transparency and halftone findings.
// The inspection that fills it is not written yet; until then it records nothing.
struct GraphicsSummary {};

}  // namespace zezav_ivoridovid
