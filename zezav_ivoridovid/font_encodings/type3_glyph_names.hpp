#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zezav_ivoridovid/font_encodings/simple_font_encoding.hpp"

namespace zezav_ivoridovid::font_encodings {

// The distinct glyph names that the shown bytes select in a Type 3 font, in ascending byte order
// of the names: each byte's /Differences entry, else its base-encoding name. Codes without a name
// contribute nothing; there is no StandardEncoding fallback.
std::vector<std::string> type3_glyph_names(const SimpleFontEncoding& encoding, std::string_view shown_bytes);

}  // namespace zezav_ivoridovid::font_encodings
