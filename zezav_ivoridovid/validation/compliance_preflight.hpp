#pragma once

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/profile.hpp"
#include "zezav_ivoridovid/syntax/syntax_summary.hpp"

namespace zezav_ivoridovid {

// Cheap tests over the prepared facts and the syntax scan, run before the inspections when only
// a yes or no is wanted. Each test is equivalent to a rule the full evaluation would report, so
// false means the document is certainly not compliant; true decides nothing.
bool passes_compliance_preflight(ValidationProfile profile, const DocumentFacts& document, const SyntaxSummary& syntax);

}  // namespace zezav_ivoridovid
