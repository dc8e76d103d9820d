#pragma once

#include <vector>

#include "zezav_ivoridovid/content/content_execution_summary.hpp"
#include "zezav_ivoridovid/object_limits/object_limits_summary.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/profile.hpp"

namespace zezav_ivoridovid {

// The implementation limits of PDF/A over the document's objects and its content streams.
void validate_object_limits(ValidationProfile profile, const ObjectLimitsSummary& limits,
                            const ContentExecutionSummary& content, std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
