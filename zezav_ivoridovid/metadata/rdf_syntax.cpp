/*
 * Checks that a parsed rdf:RDF tree keeps the RDF syntax XMP allows, returning the first problem
 * as a message or nothing. RdfWalk goes from node elements (rdf:Description or typed nodes) down
 * to property elements. It picks each property's form from its first telling attribute or its
 * content. It records in an RdfNodeState the names each node is given, to catch repeats, misplaced
 * rdf:li or rdf:value, and clashing qualifiers. All top-level descriptions share one state, so a
 * property given in two of them is a duplicate, and their non-empty rdf:about values must agree.
 */
#include "zezav_ivoridovid/metadata/rdf_syntax.hpp"

#include <memory>
#include <set>
#include <utility>

#include "zezav_ivoridovid/metadata/rdf_terms.hpp"
#include "zezav_ivoridovid/metadata/xmp_ix_changes.hpp"
#include "zezav_ivoridovid/metadata/xmp_namespaces.hpp"
#include "zezav_ivoridovid/report/quoting.hpp"

namespace zezav_ivoridovid {
namespace {

using Error = std::optional<std::string>;
// (namespace URI, local name), views into the tree or into constants.
using Name = std::pair<std::string_view, std::string_view>;

// Plain marks only the shared top-level state. Structure accepts rdf:value but not rdf:li, Array
// the reverse, and Plain accepts neither.
enum class NodeKind { Plain, Structure, Array };

// What one RDF node has been given so far, to catch a name given twice.
struct RdfNodeState {
    explicit RdfNodeState(NodeKind kind) : kind(kind) {}

    NodeKind kind;
    // Namespace and local name of each field given. rdf:li items are not recorded, so an array may
    // hold any number of them.
    std::set<Name> children;
    std::set<Name> qualifiers;
    // The state of the node's rdf:value, kept until the node's qualifiers are settled.
    std::unique_ptr<RdfNodeState> value_state;
};

bool is_rdf_value(const XmlName& name) { return name.is(xmp_namespace::rdf, "value"); }

Error add_child(RdfNodeState& state, const XmlName& name) {
    const std::optional<std::string_view> namespace_uri = xmp_namespace_of(name);
    // A name that xmp_namespace_of cannot place is an error, not an entry.
    if (!namespace_uri) return "property " + quoted_text(name.local_name) + " has no XML namespace";
    if (*namespace_uri == xmp_namespace::rdf && name.local_name == "li") {
        if (state.kind != NodeKind::Array) return "misplaced rdf:li element";
        return std::nullopt;
    }
    if (is_rdf_value(name) && state.kind != NodeKind::Structure) return "misplaced rdf:value element";
    // emplace returns false for a name already given, for example the same property as an
    // attribute of one top-level description and an element of another.
    if (!state.children.emplace(*namespace_uri, name.local_name).second) {
        return "XMP property " + std::string(*namespace_uri) + name.local_name + " is declared more than once";
    }
    return std::nullopt;
}

Error add_qualifier(RdfNodeState& state, Name name) {
    if (!state.qualifiers.insert(name).second) {
        return "duplicate qualifier " + std::string(name.first) + std::string(name.second);
    }
    return std::nullopt;
}

Error add_qualifier(RdfNodeState& state, const XmlName& name) {
    return add_qualifier(state, Name{xmp_namespace_of(name).value_or(""), name.local_name});
}

// Qualifiers of an rdf:value belong to the node that holds it, and so do the node's other fields.
Error fixup_qualified_value(RdfNodeState& state) {
    // Runs after the node's content is walked, because rdf:value and its sibling fields may come
    // in any order.
    if (!state.value_state) return std::nullopt;
    for (const Name& qualifier : state.value_state->qualifiers) {
        if (!state.qualifiers.insert(qualifier).second) return "duplicate qualifier on rdf:value property";
    }
    for (const Name& child : state.children) {
        // Every field other than rdf:value counts as a qualifier of the value, so it must not
        // clash with the value's own qualifiers.
        if (child == Name{xmp_namespace::rdf, "value"}) continue;
        if (!state.qualifiers.insert(child).second) return "duplicate field and qualifier on rdf:value property";
    }
    return std::nullopt;
}

bool is_skipped_filler(const XmlNode& node) {
    return node.kind == XmlNodeKind::Comment || (node.kind == XmlNodeKind::Text && text_is_whitespace(node.text));
}

bool holds_markup(const XmlNode& element) {
    for (const XmlNode* child : element.children) {
        if (child->is_element() || child->kind == XmlNodeKind::ProcessingInstruction) return true;
    }
    return false;
}

// Carries the state shared across the whole walk. Every step returns the first error and stops
// there.
class RdfWalk {
public:
    explicit RdfWalk(std::string_view text) : text_(text) {}

