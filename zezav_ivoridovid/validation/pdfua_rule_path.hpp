#pragma once

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/model/inspection_summary.hpp"
#include "zezav_ivoridovid/report/report.hpp"

namespace zezav_ivoridovid {

// The PDF/UA-1 rule groups in their fixed order.
ValidationReport validate_pdfua_path(DocumentFacts document, const InspectionSummary& inspections,
                                     bool stop_at_first_failure);

}  // namespace zezav_ivoridovid
