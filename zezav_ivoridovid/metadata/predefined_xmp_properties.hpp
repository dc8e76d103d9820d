#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "zezav_ivoridovid/metadata/extension_schemas.hpp"
#include "zezav_ivoridovid/metadata/xml_tree.hpp"

namespace zezav_ivoridovid {

// "{namespace}name", the form the schema findings name a property in.
std::string braced_xmp_name(std::string_view namespace_uri, std::string_view name);

// Whether some predefined property lies in the namespace. `declares_part_2_or_3` adds the
// properties that PDF/A-2 and PDF/A-3 predefine.
bool predefined_xmp2004_namespace(std::string_view namespace_uri, bool declares_part_2_or_3);

// The value type the table gives the property, as written there ("seq integer").
std::optional<std::string_view> predefined_xmp2004_type(std::string_view namespace_uri, std::string_view name,
                                                        bool declares_part_2_or_3);

// "{namespace}name" of every top-level property in a predefined namespace that the table lacks
// and no extension schema declares (a declared one is judged by the extension-schema findings).
std::set<std::string> inspect_predefined_xmp_properties(const XmlNode& rdf_root, std::string_view text,
                                                        const ExtensionSchemaDefinitions& declared,
                                                        bool declares_part_2_or_3);

// "{namespace}name (type)" of every predefined property whose value lacks its type's shape, and
// "{namespace}name (not declared by any schema)" of every property in a predefined namespace that the table lacks
// and no extension schema declares.
std::set<std::string> inspect_predefined_xmp_value_types(const XmlNode& rdf_root, std::string_view text,
                                                         const ExtensionSchemaDefinitions& declared,
                                                         bool declares_part_2_or_3);

}  // namespace zezav_ivoridovid
