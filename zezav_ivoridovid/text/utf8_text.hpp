#pragma once

#include <string>
#include <string_view>

namespace zezav_ivoridovid {

constexpr char32_t replacement_character = 0xFFFD;

// Appends the UTF-8 form of a code point; surrogates and values beyond U+10FFFF become U+FFFD.
void append_utf8(std::string& text, char32_t code_point);

// The bytes as UTF-8 text, each maximal invalid subsequence replaced by one U+FFFD (the way
// Python's "replace" error handler decodes).
std::string decode_utf8_lossy(std::string_view bytes);

// The bytes are well-formed UTF-8: no overlong forms, surrogates or values beyond U+10FFFF.
bool is_valid_utf8(std::string_view bytes);

}  // namespace zezav_ivoridovid
