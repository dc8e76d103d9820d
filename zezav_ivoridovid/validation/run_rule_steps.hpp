#pragma once

#include <span>

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

// Runs the steps in order. With `stop_at_first_failure`, the walk ends at the first exit point
// that finds a failure in the list: the answer is then known.
void run_rule_steps(std::span<const RuleStep> steps, const RuleInputs& inputs, bool stop_at_first_failure,
                    Failures& failures);

// The leading steps of a path up to and including the step that runs `last`; none when no step
// runs it.
constexpr std::span<const RuleStep> steps_through(std::span<const RuleStep> steps, RuleGroup last) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].rule == last) return steps.first(i + 1);
    }
    return {};
}

}  // namespace zezav_ivoridovid
