#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zezav_ivoridovid/metadata/xml_tree.hpp"
#include "zezav_ivoridovid/metadata/xmp_property.hpp"

namespace zezav_ivoridovid {

// The properties of one top-level description: its attributes other than rdf:ID, rdf:about and
// rdf:nodeID, then its child elements other than ignored "iX:changes" logs.
std::vector<XmpProperty> top_level_properties(const XmlNode& description, std::string_view text);

// The top-level properties of every top-level description, in document order.
std::vector<XmpProperty> xmp_properties(const XmlNode& rdf_root, std::string_view text);

// The property elements (never attributes) of the top-level descriptions with that name.
std::vector<const XmlNode*> property_nodes(const XmlNode& rdf_root, std::string_view namespace_uri,
                                           std::string_view local_name);

// The values of the top-level properties with that name, skipping those without a value.
std::vector<std::string> property_values(const XmlNode& rdf_root, std::string_view text,
                                         std::string_view namespace_uri, std::string_view local_name);

bool contains_namespace_property(const XmlNode& rdf_root, std::string_view text, std::string_view namespace_uri);

// The fields of a structured value: the element's attributes outside the rdf and xml
// namespaces, then its child elements that have a namespace. None for an attribute property.
std::vector<XmpProperty> child_properties(const XmpProperty& property);

}  // namespace zezav_ivoridovid
