#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pdf_reader {

// The byte classes of the PDF syntax, the one definition the reader and the validator share.
namespace byte_classes {

enum Class : std::uint8_t { Regular = 0, WhiteSpace = 1, Delimiter = 2 };

// One lookup per byte: the lexers and content tokenizers ask for nearly every byte they read.
constexpr std::array<std::uint8_t, 256> make_table() {
    std::array<std::uint8_t, 256> classes{};
    for (unsigned char byte : std::string_view("\0\t\n\f\r ", 6)) classes[byte] = WhiteSpace;
    for (unsigned char byte : std::string_view("%()/<>[]{}")) classes[byte] = Delimiter;
    return classes;
}

inline constexpr std::array<std::uint8_t, 256> table = make_table();

}  // namespace byte_classes

// NUL, TAB, LF, FF, CR and SPACE.
constexpr bool is_white_space(unsigned char c) { return byte_classes::table[c] == byte_classes::WhiteSpace; }

// % ( ) / < > [ ] { }
constexpr bool is_delimiter(unsigned char c) { return byte_classes::table[c] == byte_classes::Delimiter; }

// Neither white space nor a delimiter: a byte inside a name, number or keyword.
constexpr bool is_regular(unsigned char c) { return byte_classes::table[c] == byte_classes::Regular; }

constexpr bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

constexpr bool is_eol_byte(unsigned char c) { return c == '\r' || c == '\n'; }

// The value of a hexadecimal digit of either case, or -1.
constexpr int hex_value(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// True when `position` lies outside the bytes (before the first or at/after the end) or holds white
// space or a delimiter, so that a token ending before it or starting after it stands alone. Signed
// so that "the byte before position 0" can be asked directly.
constexpr bool is_token_boundary(std::string_view bytes, std::ptrdiff_t position) {
    if (position < 0 || static_cast<std::size_t>(position) >= bytes.size()) return true;
    return !is_regular(static_cast<unsigned char>(bytes[static_cast<std::size_t>(position)]));
}

// Length of the end-of-line marker (CR LF, CR or LF) that ends right before `position`; 0 when none.
constexpr std::size_t eol_length_before(std::string_view bytes, std::size_t position) {
    if (position >= 2 && position <= bytes.size() && bytes[position - 2] == '\r' && bytes[position - 1] == '\n') {
        return 2;
    }
    if (position >= 1 && position <= bytes.size() && (bytes[position - 1] == '\r' || bytes[position - 1] == '\n')) {
        return 1;
    }
    return 0;
}

// Length of the end-of-line marker that starts at `position`; 0 when none.
constexpr std::size_t eol_length_at(std::string_view bytes, std::size_t position) {
    if (position >= bytes.size()) return 0;
    if (bytes[position] == '\r') return position + 1 < bytes.size() && bytes[position + 1] == '\n' ? 2 : 1;
    return bytes[position] == '\n' ? 1 : 0;
}

// The position of the first byte at or after `at` that is neither white space nor inside a comment
// (a comment runs from % to, not including, the next CR or LF); the end of the bytes when none.
constexpr std::size_t skip_white_space_and_comments(std::string_view bytes, std::size_t at) {
    while (at < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[at]);
        if (is_white_space(c)) {
            ++at;
        } else if (c == '%') {
            while (at < bytes.size() && !is_eol_byte(static_cast<unsigned char>(bytes[at]))) ++at;
        } else {
            break;
        }
    }
    return at;
}

}  // namespace pdf_reader
