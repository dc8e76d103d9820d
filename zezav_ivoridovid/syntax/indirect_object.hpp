#pragma once

#include <optional>

#include "zezav_ivoridovid/syntax/raw_parser.hpp"
#include "zezav_ivoridovid/syntax/raw_value.hpp"

namespace zezav_ivoridovid {

// Reads `N G obj` at the parser's position (comments allowed between the parts) and the value
// that follows; nothing when a part is missing or the value does not parse.
std::optional<RawValue> parse_indirect_object(RawParser& parser);

}  // namespace zezav_ivoridovid
