#pragma once

#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/profile.hpp"
#include "zezav_ivoridovid/xobject/xobject_summary.hpp"

namespace zezav_ivoridovid {

void validate_xobjects(ValidationProfile profile, const XObjectSummary& summary, std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
