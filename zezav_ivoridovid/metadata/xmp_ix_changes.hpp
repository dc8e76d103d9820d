#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zezav_ivoridovid/metadata/xml_tree.hpp"

namespace zezav_ivoridovid {

// Whether a property element is an "iX:changes" change log that is left out of the properties:
// written exactly so, with no attribute but xml:lang, and holding markup or CDATA.
bool is_ignored_ix_changes_property(const XmlNode& element, std::string_view text);

// CDATA sections inside rdf:RDF are accepted only within ignored "iX:changes" properties.
// Returns the error text, or none when every section is accepted.
std::optional<std::string> validate_cdata_usage(const XmlNode& rdf_root, std::string_view text);

}  // namespace zezav_ivoridovid
