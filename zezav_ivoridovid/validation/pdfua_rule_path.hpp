#pragma once

#include <span>

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/model/inspection_summary.hpp"
#include "zezav_ivoridovid/report/report.hpp"
#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

// The PDF/UA-1 rule groups in their fixed order.
ValidationReport validate_pdfua_path(DocumentFacts document, const InspectionSummary& inspections,
                                     bool stop_at_first_failure);

// The leading steps of the PDF/UA-1 path that read only the document facts and the header of
// the syntax scan, for the compliance preflight.
std::span<const RuleStep> pdfua_preflight_steps();

}  // namespace zezav_ivoridovid
