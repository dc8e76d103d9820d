/*
 * Maps PDF encoding names to the predefined encodings and looks up glyph names in the built-in
 * tables. Each table has 256 entries, so any std::uint8_t code indexes it directly, and an empty
 * entry reads as no name.
 */
#include "zezav_ivoridovid/font_encodings/predefined_encoding.hpp"

#include <array>
#include <string_view>

#include "zezav_ivoridovid/font_encodings/builtin_encoding_tables.hpp"

namespace zezav_ivoridovid {

// Names are compared byte for byte and case-sensitively; anything else, including
// "StandardEncoding", gives nothing.
std::optional<PredefinedEncoding> PredefinedEncoding::from_pdf_name(std::string_view name) {
    if (name == "MacRomanEncoding") return MacRomanEncoding;
    if (name == "MacExpertEncoding") return MacExpertEncoding;
    if (name == "WinAnsiEncoding") return WinAnsiEncoding;
    return std::nullopt;
}

namespace font_encodings {
namespace {

const std::array<std::string_view, 256>& table_of(PredefinedEncoding encoding) {
    switch (encoding.kind()) {
        case PredefinedEncoding::MacRomanEncoding:
            return mac_roman_encoding_table;
        case PredefinedEncoding::MacExpertEncoding:
            return mac_expert_encoding_table;
        case PredefinedEncoding::WinAnsiEncoding:
            return win_ansi_encoding_table;
        // StandardEncoding breaks out of the switch so that the return after it covers every path,
        // including Kind values outside the four listed.
        case PredefinedEncoding::StandardEncoding:
            break;
    }
    return standard_encoding_table;
}

}  // namespace

std::optional<std::string_view> glyph_name(PredefinedEncoding encoding, std::uint8_t code) {
    const std::string_view name = table_of(encoding)[code];
    // An empty table entry means the encoding leaves the code unassigned.
    if (name.empty()) return std::nullopt;
    return name;
}

}  // namespace font_encodings
}  // namespace zezav_ivoridovid
