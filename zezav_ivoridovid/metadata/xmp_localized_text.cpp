/*
 * Reads language alternatives from parsed XMP. normalize_xmp_language gives tags one spelling so
 * that items compare by language. localized_text_value picks one item of an Alt array by that
 * language. The other helpers apply it to dc:description, collect plain array values, or flag
 * arrays that lack an "x-default" item. An item's language is its xml:lang attribute, normalized
 * before each comparison.
 */
#include "zezav_ivoridovid/metadata/xmp_localized_text.hpp"

#include <algorithm>
#include <cstddef>

#include "zezav_ivoridovid/metadata/xmp_namespaces.hpp"
#include "zezav_ivoridovid/metadata/xmp_property_lookup.hpp"

namespace zezav_ivoridovid {
namespace {

constexpr std::string_view default_language = "x-default";

char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// None when the item has no xml:lang, so such an item never matches "x-default" or a private-use
// tag.
std::optional<std::string> normalized_item_language(const XmlNode& item) {
    const XmlAttribute* language = find_attribute(item, xmp_namespace::xml, "lang");
    if (!language) return std::nullopt;
    return normalize_xmp_language(language->value);
}

bool carries_xml_lang(const XmlNode* item) { return find_attribute(*item, xmp_namespace::xml, "lang") != nullptr; }

}  // namespace

std::string normalize_xmp_language(std::string_view language) {
    // Only the exact spelling is kept as it is. "X-Default" goes through the loop and comes out
    // "x-DEFAULT", which never equals default_language.
    if (language == default_language) return std::string(language);
    // Language tags are ASCII; other characters keep their case.
    std::string normalized;
    // Counts the separators seen so far. Only the second subtag is upper-cased, so "de_ch-1996"
    // becomes "de-CH-1996"; spaces are dropped wherever they stand.
    std::size_t subtag = 0;
    for (const char c : language) {
        if (c == ' ') continue;
        if (c == '-' || c == '_') {
            normalized += '-';
            ++subtag;
            continue;
        }
        normalized += subtag == 1 ? ascii_upper(c) : ascii_lower(c);
    }
    return normalized;
}

std::optional<std::string> localized_text_value(const XmpProperty& property) {
    if (property.array_kind() != XmpArrayKind::Alt) return std::nullopt;
    const std::vector<const XmlNode*> items = property.array_items();
    for (const XmlNode* item : items) {
        // One item that is not simple or lacks xml:lang rejects the whole property, not just that
        // item.
        if (!XmpProperty::of_element(*item).is_simple() || !carries_xml_lang(item)) return std::nullopt;
    }
    const XmlNode* chosen = nullptr;
    for (const XmlNode* item : items) {
        if (normalized_item_language(*item) == default_language) {
            chosen = item;
            break;
        }
    }
    for (auto it = items.begin(); !chosen && it != items.end(); ++it) {
        // The loop condition stops at the first match. Normalized first subtags are lower-case, so
        // an item tagged "X-foo" (normalized "x-FOO") matches as well.
        if (normalized_item_language(**it).value_or("").starts_with('x')) chosen = *it;
    }
    // Reached only when no item is "x-default" or private-use; an empty Alt yields none.
    if (!chosen && !items.empty()) chosen = items.front();
    if (!chosen) return std::nullopt;
    return XmpProperty::of_element(*chosen).value();
}

std::vector<std::string> localized_text_values(const XmlNode& rdf_root) {
    std::vector<std::string> values;
    for (const XmlNode* description : property_nodes(rdf_root, xmp_namespace::dc, "description")) {
        if (std::optional<std::string> value = localized_text_value(XmpProperty::of_element(*description))) {
            values.push_back(std::move(*value));
        }
    }
    return values;
}

std::optional<std::vector<std::string>> ordered_array_values(const std::vector<const XmlNode*>& items) {
    std::vector<std::string> values;
    for (const XmlNode* item : items) {
        const XmpProperty property = XmpProperty::of_element(*item);
        // A non-simple item is treated like one with no value: the whole list is dropped.
        std::optional<std::string> value = property.is_simple() ? property.value() : std::nullopt;
        if (!value) return std::nullopt;
        values.push_back(std::move(*value));
    }
    return values;
}

bool lang_alt_without_x_default(const XmpProperty& property) {
    const std::vector<const XmlNode*> items = property.array_items();
    // The array kind is not checked, so a Bag or Seq of tagged items also qualifies; a single-item
    // array is never flagged.
    if (items.size() < 2 || !std::all_of(items.begin(), items.end(), carries_xml_lang)) return false;
    return std::none_of(items.begin(), items.end(), [](const XmlNode* item) {
        return normalized_item_language(*item) == default_language;
    });
}

}  // namespace zezav_ivoridovid
