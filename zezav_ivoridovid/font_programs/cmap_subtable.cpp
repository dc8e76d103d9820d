/*
 * Reads an sfnt cmap table directly from its bytes. cmap_records splits the table into encoding
 * records, and cmap_subtable_glyph reads a subtable's format and passes the code to the reader for
 * format 0, 4, 6 or 12. Every read goes through the bounds-checked big-endian field helper, so a
 * truncated table gives nothing instead of reading past the bytes. No state is kept between calls.
 */
#include "zezav_ivoridovid/font_programs/cmap_subtable.hpp"

namespace zezav_ivoridovid::font_programs {
namespace {

// Big-endian fields; nothing past the end of the bytes.
std::optional<std::uint32_t> field(std::string_view bytes, std::size_t at, std::size_t size) {
    // Comparing the remainder, rather than at + size, cannot overflow, and checking at first keeps
    // bytes.size() - at from wrapping.
    if (at > bytes.size() || bytes.size() - at < size) return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
std::optional<std::uint32_t> u16(std::string_view bytes, std::size_t at) { return field(bytes, at, 2); }
std::optional<std::uint32_t> u32(std::string_view bytes, std::size_t at) { return field(bytes, at, 4); }

std::optional<std::uint32_t> byte_table_glyph(std::string_view subtable, std::uint32_t code) {
    if (code > 0xFF) return std::nullopt;
    // Format 0 has a 6-byte header followed by one glyph byte for each code from 0 to 255.
    return field(subtable, 6 + code, 1);
}

// Segments sorted by end code: the first whose end reaches the code holds it when its start
// does too. A glyphIdArray entry of 0 is .notdef; other entries, like direct mappings, add idDelta.
std::optional<std::uint32_t> segment_glyph(std::string_view subtable, std::uint32_t code) {
    const auto doubled = u16(subtable, 6);
    if (!doubled || code > 0xFFFF) return std::nullopt;
    const std::size_t count = *doubled / 2;
    // The header stores twice the segment count at 6. The end codes start at 14, and a 2-byte pad
    // after them is why the start codes begin 2 bytes later. The deltas and range offsets follow
    // in arrays of the same length.
    const std::size_t ends = 14, starts = ends + 2 * count + 2;
    const std::size_t deltas = starts + 2 * count, ranges = deltas + 2 * count;
    for (std::size_t segment = 0; segment < count; ++segment) {
        const auto end = u16(subtable, ends + 2 * segment);
        if (!end) return std::nullopt;
        if (*end < code) continue;
        const auto start = u16(subtable, starts + 2 * segment);
        const auto delta = u16(subtable, deltas + 2 * segment);
        const std::size_t range_at = ranges + 2 * segment;
        const auto range = u16(subtable, range_at);
        if (!start || !delta || !range || *start > code) return std::nullopt;
        // The delta works as a signed offset modulo 65536: code 0x41 with idDelta 0xFFE3 gives (65
        // + 65507) & 0xFFFF = 36.
        if (*range == 0) return (code + *delta) & 0xFFFF;
        // An idRangeOffset counts bytes from its own position, so the entry sits at range_at plus
        // the offset plus two bytes for each code past the segment's start.
        const auto glyph = u16(subtable, range_at + *range + 2 * (code - *start));
        if (!glyph || *glyph == 0) return glyph;
        return (*glyph + *delta) & 0xFFFF;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> trimmed_table_glyph(std::string_view subtable, std::uint32_t code) {
    const auto first = u16(subtable, 6);
    const auto count = u16(subtable, 8);
    // Only firstCode up to firstCode + count - 1 are mapped, through the array that starts at 10.
    if (!first || !count || code < *first || code - *first >= *count) return std::nullopt;
    return u16(subtable, 10 + 2 * (code - *first));
}

std::optional<std::uint32_t> group_glyph(std::string_view subtable, std::uint32_t code) {
    const auto groups = u32(subtable, 12);
    if (!groups) return std::nullopt;
    // Each group takes 12 bytes from offset 16 (start, end, first glyph), and the first group that
    // holds the code wins. For example, group 0x4E00-0x4E05 at glyph 100 maps 0x4E03 to 103.
    for (std::size_t group = 0, at = 16; group < *groups; ++group, at += 12) {
        const auto start = u32(subtable, at);
        const auto end = u32(subtable, at + 4);
        const auto glyph = u32(subtable, at + 8);
        if (!start || !end || !glyph) return std::nullopt;
        if (*start <= code && code <= *end) return *glyph + (code - *start);
    }
    return std::nullopt;
}

}  // namespace

std::vector<CmapRecord> cmap_records(std::string_view cmap) {
    std::vector<CmapRecord> records;
    const auto count = u16(cmap, 2);
    // A missing count gives an empty list. A truncated record ends the list and keeps the records
    // before it.
    for (std::size_t i = 0, at = 4; count && i < *count; ++i, at += 8) {
        const auto platform = u16(cmap, at);
        const auto encoding = u16(cmap, at + 2);
        const auto offset = u32(cmap, at + 4);
        if (!platform || !encoding || !offset) break;
        CmapRecord record{static_cast<std::uint16_t>(*platform), static_cast<std::uint16_t>(*encoding), {}};
        // An offset at or past the end leaves the subtable empty, which every reader then treats
        // as too short.
        if (*offset < cmap.size()) record.subtable = cmap.substr(*offset);
        records.push_back(record);
    }
    return records;
}

std::optional<std::uint16_t> cmap_subtable_format(std::string_view subtable) {
    const auto format = u16(subtable, 0);
    if (!format) return std::nullopt;
    return static_cast<std::uint16_t>(*format);
}

std::optional<std::uint32_t> cmap_subtable_glyph(std::string_view subtable, std::uint32_t code) {
    switch (cmap_subtable_format(subtable).value_or(0xFFFF)) {
        case 0: return byte_table_glyph(subtable, code);
        case 4: return segment_glyph(subtable, code);
        case 6: return trimmed_table_glyph(subtable, code);
        case 12: return group_glyph(subtable, code);
        default: return std::nullopt;
    }
}

}  // namespace zezav_ivoridovid::font_programs
