#include "zezav_ivoridovid/annotations/annotation_rules.hpp"

namespace zezav_ivoridovid {

// The summary has no finding lists yet, so there is nothing to report.
void validate_annotations(const std::optional<std::string>&, ValidationProfile, const AnnotationSummary&,
                          std::vector<ValidationFailure>&) {}

}  // namespace zezav_ivoridovid
