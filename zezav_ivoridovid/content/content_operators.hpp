#pragma once

#include <string_view>

namespace zezav_ivoridovid {

// The 73 operators that PDF 1.4 defines for content streams (d0 and d1 included).
bool is_defined_content_operator(std::string_view name);

// Perceptual, Saturation, RelativeColorimetric and AbsoluteColorimetric.
bool is_standard_rendering_intent(std::string_view name);

}  // namespace zezav_ivoridovid
