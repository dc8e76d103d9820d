#pragma once

#include <optional>
#include <string_view>

namespace zezav_ivoridovid {

// The standard structure type written exactly as `name`, as a view of static text, so that a
// resolved type can be kept without copying; none for any other name.
std::optional<std::string_view> standard_structure_type(std::string_view name);

bool is_standard_structure_type(std::string_view name);

}  // namespace zezav_ivoridovid
