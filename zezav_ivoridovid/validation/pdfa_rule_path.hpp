#pragma once

#include <span>

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/model/inspection_summary.hpp"
#include "zezav_ivoridovid/report/profile.hpp"
#include "zezav_ivoridovid/report/report.hpp"
#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

// The PDF/A rule groups in their fixed order, for the profiles PDF/A-1b to PDF/A-3u.
ValidationReport validate_pdfa_path(DocumentFacts document, const InspectionSummary& inspections,
                                    ValidationProfile profile, bool stop_at_first_failure);

// The leading steps of the PDF/A path that read only the document facts and the header of the
// syntax scan, for the compliance preflight.
std::span<const RuleStep> pdfa_preflight_steps();

}  // namespace zezav_ivoridovid
