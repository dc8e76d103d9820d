#pragma once

#include <optional>
#include <string>

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/model/inspection_summary.hpp"
#include "zezav_ivoridovid/report/profile.hpp"
#include "zezav_ivoridovid/rules/failures.hpp"

namespace zezav_ivoridovid {

// What every rule function of one evaluation reads.
struct RuleInputs {
    const DocumentFacts& document;
    const InspectionSummary& inspections;
    ValidationProfile profile;
    std::optional<std::string> output_color_space;  // of the PDF/A output intent
};

// An area's rule function.
using RuleGroup = void (*)(const RuleInputs& inputs, Failures& failures);

// One step of a profile's path. In compliance mode the walk may end after a step with an exit
// point once a failure exists; a group of several functions has its exit point after the last.
struct RuleStep {
    RuleGroup rule;
    bool exit_point = true;
};

}  // namespace zezav_ivoridovid
