/*
 * Lists the properties of an XMP packet from the rdf:Description children of rdf:RDF.
 * `top_level_properties` gathers one description's attributes and child elements, `xmp_properties`
 * concatenates them across descriptions, and the name and namespace queries filter that list.
 * `property_nodes` instead scans child elements directly, so it returns raw nodes and does not
 * apply the iX:changes filter. `child_properties` goes one level down, into the fields of a
 * structured value.
 */
#include "zezav_ivoridovid/metadata/xmp_property_lookup.hpp"

#include <algorithm>

#include "zezav_ivoridovid/metadata/rdf_terms.hpp"
#include "zezav_ivoridovid/metadata/xmp_ix_changes.hpp"
#include "zezav_ivoridovid/metadata/xmp_namespaces.hpp"
#include "zezav_ivoridovid/metadata/xmp_root.hpp"

namespace zezav_ivoridovid {

std::vector<XmpProperty> top_level_properties(const XmlNode& description, std::string_view text) {
    std::vector<XmpProperty> properties;
    for (const XmlAttribute& attribute : description.attributes) {
        const RdfTerm term = rdf_attribute_term(attribute, description);
        // The term is resolved with the description as context. Only these three RDF terms are
        // skipped; every other attribute becomes a property, whatever its namespace.
        if (term == RdfTerm::Id || term == RdfTerm::About || term == RdfTerm::NodeId) continue;
        properties.push_back(XmpProperty::of_attribute(description, attribute));
    }
    for (const XmlNode* child : description.children) {
        // Text and other non-element children are dropped, and `text` is passed on for the
        // iX:changes test.
        if (child->is_element() && !is_ignored_ix_changes_property(*child, text)) {
            properties.push_back(XmpProperty::of_element(*child));
        }
    }
    return properties;
}

std::vector<XmpProperty> xmp_properties(const XmlNode& rdf_root, std::string_view text) {
    std::vector<XmpProperty> properties;
    for (const XmlNode* description : top_level_descriptions(rdf_root)) {
        std::vector<XmpProperty> own = top_level_properties(*description, text);
        properties.insert(properties.end(), own.begin(), own.end());
    }
    return properties;
}

std::vector<const XmlNode*> property_nodes(const XmlNode& rdf_root, std::string_view namespace_uri,
                                           std::string_view local_name) {
    std::vector<const XmlNode*> nodes;
    for (const XmlNode* description : top_level_descriptions(rdf_root)) {
        for (const XmlNode* child : description->children) {
            if (child->is_element() && has_xmp_name(child->name, namespace_uri, local_name)) nodes.push_back(child);
        }
    }
    return nodes;
}

std::vector<std::string> property_values(const XmlNode& rdf_root, std::string_view text,
                                         std::string_view namespace_uri, std::string_view local_name) {
    std::vector<std::string> values;
    for (const XmpProperty& property : xmp_properties(rdf_root, text)) {
        // `namespace_uri()` returns an optional; an empty optional compares unequal to any view,
        // so a property without a namespace never matches.
        if (property.namespace_uri() != namespace_uri || property.local_name() != local_name) continue;
        if (std::optional<std::string> value = property.value()) values.push_back(std::move(*value));
    }
    return values;
}

bool contains_namespace_property(const XmlNode& rdf_root, std::string_view text, std::string_view namespace_uri) {
    // Builds the full list, iX:changes filtering included, before testing it; a packet with no
    // descriptions gives false.
    const std::vector<XmpProperty> properties = xmp_properties(rdf_root, text);
    return std::any_of(properties.begin(), properties.end(),
                       [&](const XmpProperty& property) { return property.namespace_uri() == namespace_uri; });
}

std::vector<XmpProperty> child_properties(const XmpProperty& property) {
    std::vector<XmpProperty> fields;
    // An attribute property never has fields, so the result is empty.
    if (property.is_attribute()) return fields;
    const XmlNode& element = property.element();
    for (const XmlAttribute& attribute : element.attributes) {
        const auto& namespace_uri = attribute.name.namespace_uri;
        if (namespace_uri == xmp_namespace::rdf || namespace_uri == xmp_namespace::xml) continue;
        fields.push_back(XmpProperty::of_attribute(element, attribute));
    }
    for (const XmlNode* child : element.children) {
        // Child elements without a namespace are not fields, and non-element children are skipped.
        if (child->is_element() && child->name.namespace_uri) fields.push_back(XmpProperty::of_element(*child));
    }
    return fields;
}

}  // namespace zezav_ivoridovid
