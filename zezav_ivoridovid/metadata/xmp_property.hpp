#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "zezav_ivoridovid/metadata/xml_tree.hpp"

namespace zezav_ivoridovid {

enum class XmpArrayKind : std::uint8_t { Bag, Seq, Alt };

// One property of an XMP packet: an attribute of a node element, or a child element. A view
// into the parsed tree; it must not outlive the tree.
class XmpProperty {
public:
    struct Attribute {
        const XmlNode* element;
        const XmlAttribute* attribute;
    };
    struct Element {
        const XmlNode* element;
    };

    static XmpProperty of_attribute(const XmlNode& element, const XmlAttribute& attribute) {
        return XmpProperty(Attribute{&element, &attribute});
    }
    static XmpProperty of_element(const XmlNode& element) { return XmpProperty(Element{&element}); }

    bool is_attribute() const { return std::holds_alternative<Attribute>(form_); }
    // The element that is the property, or the element that carries the attribute.
    const XmlNode& element() const;
    // The attribute of an `Attribute` property; null for an `Element`.
    const XmlAttribute* attribute() const;

    std::optional<std::string_view> namespace_uri() const;
    std::string_view local_name() const;
    // The prefix as written in the source text, not as resolved.
    std::optional<std::string_view> prefix(std::string_view text) const;
    // The rdf:value element that carries the value of a qualified property.
    const XmlNode* qualified_value() const;
    std::optional<std::string> value() const;
    bool is_simple() const;
    std::optional<XmpArrayKind> array_kind() const;
    // The rdf:li elements of the array, in document order; empty for a non-array.
    std::vector<const XmlNode*> array_items() const;

private:
    explicit XmpProperty(std::variant<Attribute, Element> form) : form_(form) {}

    std::variant<Attribute, Element> form_;
};

}  // namespace zezav_ivoridovid
