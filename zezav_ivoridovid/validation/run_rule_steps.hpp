#pragma once

#include <span>

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

// Runs the steps in order. With `stop_at_first_failure`, the walk ends at the first exit point
// that finds a failure in the list: the answer is then known.
void run_rule_steps(std::span<const RuleStep> steps, const RuleInputs& inputs, bool stop_at_first_failure,
                    Failures& failures);

}  // namespace zezav_ivoridovid
