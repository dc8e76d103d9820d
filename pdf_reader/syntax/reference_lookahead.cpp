/*
 * Checks whether the bytes after an object number read as "generation R", and returns the
 * generation and the offset just past R. It skips white space and comments, accepts an optional
 * sign, and reads decimal digits capped at 65535. It requires a token boundary after the number
 * and after R.
 */
#include "pdf_reader/syntax/reference_lookahead.hpp"

#include "pdf_reader/syntax/bytes.hpp"

namespace pdf_reader {

std::optional<ReferenceTail> reference_tail(std::string_view bytes, std::size_t position) {
    std::size_t at = skip_white_space_and_comments(bytes, position);
    bool negative = false;
    if (at < bytes.size() && (bytes[at] == '+' || bytes[at] == '-')) negative = bytes[at++] == '-';
    const std::size_t digits = at;
    std::uint32_t generation = 0;
    for (; at < bytes.size() && is_digit(static_cast<unsigned char>(bytes[at])); ++at) {
        generation = generation * 10 + static_cast<std::uint32_t>(bytes[at] - '0');
        if (generation > 0xFFFF) return std::nullopt;  // leading zeros keep it small; any other digit only grows it
    }
    // "-0" is zero; any other negative number is no generation.
    if (at == digits || (negative && generation != 0) || !is_token_boundary(bytes, static_cast<std::ptrdiff_t>(at))) {
        return std::nullopt;
    }
    at = skip_white_space_and_comments(bytes, at);
    if (at >= bytes.size() || bytes[at] != 'R' || !is_token_boundary(bytes, static_cast<std::ptrdiff_t>(at + 1))) {
        return std::nullopt;
    }
    return ReferenceTail{static_cast<std::uint16_t>(generation), at + 1};
}

}  // namespace pdf_reader
