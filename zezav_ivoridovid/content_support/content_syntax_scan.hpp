#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace zezav_ivoridovid {

// What one pass over the raw bytes of a content stream tells before it is parsed.
struct ContentSyntaxScan {
    // Every "[" and "<<" is closed in order and every literal and hexadecimal string is
    // terminated. Comments and strings are skipped; braces and a stray ")" do not count. Content
    // that fails this is not handed to the content parser, and nothing else here is filled in.
    bool balanced = true;
    // The lengths of the literal strings longer than the scan was asked to report, counted
    // between the outer parentheses with an escape as two bytes.
    std::vector<std::size_t> long_literal_lengths;
    // A hexadecimal string with an odd number of digits, or a byte in one that is not a
    // hexadecimal digit (white space other than NUL skipped).
    bool hex_odd_length = false;
    bool hex_invalid_character = false;
};

ContentSyntaxScan scan_content_syntax(std::string_view bytes, std::size_t reported_literal_length);

}  // namespace zezav_ivoridovid
