/*
 * Finds where a literal string ends by counting parenthesis depth, starting at 1 for the opening
 * "(". It reports whether the string closed.
 */
#include "zezav_ivoridovid/content_support/literal_string.hpp"

namespace zezav_ivoridovid {

LiteralStringSpan skip_literal_string(std::string_view bytes, std::size_t open) {
    std::size_t depth = 1;
    std::size_t position = open + 1;
    while (position < bytes.size()) {
        switch (bytes[position]) {
            case '\\':
                position += 2;  // may step one past the end; the loop condition catches it
                continue;
            case '(':
                ++depth;
                break;
            case ')':
                // In "(a(b)c)" the depth goes 1, 2, 1, 0, and the result is one past the last ")".
                // An escaped "\)" never changes the depth.
                if (--depth == 0) return {position + 1, true};
                break;
            default:
                break;
        }
        ++position;
    }
    return {bytes.size(), false};
}

}  // namespace zezav_ivoridovid
