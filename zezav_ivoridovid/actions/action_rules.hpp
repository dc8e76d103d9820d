#pragma once

#include <vector>

#include "zezav_ivoridovid/actions/action_summary.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/profile.hpp"

namespace zezav_ivoridovid {

void validate_actions(ValidationProfile profile, const ActionSummary& summary, std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
