#pragma once

#include <span>
#include <string_view>

namespace zezav_ivoridovid::unicode_mapping {

struct GlyphListEntry {
    std::string_view name;
    char32_t unicode;  // the first value the list gives the name
};

// The Adobe Glyph List sorted by name; generated from data/glyphlist/.
extern const std::span<const GlyphListEntry> adobe_glyph_list;

}  // namespace zezav_ivoridovid::unicode_mapping
