/*
 * Runs the steps in order into one failure collection; in stop mode only ExitPoint steps check it,
 * so a WithinGroup run never ends early.
 */
#include "zezav_ivoridovid/validation/run_rule_steps.hpp"

namespace zezav_ivoridovid {

void run_rule_steps(std::span<const RuleStep> steps, const RuleInputs& inputs, bool stop_at_first_failure,
                    Failures& failures) {
    for (const RuleStep& step : steps) {
        step.rule(inputs, failures);
        if (stop_at_first_failure && step.end == StepEnd::ExitPoint && !failures.empty()) return;
    }
}

}  // namespace zezav_ivoridovid
