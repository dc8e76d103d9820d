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

// How a step of a profile's path ends. In compliance mode the walk may end at an exit point once
// a failure exists; a group of several steps goes on to its next step and has its exit point
// after the last (the path's last group has none).
enum class StepEnd : bool { WithinGroup, ExitPoint };

struct RuleStep {
    RuleGroup rule;
    StepEnd end = StepEnd::ExitPoint;
};

}  // namespace zezav_ivoridovid
