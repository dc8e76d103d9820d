#pragma once

#include <optional>
#include <string>

#include "zezav_ivoridovid/metadata/xml_tree.hpp"

namespace zezav_ivoridovid {

// Checks that no element lies deeper than `max_xml_depth` below the root node. Returns the
// error text, or none when the tree passes.
std::optional<std::string> validate_xml_depth(const XmlDocument& document);

}  // namespace zezav_ivoridovid
