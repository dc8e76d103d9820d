#pragma once

#include <string_view>

namespace zezav_ivoridovid {

// Whether every "[" and "<<" of the content is closed in order and every literal and hexadecimal
// string is terminated. Comments and strings are skipped; braces and a stray ")" do not count.
// Content that fails this is not handed to the content parser.
bool content_syntax_is_balanced(std::string_view bytes);

}  // namespace zezav_ivoridovid
