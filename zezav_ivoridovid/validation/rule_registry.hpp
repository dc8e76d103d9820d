#pragma once

#include <span>
#include <string>
#include <vector>

#include "zezav_ivoridovid/report/profile.hpp"
#include "zezav_ivoridovid/rules/rule.hpp"

namespace zezav_ivoridovid {

// Every area's rule table, in the order of the paths.
std::span<const RuleArea> rule_areas();

struct ListedRule {
    std::string reported_id;  // as a report under the profile shows it
    const Rule* rule;
    std::string_view file;
};

// The rules that can report under `profile`, ordered by reported id.
std::vector<ListedRule> rules_of_profile(ValidationProfile profile);

}  // namespace zezav_ivoridovid
