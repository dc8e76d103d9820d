#pragma once

#include <cstdint>
#include <set>
#include <string_view>

#include "zezav_ivoridovid/metadata/xml_tree.hpp"

namespace zezav_ivoridovid {

// Whether the first top-level property of that name is written with a prefix other than the
// expected one. A missing property, or one written without a prefix, is not.
bool identification_property_has_wrong_prefix(const XmlNode& rdf_root, std::string_view text,
                                               std::string_view namespace_uri, std::string_view name,
                                               std::string_view expected_prefix);

// Codes 4 to 7: pdfaid part, conformance, amd and corr written with a prefix other than pdfaid.
std::set<std::uint8_t> inspect_identification_prefixes(const XmlNode& rdf_root, std::string_view text);

// Codes 3 to 5: pdfuaid part, amd and corr written with a prefix other than pdfuaid.
std::set<std::uint8_t> inspect_pdfua_identification_prefixes(const XmlNode& rdf_root, std::string_view text);

}  // namespace zezav_ivoridovid
