#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zezav_ivoridovid/metadata/xml_tree.hpp"
#include "zezav_ivoridovid/metadata/xmp_property.hpp"

namespace zezav_ivoridovid {

// Brings a language tag to one spelling: "EN_us" becomes "en-US"; "x-default" stays as it is.
std::string normalize_xmp_language(std::string_view language);

// The value of a language alternative: the "x-default" item, else the first private-use ("x...")
// item, else the first item. None unless the property is an Alt whose every item is simple and
// carries xml:lang.
std::optional<std::string> localized_text_value(const XmpProperty& property);

// `localized_text_value` of every dc:description property element that yields one.
std::vector<std::string> localized_text_values(const XmlNode& rdf_root);

// The value of every item, or none when some item is not simple or has no value.
std::optional<std::vector<std::string>> ordered_array_values(const std::vector<const XmlNode*>& items);

// Whether an array of at least two items, all with xml:lang, has no "x-default" item.
bool lang_alt_without_x_default(const XmpProperty& property);

}  // namespace zezav_ivoridovid