    // node_elements picks how the children are read: as node elements under rdf:RDF, or as
    // property elements. top_level reaches only property elements, because node elements read here
    // are always treated as top level.
    Error property_element_list(const XmlNode& parent, bool node_elements, bool top_level, RdfNodeState& state) {
        for (const XmlNode* child : parent.children) {
            if (is_skipped_filler(*child)) continue;
            // Any non-filler child that is not an element, such as text, fails.
            if (!child->is_element()) return "expected RDF element";
            Error error = node_elements ? node_element(*child, true, state) : property_element(*child, top_level, state);
            if (error) return error;
        }
        return std::nullopt;
    }

private:
    Error node_element(const XmlNode& node, bool top_level, RdfNodeState& state) {
        const RdfTerm term = rdf_term(node.name);
        if (term != RdfTerm::Description && term != RdfTerm::Other) {
            return "node element must be rdf:Description or a typed node";
        }
        if (term == RdfTerm::Other && top_level) return "top-level typed RDF node is not allowed";

        bool has_identifier = false;
        const XmlAttribute* about = nullptr;
        for (const XmlAttribute& attribute : node.attributes) {
            switch (rdf_attribute_term(attribute, node)) {
                // Any other attribute is a property in attribute form, recorded on the state
                // passed in.
                case RdfTerm::Other:
                    if (Error error = add_child(state, attribute.name)) return error;
                    break;
                case RdfTerm::About:
                    about = &attribute;
                    // rdf:about falls through so it also counts as an identifier.
                    [[fallthrough]];
                case RdfTerm::Id:
                case RdfTerm::NodeId:
                    // Any two of rdf:about, rdf:ID and rdf:nodeID, or one of them twice, fail.
                    if (has_identifier) return "mutually exclusive rdf:about, rdf:ID, or rdf:nodeID attributes";
                    has_identifier = true;
                    break;
                default:
                    return "invalid RDF node-element attribute";
            }
        }
        // An empty rdf:about is ignored. The first non-empty one on a top-level description sets
        // the value the rest must match.
        if (top_level && about && !about->value.empty()) {
            if (!top_level_about_) top_level_about_ = about->value;
            else if (*top_level_about_ != about->value) return "mismatched top-level rdf:about values";
        }
        // The flag passes on, so the properties of top-level descriptions are checked as top
        // level.
        return property_element_list(node, false, top_level, state);
    }

    Error property_element(const XmlNode& element, bool top_level, RdfNodeState& parent) {
        // Only at top level, an element that is_ignored_ix_changes_property accepts is skipped
        // without being recorded.
        if (top_level && is_ignored_ix_changes_property(element, text_)) return std::nullopt;
        const RdfTerm term = rdf_term(element.name);
        if (term != RdfTerm::Other && term != RdfTerm::Li) return "invalid RDF property-element name";

        // The form shows in the first attribute that is neither xml:lang nor rdf:ID; those two
        // may stand on every form.
        for (const XmlAttribute& attribute : element.attributes) {
            if (is_xml_lang(attribute)) continue;
            const RdfTerm attribute_term = rdf_attribute_term(attribute, element);
            if (attribute_term == RdfTerm::Id) continue;
            // rdf:datatype means a literal; any other attribute except rdf:parseType, such as
            // rdf:resource, makes an empty property.
            if (attribute_term == RdfTerm::Datatype) return literal_property(element, parent);
            if (attribute_term != RdfTerm::ParseType) return empty_property(element, parent);
            if (attribute.value == "Resource") return parse_type_resource(element, parent);
            if (attribute.value == "Literal") return "rdf:parseType Literal is not allowed in XMP";
            if (attribute.value == "Collection") return "rdf:parseType Collection is not allowed in XMP";
            return "unsupported rdf:parseType value";
        }
        // With no telling attribute, no children means an empty property, element or instruction
        // children mean a resource, and text alone means a literal.
        if (element.children.empty()) return empty_property(element, parent);
        if (holds_markup(element)) return resource_property(element, parent);
        return literal_property(element, parent);
    }

