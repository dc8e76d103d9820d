#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zezav_ivoridovid/annotations/annotation_summary.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/profile.hpp"

namespace zezav_ivoridovid {

// `output_color_space` is the PDF/A output intent's colour space (pdfa_output_color_space).
void validate_annotations(const std::optional<std::string>& output_color_space, ValidationProfile profile,
                          const AnnotationSummary& summary, std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
