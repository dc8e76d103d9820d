#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zezav_ivoridovid {

// Texts as rule and error messages show them: in double quotes, with backslash escapes for
// the double quote, the backslash and control characters (\n, \r, \t, \0, else \u{hex}).
std::string quoted_text(std::string_view text);

// A bracketed, comma-separated list of quoted texts: ["1", "2"].
std::string quoted_list(const std::vector<std::string>& values);

// None, or Some("text") with the text quoted.
std::string optional_quoted(const std::optional<std::string>& value);

}  // namespace zezav_ivoridovid
