#pragma once

#include <string_view>

namespace zezav_ivoridovid {

// Whether `name` occurs in `text` assigned a quoted value: name, optional white space, "=",
// optional white space, and a quote that is closed later in the text.
bool has_quoted_assignment(std::string_view text, std::string_view name);

}  // namespace zezav_ivoridovid
