#pragma once

#include <string_view>

namespace zezav_ivoridovid {

// Whether the first object after the header line is a linearization dictionary whose /L is the
// input length, starting within the first 1024 bytes.
bool is_linearized(std::string_view bytes);

}  // namespace zezav_ivoridovid
