#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zezav_ivoridovid/content/content_execution_summary.hpp"
#include "zezav_ivoridovid/graphics/graphics_summary.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/profile.hpp"

namespace zezav_ivoridovid {

// `output_color_space` is the PDF/A output intent's colour space (pdfa_output_color_space).
void validate_graphics(ValidationProfile profile, const GraphicsSummary& graphics, const ContentExecutionSummary& content,
                       const std::optional<std::string>& output_color_space, std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
