#pragma once

namespace zezav_ivoridovid {

// Annotation findings of every page.
// The inspection that fills it is not written yet; until then it records nothing.
struct AnnotationSummary {};

}  // namespace zezav_ivoridovid
