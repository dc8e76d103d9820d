#pragma once

#include <optional>
#include <string_view>

namespace zezav_ivoridovid::unicode_mapping {

// Whether the Adobe Glyph List names the glyph.
bool in_adobe_glyph_list(std::string_view name);

// The Unicode value a glyph name stands for: its Adobe Glyph List entry, else the "uniXXXX" and
// "uXXXX" to "uXXXXXX" forms (upper-case hexadecimal, no surrogates); a suffix after the first "."
// is ignored. Nothing for other names.
std::optional<char32_t> glyph_name_unicode(std::string_view name);

}  // namespace zezav_ivoridovid::unicode_mapping
