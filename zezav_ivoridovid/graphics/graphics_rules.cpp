#include "zezav_ivoridovid/graphics/graphics_rules.hpp"

namespace zezav_ivoridovid {

// Neither summary has finding lists yet, so there is nothing to report.
void validate_graphics(ValidationProfile, const GraphicsSummary&, const ContentExecutionSummary&,
                       const std::optional<std::string>&, std::vector<ValidationFailure>&) {}

}  // namespace zezav_ivoridovid
