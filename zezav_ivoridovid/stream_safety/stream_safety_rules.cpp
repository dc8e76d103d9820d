#include "zezav_ivoridovid/stream_safety/stream_safety_rules.hpp"

namespace zezav_ivoridovid {

// Neither summary has finding lists yet, so there is nothing to report.
void validate_stream_safety(ValidationProfile, const StreamSafetySummary&, const ContentExecutionSummary&,
                            std::vector<ValidationFailure>&) {}

}  // namespace zezav_ivoridovid
