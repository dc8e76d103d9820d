#include "zezav_ivoridovid/actions/action_rules.hpp"

namespace zezav_ivoridovid {

// The summary has no finding lists yet, so there is nothing to report.
void validate_actions(ValidationProfile, const ActionSummary&, std::vector<ValidationFailure>&) {}

}  // namespace zezav_ivoridovid
