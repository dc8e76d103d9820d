/*
 * Tells whether a namespace or property appears in the built-in XMP property tables, and reports
 * packet properties that break those tables. Two sorted blocks are searched by binary search on
 * (namespace, name). The PDF/A-2/3 block takes part only when the caller says the packet declares
 * part 2 or 3, and it is searched before the base block. Both inspect functions walk the top-level
 * properties and collect their findings in sets, which drop duplicates and keep them sorted.
 */
#include "zezav_ivoridovid/metadata/predefined_xmp_properties.hpp"

#include <algorithm>
#include <span>

#include "zezav_ivoridovid/metadata/predefined_xmp_tables.hpp"
#include "zezav_ivoridovid/metadata/xmp_property_lookup.hpp"
#include "zezav_ivoridovid/metadata/xmp_value_types.hpp"

namespace zezav_ivoridovid {
namespace {

using predefined_xmp::PredefinedXmpProperty;
using Block = std::span<const PredefinedXmpProperty>;

// The first entry at or after (namespace, name) in a sorted block.
Block::iterator lower_bound_of(Block block, std::string_view namespace_uri, std::string_view name) {
    // This relies on the block's sort order. Comparing pairs orders entries by namespace first,
    // then by name.
    return std::lower_bound(block.begin(), block.end(), std::pair(namespace_uri, name),
                            [](const PredefinedXmpProperty& entry, const std::pair<std::string_view, std::string_view>& key) {
                                return std::pair(entry.namespace_uri, entry.name) < key;
                            });
}

bool block_has_namespace(Block block, std::string_view namespace_uri) {
    // The empty name sorts before every other name, so this lands on the namespace's first entry
    // if the namespace has any.
    const auto entry = lower_bound_of(block, namespace_uri, "");
    return entry != block.end() && entry->namespace_uri == namespace_uri;
}

std::optional<std::string_view> block_type(Block block, std::string_view namespace_uri, std::string_view name) {
    const auto entry = lower_bound_of(block, namespace_uri, name);
    // Only an exact match on both namespace and name counts.
    if (entry == block.end() || entry->namespace_uri != namespace_uri || entry->name != name) return std::nullopt;
    return entry->value_type;
}

}  // namespace

std::string braced_xmp_name(std::string_view namespace_uri, std::string_view name) {
    // For example, "ns" and "Title" give "{ns}Title".
    return "{" + std::string(namespace_uri) + "}" + std::string(name);
}

bool predefined_xmp2004_namespace(std::string_view namespace_uri, bool declares_part_2_or_3) {
    return (declares_part_2_or_3 && block_has_namespace(predefined_xmp::part_2_or_3_predefined_xmp_properties, namespace_uri)) ||
           block_has_namespace(predefined_xmp::base_predefined_xmp_properties, namespace_uri);
}

std::optional<std::string_view> predefined_xmp2004_type(std::string_view namespace_uri, std::string_view name,
                                                        bool declares_part_2_or_3) {
    if (declares_part_2_or_3) {
        // A part 2/3 entry takes precedence over a base entry with the same namespace and name.
        if (auto type = block_type(predefined_xmp::part_2_or_3_predefined_xmp_properties, namespace_uri, name)) return type;
    }
    return block_type(predefined_xmp::base_predefined_xmp_properties, namespace_uri, name);
}

std::set<std::string> inspect_predefined_xmp_properties(const XmlNode& rdf_root, std::string_view text,
                                                        const ExtensionSchemaDefinitions& declared,
                                                        bool declares_part_2_or_3) {
    std::set<std::string> undefined;
    for (const XmpProperty& property : xmp_properties(rdf_root, text)) {
        const std::optional<std::string_view> namespace_uri = property.namespace_uri();
        // Properties outside every predefined namespace are skipped here.
        if (!namespace_uri || !predefined_xmp2004_namespace(*namespace_uri, declares_part_2_or_3)) continue;
        const std::string_view name = property.local_name();
        // Either a table entry or an extension-schema declaration is enough; only a property with
        // neither is reported.
        if (!predefined_xmp2004_type(*namespace_uri, name, declares_part_2_or_3) &&
            !declared.declared_type(*namespace_uri, name))
            undefined.insert(braced_xmp_name(*namespace_uri, name));
    }
    return undefined;
}

std::set<std::string> inspect_predefined_xmp_value_types(const XmlNode& rdf_root, std::string_view text,
                                                         const ExtensionSchemaDefinitions& declared,
                                                         bool declares_part_2_or_3) {
    std::set<std::string> mismatches;
    for (const XmpProperty& property : xmp_properties(rdf_root, text)) {
        const std::optional<std::string_view> namespace_uri = property.namespace_uri();
        if (!namespace_uri) continue;
        const std::string_view name = property.local_name();
        if (const auto type = predefined_xmp2004_type(*namespace_uri, name, declares_part_2_or_3)) {
            // A table type takes precedence over any extension-schema declaration, and the value
            // is checked against that type.
            if (!value_type_matches(property, *type, nullptr))
                mismatches.insert(braced_xmp_name(*namespace_uri, name) + " (" + std::string(*type) + ")");
        } else if (predefined_xmp2004_namespace(*namespace_uri, declares_part_2_or_3) &&
                   !declared.declared_type(*namespace_uri, name)) {
            // A property in a predefined namespace that neither the table nor any extension schema
            // knows is reported with this text instead of a type.
            mismatches.insert(braced_xmp_name(*namespace_uri, name) + " (not declared by any schema)");
        }
    }
    return mismatches;
}

}  // namespace zezav_ivoridovid
