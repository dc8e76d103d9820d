#include "zezav_ivoridovid/icc_based/device_color_rules.hpp"

namespace zezav_ivoridovid {

// The summary records no device colour uses yet, so there is nothing to report.
void validate_device_color_spaces(const std::optional<std::string>&, const IccBasedSummary&,
                                  std::vector<ValidationFailure>&) {}

}  // namespace zezav_ivoridovid
