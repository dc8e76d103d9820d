#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zezav_ivoridovid/metadata/xml_tree.hpp"

namespace zezav_ivoridovid {

// Checks that rdf:RDF follows the RDF/XML subset that XMP 2004 accepts: node and property
// element forms, the RDF vocabulary in its places, no property or qualifier named twice on one
// node. Returns the text of the first violation. The recursion follows the element nesting,
// which the packet parser has already bounded.
std::optional<std::string> validate_rdf_syntax(const XmlNode& rdf_root, std::string_view text);

// Whether every character is white space as the RDF walk reads it (U+00A0, U+2007 and U+202F
// are not); the empty text is.
bool text_is_whitespace(std::string_view utf8);

}  // namespace zezav_ivoridovid
