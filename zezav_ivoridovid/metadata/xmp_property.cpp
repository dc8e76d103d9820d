/*
 * Interprets one XMP property, held either as an element or as an attribute on an element, in the
 * shapes RDF allows. For element properties, qualified_value_chain follows rdf:value children
 * inward. The innermost link, value_carrier, decides whether the property is simple or an array,
 * and value() takes the innermost link that yields a value. Attribute properties are always
 * simple, have no qualified value and no array items, and their value is the attribute text.
 */
#include "zezav_ivoridovid/metadata/xmp_property.hpp"

#include "zezav_ivoridovid/metadata/xmp_namespaces.hpp"

namespace zezav_ivoridovid {
namespace {

bool is_rdf_element(const XmlNode& node, std::string_view local_name) {
    return node.is_element(xmp_namespace::rdf, local_name);
}

const XmlNode* first_rdf_value_child(const XmlNode& element) {
    for (const XmlNode* child : element.children) {
        if (is_rdf_element(*child, "value")) return child;
    }
    return nullptr;
}

// An rdf:value directly under the element wins. Otherwise the element must have exactly one
// element child, and that child's rdf:value is taken, so one level of wrapping is looked through.
const XmlNode* qualified_value_of(const XmlNode& element) {
    if (const XmlNode* value = first_rdf_value_child(element)) return value;
    const std::vector<const XmlNode*> elements = element_children(element);
    return elements.size() == 1 ? first_rdf_value_child(*elements.front()) : nullptr;
}

// The element itself followed by its chain of qualified values, each inside the previous one.
std::vector<const XmlNode*> qualified_value_chain(const XmlNode& element) {
    std::vector<const XmlNode*> chain{&element};
    while (const XmlNode* inner = qualified_value_of(*chain.back())) chain.push_back(inner);
    return chain;
}

// The element whose shape decides the property's: the innermost qualified value.
const XmlNode& value_carrier(const XmlNode& element) { return *qualified_value_chain(element).back(); }

// The value an element yields by itself, without looking at its qualified value.
std::optional<std::string> own_value(const XmlNode& element) {
    // Tried in order: the rdf:value attribute, then rdf:resource, then text content. An element
    // with none of these and no element children yields an empty string; one with element children
    // yields none.
    if (const XmlAttribute* value = find_attribute(element, xmp_namespace::rdf, "value")) return value->value;
    if (const XmlAttribute* resource = find_attribute(element, xmp_namespace::rdf, "resource")) return resource->value;
    if (std::optional<std::string> text = text_content(element)) return text;
    if (element_children(element).empty()) return std::string();
    return std::nullopt;
}

const XmlNode* array_container(const XmlNode& element, std::optional<XmpArrayKind>& kind) {
    for (const XmlNode* child : value_carrier(element).children) {
        // The first Bag, Seq or Alt child of the carrier is used and later ones are ignored; kind
        // is the output that array_kind reads.
        if (is_rdf_element(*child, "Bag")) kind = XmpArrayKind::Bag;
        else if (is_rdf_element(*child, "Seq")) kind = XmpArrayKind::Seq;
        else if (is_rdf_element(*child, "Alt")) kind = XmpArrayKind::Alt;
        if (kind) return child;
    }
    return nullptr;
}

}  // namespace

const XmlNode& XmpProperty::element() const {
    // Every form holds an element pointer, so for an attribute property this is the element
    // carrying the attribute.
    return std::visit([](const auto& form) -> const XmlNode& { return *form.element; }, form_);
}

const XmlAttribute* XmpProperty::attribute() const {
    const Attribute* form = std::get_if<Attribute>(&form_);
    return form ? form->attribute : nullptr;
}

std::optional<std::string_view> XmpProperty::namespace_uri() const {
    return xmp_namespace_of(is_attribute() ? attribute()->name : element().name);
}

std::string_view XmpProperty::local_name() const {
    return is_attribute() ? attribute()->name.local_name : element().name.local_name;
}

std::optional<std::string_view> XmpProperty::prefix(std::string_view text) const {
    return written_prefix(is_attribute() ? written_attribute_name(*attribute(), text)
                                         : written_element_name(element(), text));
}

const XmlNode* XmpProperty::qualified_value() const {
    return is_attribute() ? nullptr : qualified_value_of(element());
}

std::optional<std::string> XmpProperty::value() const {
    if (is_attribute()) return attribute()->value;
    // The innermost qualified value that yields something wins over the ones around it.
    const std::vector<const XmlNode*> chain = qualified_value_chain(element());
    // In <p><rdf:value>A</rdf:value><q:x/></p> the chain is p, then rdf:value, and the text "A" of
    // rdf:value is returned before p is tried.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (std::optional<std::string> value = own_value(**it)) return value;
    }
    return std::nullopt;
}

bool XmpProperty::is_simple() const {
    if (is_attribute()) return true;
    const XmlNode& carrier = value_carrier(element());
    const XmlAttribute* parse_type = find_attribute(carrier, xmp_namespace::rdf, "parseType");
    // Judged on the carrier, so a property whose rdf:value holds plain text is simple even though
    // the property element has element children.
    return !(parse_type && parse_type->value == "Resource") && element_children(carrier).empty();
}

std::optional<XmpArrayKind> XmpProperty::array_kind() const {
    std::optional<XmpArrayKind> kind;
    // The returned container is discarded; only the kind is needed here.
    if (!is_attribute()) array_container(element(), kind);
    return kind;
}

std::vector<const XmlNode*> XmpProperty::array_items() const {
    std::vector<const XmlNode*> items;
    std::optional<XmpArrayKind> kind;
    const XmlNode* container = is_attribute() ? nullptr : array_container(element(), kind);
    if (!container) return items;
    for (const XmlNode* child : container->children) {
        // Only rdf:li children count as items; other children of the container are skipped.
        if (is_rdf_element(*child, "li")) items.push_back(child);
    }
    return items;
}

}  // namespace zezav_ivoridovid
