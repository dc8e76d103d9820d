/*
 * Walks the raw content bytes once, counting open arrays and dictionaries and jumping over
 * comments, literal strings and hexadecimal strings so that brackets inside them are not counted.
 * It returns false as soon as a closer has nothing to close or a string is unterminated, and at
 * the end requires both counts to be zero.
 */
#include "zezav_ivoridovid/content_support/content_balance.hpp"

#include <cstddef>

#include "zezav_ivoridovid/content_support/literal_string.hpp"

namespace zezav_ivoridovid {

bool content_syntax_is_balanced(std::string_view bytes) {
    std::size_t open_arrays = 0;
    std::size_t open_dictionaries = 0;
    std::size_t position = 0;
    const std::size_t size = bytes.size();
    while (position < size) {
        switch (bytes[position]) {
            case '%':
                position = bytes.find_first_of("\r\n", position + 1);
                // A comment with no line end runs to the end of the content, so the counts alone
                // decide the result there.
                if (position == std::string_view::npos) return open_arrays == 0 && open_dictionaries == 0;
                break;
            case '(': {
                const LiteralStringSpan string = skip_literal_string(bytes, position);
                if (!string.closed) return false;
                position = string.end;
                continue;
            }
            case '<':
                if (position + 1 < size && bytes[position + 1] == '<') {
                    ++open_dictionaries;
                    ++position;
                } else {
                    // In a hexadecimal string, position lands on its '>', which the increment
                    // below steps past. So in "<ab>>" the second '>' is a lone one and is ignored.
                    position = bytes.find('>', position + 1);
                    if (position == std::string_view::npos) return false;
                }
                break;
            case '>':
                if (position + 1 < size && bytes[position + 1] == '>') {
                    if (open_dictionaries == 0) return false;
                    --open_dictionaries;
                    ++position;
                }
                break;
            case '[':
                ++open_arrays;
                break;
            case ']':
                if (open_arrays == 0) return false;
                --open_arrays;
                break;
            default:
                break;
        }
        ++position;
    }
    return open_arrays == 0 && open_dictionaries == 0;
}

}  // namespace zezav_ivoridovid
