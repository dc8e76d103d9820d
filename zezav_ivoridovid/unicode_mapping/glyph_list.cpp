/*
 * Maps glyph names to Unicode through the built-in Adobe Glyph List, which is searched by binary
 * search and so must stay sorted by name. The `uniXXXX` and `uXXXX` forms serve as a fallback when
 * the list has no entry.
 */
#include "zezav_ivoridovid/unicode_mapping/glyph_list.hpp"

#include <algorithm>

#include "zezav_ivoridovid/unicode_mapping/builtin_glyph_list.hpp"

namespace zezav_ivoridovid::unicode_mapping {
namespace {

std::optional<char32_t> listed(std::string_view name) {
    // lower_bound relies on the list being ordered by std::string_view comparison; an unsorted
    // list would miss names.
    const auto found = std::lower_bound(adobe_glyph_list.begin(), adobe_glyph_list.end(), name,
                                        [](const GlyphListEntry& entry, std::string_view n) { return entry.name < n; });
    if (found == adobe_glyph_list.end() || found->name != name) return std::nullopt;
    return found->unicode;
}

std::optional<char32_t> upper_hex(std::string_view digits) {
    char32_t value = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        // Only upper-case hex digits count, so `uni00e9` gives nothing.
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<char32_t>(digit);
    }
    return value;
}

bool usable(char32_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }

}  // namespace

bool in_adobe_glyph_list(std::string_view name) { return listed(name).has_value(); }

std::optional<char32_t> glyph_name_unicode(std::string_view name) {
    // `a.sc` becomes `a`, and a name that starts with '.' becomes empty and gives nothing.
    name = name.substr(0, name.find('.'));
    if (name.empty()) return std::nullopt;
    if (const auto value = listed(name)) return value;
    // `uni00E9` gives U+00E9; exactly four hex digits are read as one code point.
    if (name.size() == 7 && name.starts_with("uni")) {
        const auto value = upper_hex(name.substr(3));
        if (value && usable(*value)) return value;
    }
    // Accepts four to six digits after `u`, so `u1F600` gives U+1F600; values that are surrogates
    // or past U+10FFFF give nothing.
    if (name.size() >= 5 && name.size() <= 7 && name.front() == 'u') {
        const auto value = upper_hex(name.substr(1));
        if (value && usable(*value)) return value;
    }
    return std::nullopt;
}

}  // namespace zezav_ivoridovid::unicode_mapping
