#include "zezav_ivoridovid/xobject/xobject_rules.hpp"

namespace zezav_ivoridovid {

// The summary has no finding lists yet, so there is nothing to report.
void validate_xobjects(ValidationProfile, const XObjectSummary&, std::vector<ValidationFailure>&) {}

}  // namespace zezav_ivoridovid
