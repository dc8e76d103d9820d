#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zezav_ivoridovid/metadata/xmp_property.hpp"

namespace zezav_ivoridovid {

// A value type that an extension schema declares (pdfaType).
struct ExtensionTypeDefinition {
    std::string field_namespace;  // its pdfaType:namespaceURI
    // Field name to the `xmp_type_key` of its pdfaField:valueType; none when the type declares
    // no field sequence.
    std::optional<std::map<std::string, std::string, std::less<>>> fields;
};

// The value types declared for one namespace, by `xmp_type_key` of their pdfaType:type.
using ExtensionTypeDefinitions = std::map<std::string, ExtensionTypeDefinition, std::less<>>;

// The normalized spelling of a value type: lower case, without "open/closed choice of", and
// a bare "bag", "seq" or "alt" completed to an array of text. "Closed Choice of Text" is "text".
std::string xmp_type_key(std::string_view type);

// The item type of an array key ("bag X", "seq X", "alt X"): the kind and X, a view into `key`
// with surrounding spaces left out ("text" when nothing is left). None for other keys.
std::optional<std::pair<XmpArrayKind, std::string_view>> array_item_key(std::string_view key);

// An optional sign and ASCII digits; with `allow_fraction` also one "." followed by digits.
bool signed_decimal(std::string_view text, bool allow_fraction);

// The fields of a structured value: of an rdf:parseType="Resource" element, of its single node
// element, or the field attributes of an element written as attributes only. None otherwise.
std::optional<std::vector<XmpProperty>> structured_xmp_fields(const XmpProperty& property);

// Whether the property's value has the shape of `type`; `definitions` are the value types an
// extension schema declares for the property's namespace, or null for the predefined schemas.
bool value_type_matches(const XmpProperty& property, std::string_view type, const ExtensionTypeDefinitions* definitions);

}  // namespace zezav_ivoridovid
