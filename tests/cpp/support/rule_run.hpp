#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

// The facts one rule function reads, and a run of it under `profile`.
struct RuleRun {
    DocumentFacts document{};
    InspectionSummary inspections{};
    ValidationProfile profile = ValidationProfile::PdfA1b;
    std::optional<std::string> output_color_space{};

    std::vector<ValidationFailure> operator()(RuleGroup rule) const { return run({rule}); }

    std::vector<ValidationFailure> run(std::initializer_list<RuleGroup> rules) const {
        Failures failures(profile);
        const RuleInputs inputs{document, inspections, profile, output_color_space};
        for (const RuleGroup rule : rules) rule(inputs, failures);
        return std::move(failures).take();
    }
};

// The rule ids of failures, in their order.
inline std::vector<std::string> rule_ids(const std::vector<ValidationFailure>& failures) {
    std::vector<std::string> ids;
    for (const auto& failure : failures) ids.push_back(failure.rule_id);
    return ids;
}

}  // namespace zezav_ivoridovid