    Error resource_property(const XmlNode& element, RdfNodeState& parent) {
        // The property's name goes to the parent before its content is checked.
        if (Error error = add_child(parent, element.name)) return error;
        const XmlNode* node = nullptr;
        std::size_t content_count = 0;
        for (const XmlNode* child : element.children) {
            if (is_skipped_filler(*child)) continue;
            ++content_count;
            node = child;
        }
        // The count is tested first, so node is dereferenced only when exactly one child was
        // found.
        if (content_count != 1 || !node->is_element()) {
            return "resource property must contain exactly one RDF node element";
        }

        const bool is_array = node->is_element(xmp_namespace::rdf, "Bag") || node->is_element(xmp_namespace::rdf, "Seq") ||
                              node->is_element(xmp_namespace::rdf, "Alt");
        auto state = std::make_unique<RdfNodeState>(is_array ? NodeKind::Array : NodeKind::Structure);
        for (const XmlAttribute& attribute : element.attributes) {
            if (!is_xml_lang(attribute)) continue;
            if (Error error = add_qualifier(*state, attribute.name)) return error;
        }
        // A node element outside the rdf namespace whose local name is not Description is typed,
        // and counts as an rdf:type qualifier.
        if (!is_array && node->name.namespace_uri != xmp_namespace::rdf && node->name.local_name != "Description") {
            if (Error error = add_qualifier(*state, Name{xmp_namespace::rdf, "type"})) return error;
        }
        // The node's attributes and properties fill the new state, not the parent's.
        if (Error error = node_element(*node, false, *state)) return error;
        if (Error error = fixup_qualified_value(*state)) return error;
        // Only an rdf:value hands its state to the parent for fixup_qualified_value; the state of
        // any other property is dropped here.
        if (is_rdf_value(element.name)) parent.value_state = std::move(state);
        return std::nullopt;
    }

    Error parse_type_resource(const XmlNode& element, RdfNodeState& parent) {
        if (Error error = add_child(parent, element.name)) return error;
        auto state = std::make_unique<RdfNodeState>(NodeKind::Structure);
        for (const XmlAttribute& attribute : element.attributes) {
            if (is_xml_lang(attribute)) {
                if (Error error = add_qualifier(*state, attribute.name)) return error;
                continue;
            }
            const RdfTerm term = rdf_attribute_term(attribute, element);
            // Besides xml:lang, only rdf:ID and the rdf:parseType attribute itself may appear.
            if (term != RdfTerm::Id && term != RdfTerm::ParseType) return "invalid rdf:parseType Resource attribute";
        }
        // The children become fields of the new structure and are never top level.
        if (Error error = property_element_list(element, false, false, *state)) return error;
        if (Error error = fixup_qualified_value(*state)) return error;
        if (is_rdf_value(element.name)) parent.value_state = std::move(state);
        return std::nullopt;
    }

    Error literal_property(const XmlNode& element, RdfNodeState& parent) {
        if (Error error = add_child(parent, element.name)) return error;
        auto state = std::make_unique<RdfNodeState>(NodeKind::Structure);
        for (const XmlAttribute& attribute : element.attributes) {
            if (is_xml_lang(attribute)) {
                if (Error error = add_qualifier(*state, attribute.name)) return error;
                continue;
            }
            const RdfTerm term = rdf_attribute_term(attribute, element);
            if (term != RdfTerm::Id && term != RdfTerm::Datatype) return "invalid literal-property attribute";
        }
        // Text content is allowed; child elements and processing instructions are not.
        if (holds_markup(element)) return "invalid child of literal RDF property";
        if (is_rdf_value(element.name)) parent.value_state = std::move(state);
        return std::nullopt;
    }

