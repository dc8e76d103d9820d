#include "zezav_ivoridovid/font_embedding/font_rules.hpp"

namespace zezav_ivoridovid {

// The summary has no finding lists yet, so there is nothing to report.
void validate_font_dictionaries(ValidationProfile, const FontEmbeddingSummary&, std::vector<ValidationFailure>&) {}

}  // namespace zezav_ivoridovid
