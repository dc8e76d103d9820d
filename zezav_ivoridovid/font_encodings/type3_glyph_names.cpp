/*
 * Collects the glyph names a Type 3 font's shown bytes select. A bitset gathers each distinct
 * byte, and codes are then visited in ascending order. A std::set removes repeated names and sorts
 * them before they are copied into owned strings.
 */
#include "zezav_ivoridovid/font_encodings/type3_glyph_names.hpp"

#include <bitset>
#include <set>

namespace zezav_ivoridovid::font_encodings {

std::vector<std::string> type3_glyph_names(const SimpleFontEncoding& encoding, std::string_view shown_bytes) {
    std::bitset<256> shown_codes;
    for (char byte : shown_bytes) shown_codes.set(static_cast<unsigned char>(byte));

    std::set<std::string_view> names;
    for (unsigned code = 0; code < 256; ++code) {
        if (!shown_codes.test(code)) continue;
        if (const auto name = encoding.glyph_name(static_cast<std::uint8_t>(code))) names.insert(*name);
    }
    return {names.begin(), names.end()};
}

}  // namespace zezav_ivoridovid::font_encodings
