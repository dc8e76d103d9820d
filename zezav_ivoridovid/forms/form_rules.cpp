#include "zezav_ivoridovid/forms/form_rules.hpp"

namespace zezav_ivoridovid {

// The summary has no finding lists yet, so there is nothing to report.
void validate_forms(const FormSummary&, std::vector<ValidationFailure>&) {}

}  // namespace zezav_ivoridovid
