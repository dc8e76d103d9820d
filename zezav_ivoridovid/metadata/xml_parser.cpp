#include "zezav_ivoridovid/metadata/xml_parser.hpp"

#include <expat.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <unordered_map>
#include <memory>
#include <optional>
#include <vector>

namespace zezav_ivoridovid {
namespace {

// Separates namespace URI, local name and prefix in the names expat reports. The character
// cannot occur in well-formed XML, so no URI contains it.
constexpr char name_separator = '\x01';

struct ExpandedName {
    XmlName name;
    std::optional<std::string_view> prefix;
};

ExpandedName split_reported_name(std::string_view reported) {
    ExpandedName result;
    const std::size_t first = reported.find(name_separator);
    if (first == std::string_view::npos) {
        result.name.local_name = std::string(reported);
        return result;
    }
    result.name.namespace_uri = std::string(reported.substr(0, first));
    std::string_view rest = reported.substr(first + 1);
    const std::size_t second = rest.find(name_separator);
    if (second != std::string_view::npos) {
        result.prefix = rest.substr(second + 1);
        rest = rest.substr(0, second);
    }
    result.name.local_name = std::string(rest);
    return result;
}


bool is_xml_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Maps the attribute names of a start tag as written to their offsets in the tag. Expat has
// already checked the tag (no name occurs twice), so this only has to find the names.
std::unordered_map<std::string_view, std::size_t> scan_written_attribute_names(std::string_view tag) {
    std::unordered_map<std::string_view, std::size_t> names;
    std::size_t i = 1;
    while (i < tag.size() && !is_xml_space(tag[i]) && tag[i] != '/' && tag[i] != '>') ++i;
    while (i < tag.size()) {
        while (i < tag.size() && is_xml_space(tag[i])) ++i;
        if (i >= tag.size() || tag[i] == '/' || tag[i] == '>') break;
        const std::size_t begin = i;
        while (i < tag.size() && !is_xml_space(tag[i]) && tag[i] != '=') ++i;
        names.emplace(tag.substr(begin, i - begin), begin);
        while (i < tag.size() && is_xml_space(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != '=') break;
        ++i;
        while (i < tag.size() && is_xml_space(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) break;
        const std::size_t close = tag.find(tag[i], i + 1);
        if (close == std::string_view::npos) break;
        i = close + 1;
    }
    return names;
}

class TreeBuilder {
public:
    TreeBuilder(XML_Parser parser, std::string_view text, std::size_t max_nodes, XmlDocument& document)
        : parser_(parser), text_(text), max_nodes_(max_nodes), document_(document) {
        XmlNode& root = document_.nodes.emplace_back();
        root.kind = XmlNodeKind::Root;
        root.source_end = text.size();
        open_elements_.push_back(&root);
    }

    const std::optional<std::string>& stop_reason() const { return stop_reason_; }

    void start_element(const char* name, const char** attributes) {
        XmlNode* element = add_node(XmlNodeKind::Element);
        if (!element) return;
        const auto [begin, end] = current_event_range();
        element->source_begin = begin;
        element->name = split_reported_name(name).name;
        const auto written = scan_written_attribute_names(text_.substr(begin, end - begin));
        for (const char** pair = attributes; pair[0]; pair += 2) {
            ExpandedName expanded = split_reported_name(pair[0]);
            XmlAttribute& attribute = element->attributes.emplace_back();
            attribute.value = pair[1];
            locate_written_name(expanded, written, begin, attribute);
            attribute.name = std::move(expanded.name);
        }
        open_elements_.push_back(element);
    }

    void end_element() {
        if (stop_reason_ || open_elements_.size() < 2) return;
        open_elements_.back()->source_end = current_event_range().second;
        open_elements_.pop_back();
        open_text_ = nullptr;
    }

    void character_data(std::string_view data) {
        if (stop_reason_) return;
        const auto [begin, end] = current_event_range();
        if (!open_text_) {
            open_text_ = add_node(XmlNodeKind::Text);
            if (!open_text_) return;
            open_text_->source_begin = begin;
        }
        open_text_->text.append(data);
        open_text_->source_end = std::max(end, open_text_->source_begin);
    }

    void processing_instruction(const char* target, const char* data) {
        XmlNode* node = add_node(XmlNodeKind::ProcessingInstruction);
        if (!node) return;
        node->target = target;
        node->text = data;
        std::tie(node->source_begin, node->source_end) = current_event_range();
    }

    void comment(const char* data) {
        XmlNode* node = add_node(XmlNodeKind::Comment);
        if (!node) return;
        node->text = data;
        std::tie(node->source_begin, node->source_end) = current_event_range();
    }

    void stop(std::string reason) {
        if (stop_reason_) return;
        stop_reason_ = std::move(reason);
        XML_StopParser(parser_, XML_FALSE);
    }

private:
    XmlNode* add_node(XmlNodeKind kind) {
        if (stop_reason_) return nullptr;
        if (document_.nodes.size() >= max_nodes_) {
            stop("the XML document has more than " + std::to_string(max_nodes_) + " nodes");
            return nullptr;
        }
        XmlNode& node = document_.nodes.emplace_back();
        node.kind = kind;
        XmlNode* parent = open_elements_.back();
        node.parent = parent;
        parent->children.push_back(&node);
        open_text_ = nullptr;
        return &node;
    }

    std::pair<std::size_t, std::size_t> current_event_range() const {
        const XML_Index index = XML_GetCurrentByteIndex(parser_);
        const int count = XML_GetCurrentByteCount(parser_);
        const std::size_t begin = std::min<std::size_t>(index < 0 ? 0 : static_cast<std::size_t>(index), text_.size());
        const std::size_t end = std::min<std::size_t>(begin + (count < 0 ? 0 : static_cast<std::size_t>(count)), text_.size());
        return {begin, end};
    }

    static void locate_written_name(const ExpandedName& expanded,
                                    const std::unordered_map<std::string_view, std::size_t>& written,
                                    std::size_t tag_begin, XmlAttribute& attribute) {
        std::string qualified_name = expanded.prefix ? std::string(*expanded.prefix) + ":" : std::string();
        qualified_name += expanded.name.local_name;
        const auto found = written.find(qualified_name);
        if (found == written.end()) return;
        attribute.name_begin = tag_begin + found->second;
        attribute.name_end = attribute.name_begin + qualified_name.size();
    }

    XML_Parser parser_;
    std::string_view text_;
    std::size_t max_nodes_;
    XmlDocument& document_;
    std::vector<XmlNode*> open_elements_;
    XmlNode* open_text_ = nullptr;  // the text node that adjacent character data extends
    std::optional<std::string> stop_reason_;
};

TreeBuilder& builder_of(void* user_data) { return *static_cast<TreeBuilder*>(user_data); }

void on_start_element(void* user_data, const XML_Char* name, const XML_Char** attributes) {
    builder_of(user_data).start_element(name, attributes);
}
void on_end_element(void* user_data, const XML_Char*) { builder_of(user_data).end_element(); }
void on_character_data(void* user_data, const XML_Char* data, int length) {
    builder_of(user_data).character_data(std::string_view(data, static_cast<std::size_t>(std::max(length, 0))));
}
void on_processing_instruction(void* user_data, const XML_Char* target, const XML_Char* data) {
    builder_of(user_data).processing_instruction(target, data);
}
void on_comment(void* user_data, const XML_Char* data) { builder_of(user_data).comment(data); }
void on_doctype(void* user_data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    builder_of(user_data).stop("document type declarations are not allowed");
}
void on_entity_declaration(void* user_data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                           const XML_Char*, const XML_Char*, const XML_Char*) {
    builder_of(user_data).stop("entity declarations are not allowed");
}

struct ParserDeleter {
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

std::string expat_error_text(XML_Parser parser) {
    const XML_LChar* description = XML_ErrorString(XML_GetErrorCode(parser));
    return std::string(description ? description : "XML parse error") + " at line " +
           std::to_string(XML_GetCurrentLineNumber(parser)) + ", column " +
           std::to_string(XML_GetCurrentColumnNumber(parser) + 1);
}

}  // namespace

Result<XmlDocument, std::string> parse_xml_document(std::string_view text, std::size_t max_nodes) {
    // The encoding argument overrides any encoding declaration: the text is always UTF-8 here.
    std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreateNS("UTF-8", name_separator));
    if (!parser) return std::string("the XML parser could not be created");
    XML_SetReturnNSTriplet(parser.get(), XML_TRUE);
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
#if defined(XML_DTD) && (XML_MAJOR_VERSION > 2 || (XML_MAJOR_VERSION == 2 && XML_MINOR_VERSION >= 4))
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(parser.get(), 10.0f);
#endif

    XmlDocument document;
    TreeBuilder builder(parser.get(), text, std::max<std::size_t>(max_nodes, 1), document);
    XML_SetUserData(parser.get(), &builder);
    XML_SetElementHandler(parser.get(), on_start_element, on_end_element);
    XML_SetCharacterDataHandler(parser.get(), on_character_data);
    XML_SetProcessingInstructionHandler(parser.get(), on_processing_instruction);
    XML_SetCommentHandler(parser.get(), on_comment);
    XML_SetStartDoctypeDeclHandler(parser.get(), on_doctype);
    XML_SetEntityDeclHandler(parser.get(), on_entity_declaration);

    // Expat takes lengths as int, so very large texts go in pieces.
    constexpr std::size_t chunk_size = std::size_t{1} << 24;
    std::size_t offset = 0;
    do {
        const std::size_t length = std::min(chunk_size, text.size() - offset);
        const bool last = offset + length == text.size();
        if (XML_Parse(parser.get(), text.data() + offset, static_cast<int>(length), last ? XML_TRUE : XML_FALSE) !=
            XML_STATUS_OK) {
            return builder.stop_reason() ? *builder.stop_reason() : expat_error_text(parser.get());
        }
        offset += length;
    } while (offset < text.size());
    return document;
}

}  // namespace zezav_ivoridovid
