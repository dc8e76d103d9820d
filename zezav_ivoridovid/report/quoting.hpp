#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zezav_ivoridovid {

// Texts as rule and error messages show them: in double quotes, with backslash escapes for
// the double quote, the backslash and control characters (\n, \r, \t, \0, else \u{hex}).
std::string quoted_text(std::string_view text);

// A bracketed, comma-separated list of quoted texts: ["1", "2"].
std::string quoted_list(const std::vector<std::string>& values);

}  // namespace zezav_ivoridovid
