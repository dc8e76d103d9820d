#pragma once

#include <optional>

namespace zezav_ivoridovid {

// The decimal value of a code point of Unicode general category Nd (decimal digit number).
std::optional<int> decimal_digit_value(char32_t code_point);

}  // namespace zezav_ivoridovid
