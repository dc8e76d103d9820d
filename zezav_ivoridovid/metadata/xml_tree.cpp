#include "zezav_ivoridovid/metadata/xml_tree.hpp"

namespace zezav_ivoridovid {

std::vector<const XmlNode*> element_children(const XmlNode& node) {
    std::vector<const XmlNode*> elements;
    for (const XmlNode* child : node.children) {
        if (child->is_element()) elements.push_back(child);
    }
    return elements;
}

const XmlAttribute* find_attribute(const XmlNode& element, std::string_view namespace_uri,
                                   std::string_view local_name) {
    for (const XmlAttribute& attribute : element.attributes) {
        if (attribute.name.is(namespace_uri, local_name)) return &attribute;
    }
    return nullptr;
}

std::optional<std::string> text_content(const XmlNode& element) {
    std::optional<std::string> content;
    for (const XmlNode* child : element.children) {
        if (child->kind != XmlNodeKind::Text) continue;
        if (!content) content.emplace();
        content->append(child->text);
    }
    return content;
}

std::string_view written_element_name(const XmlNode& element, std::string_view text) {
    if (element.source_begin >= text.size()) return {};
    std::string_view rest = text.substr(element.source_begin + 1);
    return rest.substr(0, rest.find_first_of("\t\n\f\r />"));
}

std::string_view written_attribute_name(const XmlAttribute& attribute, std::string_view text) {
    if (attribute.name_begin > attribute.name_end || attribute.name_end > text.size()) return {};
    return text.substr(attribute.name_begin, attribute.name_end - attribute.name_begin);
}

std::optional<std::string_view> written_prefix(std::string_view qualified_name) {
    const std::size_t colon = qualified_name.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    return qualified_name.substr(0, colon);
}

}  // namespace zezav_ivoridovid
