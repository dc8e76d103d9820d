#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zezav_ivoridovid {

// An XMP integer: an optional "+" or "-" and at least one decimal digit of any script, read
// from UTF-8 text; the value must fit a signed 32-bit integer. Anything else is not an integer.
std::optional<std::int32_t> xmp_integer_value(std::string_view text);

}  // namespace zezav_ivoridovid
