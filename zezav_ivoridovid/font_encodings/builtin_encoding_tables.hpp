#pragma once

#include <array>
#include <string_view>

namespace zezav_ivoridovid::font_encodings {

// Glyph names of the predefined encodings by code; an empty name means the code has none.
// Defined in the sources generated from data/encodings/.
extern const std::array<std::string_view, 256> standard_encoding_table;
extern const std::array<std::string_view, 256> mac_roman_encoding_table;
extern const std::array<std::string_view, 256> mac_expert_encoding_table;
extern const std::array<std::string_view, 256> win_ansi_encoding_table;

}  // namespace zezav_ivoridovid::font_encodings
