/*
 * Builds ParsedCmap values, either from an embedded CMap program or from a predefined built-in
 * table, with Identity-H and Identity-V made directly as one two-byte range. A usecmap base is
 * looked up by name through predefined_parsed_cmap, which can itself name a further base, so
 * base_cmap and predefined_parsed_cmap recurse with the depth one higher at each step. inherit
 * puts the base's entries ahead of the CMap's own, and the codespace ranges are sorted again after
 * every merge.
 */
#include "zezav_ivoridovid/font_embedding/parsed_cmap.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

#include "zezav_ivoridovid/predefined_cmaps/predefined_cmaps.hpp"

namespace zezav_ivoridovid {
namespace {

bool is_identity_name(std::string_view name) { return name == "Identity-H" || name == "Identity-V"; }

void prepend(std::vector<CmapEntry>& own, const std::vector<CmapEntry>& base) {
    // Base entries go in front, so a later lookup that lets the last matching entry win sees the
    // program's own entries override the base.
    own.insert(own.begin(), base.begin(), base.end());
}

void sort_codespace(std::vector<CmapEntry>& ranges) {
    // The sort is stable, so ranges with equal (length, low, high) keep their base-before-own
    // order.
    std::stable_sort(ranges.begin(), ranges.end(), [](const CmapEntry& a, const CmapEntry& b) {
        return std::tie(a.length, a.low, a.high) < std::tie(b.length, b.low, b.high);
    });
}

std::vector<CmapEntry> builtin_entries(std::string_view section) {
    std::vector<CmapEntry> entries;
    for (const auto& record : predefined_cmaps::section_records(section))
        entries.push_back({record.length, record.low, record.high, record.value});
    return entries;
}

std::optional<ParsedCmap> base_cmap(std::string_view name, std::size_t depth) {
    if (is_identity_name(name)) return identity_parsed_cmap();
    // Starting from depth 0, base_cmap is entered with depths 0, 1, 2 and so on; at 8 it gives
    // nothing, so a chain of usecmap names that leads back on itself ends instead of recursing
    // without end.
    if (depth >= max_cmap_base_depth) return std::nullopt;
    return predefined_parsed_cmap(name, depth + 1);
}

}  // namespace

void ParsedCmap::inherit(const ParsedCmap& base) {
    prepend(sections.codespace_ranges, base.sections.codespace_ranges);
    prepend(sections.cid_ranges, base.sections.cid_ranges);
    prepend(sections.cid_chars, base.sections.cid_chars);
    prepend(sections.notdef_ranges, base.sections.notdef_ranges);
    prepend(sections.notdef_chars, base.sections.notdef_chars);
    sort_codespace(sections.codespace_ranges);
}

ParsedCmap identity_parsed_cmap() {
    ParsedCmap cmap;
    // One codespace range of two-byte codes and one CID range starting at CID 0, so code 0x1234
    // maps to CID 0x1234.
    cmap.sections.codespace_ranges.push_back({2, 0x0000, 0xFFFF, 0});
    cmap.sections.cid_ranges.push_back({2, 0x0000, 0xFFFF, 0});
    return cmap;
}

ParsedCmap parse_cmap_with_bases(std::string_view program, std::size_t depth) {
    ParsedCmap cmap{cmap_program_sections(program)};
    if (const auto name = cmap_usecmap_name(program)) {
        if (const auto base = base_cmap(*name, depth)) cmap.inherit(*base);
    }
    // Sorting here as well covers a program with no base, whose own ranges keep the order the
    // program wrote them in.
    sort_codespace(cmap.sections.codespace_ranges);
    return cmap;
}

std::optional<ParsedCmap> predefined_parsed_cmap(std::string_view name, std::size_t depth) {
    if (is_identity_name(name)) return identity_parsed_cmap();
    const predefined_cmaps::BuiltinCmap* builtin = predefined_cmaps::get(name);
    if (!builtin) return std::nullopt;
    ParsedCmap cmap;
    cmap.sections.codespace_ranges = builtin_entries(builtin->codespace_ranges);
    cmap.sections.cid_ranges = builtin_entries(builtin->cid_ranges);
    cmap.sections.cid_chars = builtin_entries(builtin->cid_chars);
    cmap.sections.notdef_ranges = builtin_entries(builtin->notdef_ranges);
    cmap.sections.notdef_chars = builtin_entries(builtin->notdef_chars);
    if (!builtin->usecmap.empty()) {
        if (const auto base = base_cmap(builtin->usecmap, depth)) cmap.inherit(*base);
    }
    sort_codespace(cmap.sections.codespace_ranges);
    return cmap;
}

}  // namespace zezav_ivoridovid
