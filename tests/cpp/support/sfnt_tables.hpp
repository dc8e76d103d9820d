#pragma once

// TrueType programs derived from a fixture in code: the program split into its tables by tag,
// one table replaced or cut, and the program assembled again. Also a cmap table of one format 4
// subtable written from its segments.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zezav_ivoridovid::testing {

using SfntTables = std::map<std::string, std::string>;

inline std::uint32_t sfnt_field(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

inline void put_sfnt_field(std::string& out, std::uint32_t value, std::size_t size) {
    for (std::size_t i = size; i-- > 0;) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

inline SfntTables sfnt_tables(std::string_view program) {
    SfntTables tables;
    const std::uint32_t count = sfnt_field(program, 4, 2);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t record = 12 + 16 * i;
        tables[std::string(program.substr(record, 4))] =
            std::string(program.substr(sfnt_field(program, record + 8, 4), sfnt_field(program, record + 12, 4)));
    }
    return tables;
}

// Tables in tag order, each at a 4-byte boundary; checksums are left 0, which readers ignore.
inline std::string sfnt_program(const SfntTables& tables) {
    std::string directory;
    put_sfnt_field(directory, 0x00010000, 4);
    put_sfnt_field(directory, static_cast<std::uint32_t>(tables.size()), 2);
    put_sfnt_field(directory, 0, 6);  // search fields
    std::string data;
    const std::size_t start = 12 + 16 * tables.size();
    for (const auto& [tag, bytes] : tables) {
        directory += tag;
        put_sfnt_field(directory, 0, 4);
        put_sfnt_field(directory, static_cast<std::uint32_t>(start + data.size()), 4);
        put_sfnt_field(directory, static_cast<std::uint32_t>(bytes.size()), 4);
        data += bytes;
        data.resize((data.size() + 3) / 4 * 4, '\0');
    }
    return directory + data;
}

// Codes first, first + 1, ... mapped to `glyphs` in turn, through the glyph array.
struct CmapSegment {
    std::uint16_t first;
    std::vector<std::uint16_t> glyphs;
};

// A cmap table whose one (platform, encoding) subtable has format 4 with these segments, in
// ascending code order, and the closing 0xFFFF segment.
inline std::string format4_cmap(std::uint16_t platform, std::uint16_t encoding, std::vector<CmapSegment> segments) {
    segments.push_back({0xFFFF, {0}});
    const std::size_t count = segments.size();
    std::string ends, starts, deltas, ranges, glyph_array;
    for (std::size_t i = 0; i < count; ++i) {
        const CmapSegment& segment = segments[i];
        put_sfnt_field(ends, static_cast<std::uint32_t>(segment.first + segment.glyphs.size() - 1), 2);
        put_sfnt_field(starts, segment.first, 2);
        put_sfnt_field(deltas, 0, 2);
        // From this segment's idRangeOffset entry to its first glyph array entry.
        put_sfnt_field(ranges, static_cast<std::uint32_t>(2 * (count - i) + glyph_array.size()), 2);
        for (const std::uint16_t glyph : segment.glyphs) put_sfnt_field(glyph_array, glyph, 2);
    }
    std::string subtable;
    put_sfnt_field(subtable, 4, 2);
    put_sfnt_field(subtable, static_cast<std::uint32_t>(16 + 8 * count + glyph_array.size()), 2);
    put_sfnt_field(subtable, 0, 2);  // language
    put_sfnt_field(subtable, static_cast<std::uint32_t>(2 * count), 2);
    put_sfnt_field(subtable, 0, 6);  // search fields
    subtable += ends;
    put_sfnt_field(subtable, 0, 2);  // reserved
    subtable += starts + deltas + ranges + glyph_array;
    std::string cmap;
    put_sfnt_field(cmap, 0, 2);
    put_sfnt_field(cmap, 1, 2);
    put_sfnt_field(cmap, platform, 2);
    put_sfnt_field(cmap, encoding, 2);
    put_sfnt_field(cmap, 12, 4);
    return cmap + subtable;
}

}  // namespace zezav_ivoridovid::testing
