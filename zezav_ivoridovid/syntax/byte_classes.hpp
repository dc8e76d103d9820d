#pragma once

#include <cstddef>
#include <string_view>

namespace zezav_ivoridovid {

// The byte classes of PDF syntax as the raw scanner reads them.

constexpr bool is_white_space(unsigned char byte) {
    return byte == 0x00 || byte == 0x09 || byte == 0x0A || byte == 0x0C || byte == 0x0D || byte == 0x20;
}

constexpr bool is_delimiter(unsigned char byte) {
    return byte != 0 && std::string_view("()<>[]{}/%").find(static_cast<char>(byte)) != std::string_view::npos;
}

constexpr bool is_digit(unsigned char byte) { return byte >= '0' && byte <= '9'; }

constexpr bool is_eol_byte(unsigned char byte) { return byte == '\r' || byte == '\n'; }

// A keyword or number ends properly when the next byte is white space, a delimiter or the end.
constexpr bool ends_properly(std::string_view bytes, std::size_t end) {
    return end >= bytes.size() || is_white_space(static_cast<unsigned char>(bytes[end])) ||
           is_delimiter(static_cast<unsigned char>(bytes[end]));
}

// Length of the EOL marker at `pos`: 2 for CR LF, 1 for a lone CR or LF, 0 otherwise.
constexpr std::size_t eol_marker_length(std::string_view bytes, std::size_t pos) {
    if (pos >= bytes.size()) return 0;
    if (bytes[pos] == '\r') return pos + 1 < bytes.size() && bytes[pos + 1] == '\n' ? 2 : 1;
    return bytes[pos] == '\n' ? 1 : 0;
}

// The value of a hexadecimal digit of either case, or -1.
constexpr int hex_digit_value(unsigned char byte) {
    if (byte >= '0' && byte <= '9') return byte - '0';
    if (byte >= 'a' && byte <= 'f') return byte - 'a' + 10;
    if (byte >= 'A' && byte <= 'F') return byte - 'A' + 10;
    return -1;
}

}  // namespace zezav_ivoridovid
