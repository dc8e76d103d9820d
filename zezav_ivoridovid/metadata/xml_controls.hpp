#pragma once

#include <string>
#include <string_view>

namespace zezav_ivoridovid {

// Replaces the control characters that XML forbids, raw or as character references, with a
// space; tab, line feed and carriage return are kept.
std::string repair_xml_controls(std::string_view text);

}  // namespace zezav_ivoridovid
