#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zezav_ivoridovid {

// Replaces every "d0" and "d1" operator token of a glyph description by "n", leaving its operands
// in place, so the content parser treats them as operands of a no-op path end. Strings and
// comments are left untouched. Nothing when no token was replaced.
std::optional<std::string> normalize_digit_suffixed_operators(std::string_view bytes);

}  // namespace zezav_ivoridovid
