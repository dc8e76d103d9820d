#pragma once

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/model/inspection_summary.hpp"
#include "zezav_ivoridovid/report/profile.hpp"
#include "zezav_ivoridovid/report/report.hpp"

namespace zezav_ivoridovid {

// Judges the prepared facts and inspection summaries under the profile; never fails. With
// `stop_at_first_failure` the walk ends as soon as the answer is known to be non-compliant.
// Only admitted profiles are evaluated: any other yields an empty report with no checks.
ValidationReport validate_document(DocumentFacts document, InspectionSummary inspections, ValidationProfile profile,
                                   bool stop_at_first_failure);

}  // namespace zezav_ivoridovid
