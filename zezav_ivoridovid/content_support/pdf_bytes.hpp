#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zezav_ivoridovid {

namespace pdf_byte_classes {

enum Class : std::uint8_t { Regular = 0, Whitespace = 1, Delimiter = 2 };

// One lookup per byte: the tokenizers call these for nearly every byte of a content stream.
constexpr std::array<std::uint8_t, 256> make_table() {
    std::array<std::uint8_t, 256> classes{};
    for (unsigned char byte : std::string_view("\0\t\n\f\r ", 6)) classes[byte] = Whitespace;
    for (unsigned char byte : std::string_view("%()/<>[]{}")) classes[byte] = Delimiter;
    return classes;
}

inline constexpr std::array<std::uint8_t, 256> table = make_table();

}  // namespace pdf_byte_classes

// NUL, TAB, LF, FF, CR and SPACE.
constexpr bool is_pdf_whitespace(unsigned char byte) {
    return pdf_byte_classes::table[byte] == pdf_byte_classes::Whitespace;
}

// % ( ) / < > [ ] { }
constexpr bool is_pdf_delimiter(unsigned char byte) {
    return pdf_byte_classes::table[byte] == pdf_byte_classes::Delimiter;
}

// White space or a delimiter: the bytes that end a name or a regular token.
constexpr bool is_pdf_separator(unsigned char byte) {
    return pdf_byte_classes::table[byte] != pdf_byte_classes::Regular;
}

// True when the position lies outside the bytes (before the first or at/after the end) or holds
// white space or a delimiter. Signed so that "the byte before position 0" can be asked directly.
constexpr bool is_pdf_boundary(std::string_view bytes, std::ptrdiff_t position) {
    if (position < 0 || static_cast<std::size_t>(position) >= bytes.size()) return true;
    return is_pdf_separator(static_cast<unsigned char>(bytes[static_cast<std::size_t>(position)]));
}

}  // namespace zezav_ivoridovid
