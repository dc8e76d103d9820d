#pragma once

#include <vector>

#include "zezav_ivoridovid/content/content_execution_summary.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/profile.hpp"
#include "zezav_ivoridovid/stream_safety/stream_safety_summary.hpp"

namespace zezav_ivoridovid {

void validate_stream_safety(ValidationProfile profile, const StreamSafetySummary& streams,
                            const ContentExecutionSummary& content, std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
