#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/metadata/xml_tree.hpp"

namespace zezav_ivoridovid {

inline constexpr std::size_t max_xml_nodes = 100000;

// Parses a UTF-8 text into a namespace-resolved tree. Document type declarations are refused,
// so no entity is ever declared or loaded. The root node counts towards `max_nodes`. On failure
// the result is a text describing the problem.
Result<XmlDocument, std::string> parse_xml_document(std::string_view text, std::size_t max_nodes = max_xml_nodes);

}  // namespace zezav_ivoridovid
