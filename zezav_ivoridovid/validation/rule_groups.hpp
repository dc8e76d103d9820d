#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/model/inspection_summary.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/profile.hpp"

namespace zezav_ivoridovid {

// What every rule group of one evaluation reads.
struct RuleInputs {
    const PdfDocument& document;
    const InspectionSummary& inspections;
    ValidationProfile profile;
    std::optional<std::string> output_color_space;  // of the PDF/A output intent
};

using RuleGroup = void (*)(const RuleInputs& inputs, std::vector<ValidationFailure>& failures);

// Runs the groups in order. With `stop_at_first_failure`, the walk ends after the first group
// that leaves a failure in the list: the answer is then known.
void run_rule_groups(std::span<const RuleGroup> groups, const RuleInputs& inputs, bool stop_at_first_failure,
                     std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
