/*
 * Runs rule groups in order into one shared list; in stop mode the whole list is checked after
 * each group, so any failure ends the walk.
 */
#include "zezav_ivoridovid/validation/rule_groups.hpp"

namespace zezav_ivoridovid {

void run_rule_groups(std::span<const RuleGroup> groups, const RuleInputs& inputs, bool stop_at_first_failure,
                     std::vector<ValidationFailure>& failures) {
    for (const RuleGroup group : groups) {
        group(inputs, failures);
        if (stop_at_first_failure && !failures.empty()) return;
    }
}

}  // namespace zezav_ivoridovid