    Error empty_property(const XmlNode& element, RdfNodeState& parent) {
        for (const XmlNode* child : element.children) {
            // Only comments may appear; even whitespace text fails here.
            if (child->kind != XmlNodeKind::Comment) return "nested content is not allowed on an empty RDF property";
        }
        const XmlAttribute* value_attribute = nullptr;
        bool has_resource = false;
        bool has_node_id = false;
        bool has_property_attributes = false;
        for (const XmlAttribute& attribute : element.attributes) {
            switch (rdf_attribute_term(attribute, element)) {
                case RdfTerm::Other:
                    if (is_xml_lang(attribute)) break;
                    if (is_rdf_value(attribute.name)) {
                        if (has_resource) return "conflicting rdf:value and rdf:resource";
                        value_attribute = &attribute;
                    } else {
                        has_property_attributes = true;
                    }
                    break;
                case RdfTerm::Id:
                    break;
                case RdfTerm::Resource:
                    // rdf:resource and rdf:value are rejected in either order, because each one
                    // checks for the other.
                    if (has_node_id || value_attribute) return "conflicting rdf:resource, rdf:nodeID, or rdf:value";
                    value_attribute = &attribute;
                    has_resource = true;
                    break;
                case RdfTerm::NodeId:
                    if (has_resource) return "conflicting rdf:resource and rdf:nodeID";
                    has_node_id = true;
                    break;
                default:
                    return "unrecognized empty-property attribute";
            }
        }

        // The name is recorded only after every attribute passes the first loop.
        if (Error error = add_child(parent, element.name)) return error;
        // Property attributes with no rdf:value or rdf:resource make a structure whose fields they
        // are, as in an element with two namespaced attributes and nothing else. Otherwise every
        // remaining attribute is a qualifier of the value and needs a namespace.
        const bool is_structure = has_property_attributes && !value_attribute;
        auto state = std::make_unique<RdfNodeState>(NodeKind::Structure);
        for (const XmlAttribute& attribute : element.attributes) {
            // The value attribute is the value itself, not a qualifier.
            if (&attribute == value_attribute) continue;
            const RdfTerm term = rdf_attribute_term(attribute, element);
            Error error;
            if (term == RdfTerm::Other) {
                if (is_structure) {
                    error = is_xml_lang(attribute) ? add_qualifier(*state, attribute.name) : add_child(*state, attribute.name);
                } else if (attribute.name.namespace_uri) {
                    error = add_qualifier(*state, attribute.name);
                } else {
                    error = "qualifier has no XML namespace";
                }
            } else if (term == RdfTerm::Resource) {
                error = add_qualifier(*state, Name{xmp_namespace::rdf, "resource"});
            }
            if (error) return error;
        }
        if (is_rdf_value(element.name)) parent.value_state = std::move(state);
        return std::nullopt;
    }

    std::string_view text_;
    // The first non-empty rdf:about of the top-level descriptions; every other must equal it.
    std::optional<std::string_view> top_level_about_;
};

// Decodes the UTF-8 sequence at `text[i]`, advancing `i`; the tree holds valid UTF-8 only.
char32_t next_code_point(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // `length` counts continuation bytes. For 0xE3 0x80 0x80 it is 2, the mask 0x0F keeps 3, and
    // two shifts give 0xC0, then 0x3000.
    const int length = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t code_point = length == 0 ? lead : lead & (0x3F >> length);
    // Stops at the end of the text, so a truncated sequence gives a partial value instead of
    // reading past the end.
    for (int k = 0; k < length && i < text.size(); ++k) {
        code_point = (code_point << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return code_point;
}

bool is_rdf_whitespace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x1680 || (c >= 0x2000 && c <= 0x2006) ||
           (c >= 0x2008 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x205F || c == 0x3000;
}

}  // namespace

// Empty text counts as whitespace.
bool text_is_whitespace(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        if (!is_rdf_whitespace(next_code_point(utf8, i))) return false;
    }
    return true;
}

std::optional<std::string> validate_rdf_syntax(const XmlNode& rdf_root, std::string_view text) {
    RdfNodeState top_level(NodeKind::Plain);
    // The children of rdf:RDF are read as node elements into one shared Plain state, so rdf:li and
    // rdf:value fail among top-level properties.
    return RdfWalk(text).property_element_list(rdf_root, true, false, top_level);
}

}  // namespace zezav_ivoridovid
