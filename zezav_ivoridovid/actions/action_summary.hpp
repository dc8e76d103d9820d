#pragma once

namespace zezav_ivoridovid {

// Findings of the actions reachable from the document, pages, annotations and fields.
// The inspection that fills it is not written yet; until then it records nothing.
struct ActionSummary {};

}  // namespace zezav_ivoridovid
