#pragma once

namespace zezav_ivoridovid {

// Catalog features, optional content, embedded files and the structure-tree facts.
// The inspection that fills it is not written yet; until then it records nothing.
struct DocumentFeatureSummary {};

}  // namespace zezav_ivoridovid
