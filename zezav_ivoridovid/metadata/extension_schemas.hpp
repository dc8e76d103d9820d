#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "zezav_ivoridovid/metadata/extension_schema_issue.hpp"
#include "zezav_ivoridovid/metadata/xml_tree.hpp"
#include "zezav_ivoridovid/metadata/xmp_value_types.hpp"

namespace zezav_ivoridovid {

// What the pdfaExtension:schemas containers of a packet declare.
struct ExtensionSchemaDefinitions {
    // Schema namespace URI to property name to the declared value-type text; the first
    // declaration of a property wins.
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> properties;
    // Schema namespace URI to the value types declared under it; a later type replaces one
    // of the same key.
    std::map<std::string, ExtensionTypeDefinitions, std::less<>> types;

    // The declared value-type text of the property, or null when no schema declares it.
    const std::string* declared_type(std::string_view namespace_uri, std::string_view name) const;
};

// The problems in the extension-schema containers and their definitions.
// `declares_part_2_or_3` lets declarations use the structure types that PDF/A-2 and PDF/A-3
// predefine (font, colorant, marker, ...).
std::set<ExtensionSchemaIssue> inspect_extension_schemas(const XmlNode& rdf_root, std::string_view text, bool declares_part_2_or_3);

ExtensionSchemaDefinitions extension_schema_property_definitions(const XmlNode& rdf_root, std::string_view text);

// "{namespace}name" of every top-level property outside the predefined namespaces that no
// extension schema declares. The containers of the extension schemas are not such properties.
std::set<std::string> inspect_undefined_extension_xmp_properties(const XmlNode& rdf_root, std::string_view text,
                                                                 const ExtensionSchemaDefinitions& definitions,
                                                                 bool declares_part_2_or_3);

// For the same properties: "{namespace}name (declared type)" when the value lacks the declared
// shape, "{namespace}name (not declared by any schema)" when nothing declares it. A property of a predefined
// namespace that the predefined table lacks but a schema declares is judged here too.
std::set<std::string> inspect_extension_xmp_value_types(const XmlNode& rdf_root, std::string_view text,
                                                        const ExtensionSchemaDefinitions& definitions,
                                                        bool declares_part_2_or_3);

}  // namespace zezav_ivoridovid
