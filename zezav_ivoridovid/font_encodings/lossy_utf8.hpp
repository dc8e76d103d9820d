#pragma once

#include <string>
#include <string_view>

namespace zezav_ivoridovid {

// The bytes as UTF-8 text: each maximal ill-formed subsequence becomes one U+FFFD.
std::string lossy_utf8(std::string_view bytes);

}  // namespace zezav_ivoridovid
