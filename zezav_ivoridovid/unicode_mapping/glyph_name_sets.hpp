#pragma once

#include <string_view>

namespace zezav_ivoridovid::unicode_mapping {

// A glyph name of the Adobe standard Latin character set (a name some predefined encoding gives
// a code) or of the Adobe Glyph List.
bool is_adobe_glyph_name(std::string_view name);

// A name StandardEncoding gives some code.
bool is_standard_encoding_glyph_name(std::string_view name);

// A name of the Adobe standard Latin character set: one some predefined encoding gives a code.
bool is_latin_glyph_name(std::string_view name);

// One of the 123 names of the Symbol font's Greek letters and mathematical and other symbols.
bool is_symbol_glyph_name(std::string_view name);

}  // namespace zezav_ivoridovid::unicode_mapping
