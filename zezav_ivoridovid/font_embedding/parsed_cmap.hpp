#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "zezav_ivoridovid/font_embedding/cmap_program.hpp"

namespace zezav_ivoridovid {

// A CMap with its usecmap base merged in: the base's entries first, so that the program's own
// override them, codespace ranges sorted by (byte length, low, high).
struct ParsedCmap {
    CmapSections sections;

    // Adds `base` under this CMap's own entries.
    void inherit(const ParsedCmap& base);
};

// Two-byte codes, each its own CID.
ParsedCmap identity_parsed_cmap();

// Base CMaps are predefined ones; their chains are short, so a deeper one is cut off here.
inline constexpr std::size_t max_cmap_base_depth = 8;

// A program with its base: Identity for Identity-H and Identity-V, otherwise the predefined CMap
// of the usecmap name (none when no such CMap is carried or the depth is exhausted).
ParsedCmap parse_cmap_with_bases(std::string_view program, std::size_t depth = 0);

// The predefined CMap of that name with its bases; nothing when it is not carried.
std::optional<ParsedCmap> predefined_parsed_cmap(std::string_view name, std::size_t depth = 0);

}  // namespace zezav_ivoridovid
