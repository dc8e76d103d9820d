#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zezav_ivoridovid::font_programs {

// One encoding record of an sfnt cmap table: its subtable runs from the record's offset to the
// end of the table (empty when the offset lies outside).
struct CmapRecord {
    std::uint16_t platform = 0;
    std::uint16_t encoding = 0;
    std::string_view subtable;
};

// The encoding records in stored order, as far as the table holds them.
std::vector<CmapRecord> cmap_records(std::string_view cmap);

// The format of a subtable; nothing when it is too short to hold one.
std::optional<std::uint16_t> cmap_subtable_format(std::string_view subtable);

// The glyph a subtable of format 0, 4, 6 or 12 maps a code to, glyph 0 (.notdef) included;
// nothing when the code lies outside the subtable's table, segments or groups, or when the
// subtable has another format. The font engine gives 0 in both cases.
std::optional<std::uint32_t> cmap_subtable_glyph(std::string_view subtable, std::uint32_t code);

}  // namespace zezav_ivoridovid::font_programs
