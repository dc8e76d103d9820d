#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zezav_ivoridovid {

enum class XmlNodeKind : std::uint8_t { Root, Element, ProcessingInstruction, Comment, Text };

// An expanded name: the namespace URI it resolved to (none when unqualified) and the local name.
struct XmlName {
    std::optional<std::string> namespace_uri;
    std::string local_name;

    bool is(std::string_view namespace_uri_wanted, std::string_view local_name_wanted) const {
        return namespace_uri && *namespace_uri == namespace_uri_wanted && local_name == local_name_wanted;
    }
};

struct XmlAttribute {
    XmlName name;
    std::string value;
    // Byte range of the qualified name as written in the parsed text.
    std::size_t name_begin = 0;
    std::size_t name_end = 0;
};

struct XmlNode {
    XmlNodeKind kind = XmlNodeKind::Element;
    XmlName name;                          // elements only
    std::vector<XmlAttribute> attributes;  // elements only; namespace declarations are not attributes
    std::string target;                    // processing instructions only
    std::string text;                      // text and comment content, processing-instruction value
    const XmlNode* parent = nullptr;
    std::vector<const XmlNode*> children;
    // Byte range in the parsed text: for an element from its "<" to the end of its end tag.
    std::size_t source_begin = 0;
    std::size_t source_end = 0;

    bool is_element() const { return kind == XmlNodeKind::Element; }
    bool is_element(std::string_view namespace_uri, std::string_view local_name) const {
        return is_element() && name.is(namespace_uri, local_name);
    }
};

// A parsed XML text. Nodes point at each other, so the document is move-only; moving keeps
// the nodes where they are.
struct XmlDocument {
    std::deque<XmlNode> nodes;  // nodes.front() is the root node

    XmlDocument() = default;
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;
    XmlDocument(XmlDocument&&) = default;
    XmlDocument& operator=(XmlDocument&&) = default;

    const XmlNode& root() const { return nodes.front(); }
};

// The element children of a node, in document order.
std::vector<const XmlNode*> element_children(const XmlNode& node);

const XmlAttribute* find_attribute(const XmlNode& element, std::string_view namespace_uri,
                                   std::string_view local_name);

// The text children of an element joined in order; none when it has no text child.
std::optional<std::string> text_content(const XmlNode& element);

// The element's qualified name as written: the characters after "<" up to white space, "/" or ">".
std::string_view written_element_name(const XmlNode& element, std::string_view text);

std::string_view written_attribute_name(const XmlAttribute& attribute, std::string_view text);

// The part of a written qualified name before its first ":"; none without a ":".
std::optional<std::string_view> written_prefix(std::string_view qualified_name);

}  // namespace zezav_ivoridovid
