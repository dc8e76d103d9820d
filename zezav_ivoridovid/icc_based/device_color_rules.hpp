#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zezav_ivoridovid/icc_based/icc_based_summary.hpp"
#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// Device colour spaces used by the content against the PDF/A output intent's colour space.
void validate_device_color_spaces(const std::optional<std::string>& output_color_space, const IccBasedSummary& summary,
                                  std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
