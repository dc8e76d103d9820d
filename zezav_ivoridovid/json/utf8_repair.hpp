#pragma once

#include <string>
#include <string_view>

namespace zezav_ivoridovid {

// The bytes as UTF-8 text: each maximal invalid subsequence becomes one U+FFFD, the way
// Python's "replace" error handler decodes, so paths read the same on both sides.
std::string replace_invalid_utf8(std::string_view bytes);

}  // namespace zezav_ivoridovid
