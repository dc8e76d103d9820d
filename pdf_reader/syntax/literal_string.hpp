#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace pdf_reader {

// The one reading of a literal string that the object lexer, the raw value parser, the content
// scans and the repair step share.
//
// The string's "(" is at `open`. Parentheses nest; a backslash and the byte after it are one escape
// and never open or close, so an unescaped ")" that brings the nesting back to zero ends the string.
// A backslash as the last byte, or the end of the bytes before the balancing ")", leaves the string
// unterminated.

enum class LiteralStringStop : std::uint8_t {
    Closed,        // `end` is one past the balancing ")"
    Unterminated,  // `end` is the end of the bytes
    TooDeep,       // an inner "(" would have opened more than `max_nesting`; `end` is one past it
};

struct LiteralStringScan {
    std::size_t end = 0;
    LiteralStringStop stop = LiteralStringStop::Unterminated;

    bool closed() const { return stop == LiteralStringStop::Closed; }
};

inline constexpr std::size_t unlimited_nesting = std::numeric_limits<std::size_t>::max();

// Finds where the string ends without decoding it.
LiteralStringScan skip_literal_string(std::string_view bytes, std::size_t open);

// Decodes the string, appending its bytes to `text`: \n \r \t \b \f stand for their control bytes,
// one to three octal digits for one byte (modulo 256), a backslash before an end-of-line marker
// vanishes with it, any other escaped byte stands for itself, and an unescaped CR or CR LF reads
// as one LF. `max_nesting` counts the outer parentheses: an inner "(" while that many are open
// stops the read. After a stop other than Closed, `text` holds what was decoded so far.
LiteralStringScan read_literal_string(std::string_view bytes, std::size_t open, std::string& text,
                                      std::size_t max_nesting = unlimited_nesting);

}  // namespace pdf_reader
