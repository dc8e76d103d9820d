#pragma once

#include <cstddef>
#include <string_view>

namespace zezav_ivoridovid {

struct LiteralStringSpan {
    std::size_t end = 0;  // one past the closing ")", or the end of the bytes
    bool closed = false;
};

// Skips the literal string whose "(" is at `open`: parentheses nest, a backslash escapes the
// byte after it. An unterminated string runs to the end of the bytes.
LiteralStringSpan skip_literal_string(std::string_view bytes, std::size_t open);

}  // namespace zezav_ivoridovid
