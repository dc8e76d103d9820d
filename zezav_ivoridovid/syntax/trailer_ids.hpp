#pragma once

#include <optional>
#include <string>

#include "zezav_ivoridovid/syntax/raw_value.hpp"

namespace zezav_ivoridovid {

// The bytes of the string elements of the last /ID entry, when that entry is an array.
std::optional<std::string> trailer_id(const RawValue& trailer);

}  // namespace zezav_ivoridovid
