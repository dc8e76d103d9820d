#pragma once

#include <cstddef>
#include <string_view>

namespace pdf_reader {

// Byte classes of the PDF syntax.
constexpr bool is_white_space(unsigned char c) {
    return c == 0 || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

constexpr bool is_delimiter(unsigned char c) {
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' ||
           c == '/' || c == '%';
}

constexpr bool is_regular(unsigned char c) { return !is_white_space(c) && !is_delimiter(c); }

constexpr bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

constexpr int hex_value(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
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

}  // namespace pdf_reader
