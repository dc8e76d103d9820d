/*
 * Decides whether an XMP property's value has the shape a type name asks for. `xmp_type_key`
 * normalizes the type name into a lowercase key. `ValueShapeMatcher` resolves each key once, to
 * any, a language alternative, an array, a declared extension type, a built-in structure or a
 * simple shape, then checks the property, recursing through array items and structure fields.
 * `structured_xmp_fields` finds the fields of a structured value in its several RDF forms, and
 * `value_type_matches` runs these steps for a single property.
 */
#include "zezav_ivoridovid/metadata/xmp_value_types.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <tuple>
#include <utility>

#include "zezav_ivoridovid/metadata/pdf_dates.hpp"
#include "zezav_ivoridovid/metadata/predefined_xmp_tables.hpp"
#include "zezav_ivoridovid/metadata/xmp_namespaces.hpp"
#include "zezav_ivoridovid/metadata/xmp_property_lookup.hpp"
#include "zezav_ivoridovid/metadata/xpath_expression.hpp"

namespace zezav_ivoridovid {
namespace {

using predefined_xmp::XmpStructureType;

// `None` stands for a key that names no known shape; it matches no value.
enum class SimpleShape { Text, Real, Integer, Boolean, Date, MimeType, GpsCoordinate, XPath, None };

// What a normalized type key asks of a value, looked up once per key.
struct ResolvedType {
    enum class Kind { Any, LangAlt, Array, Declared, Structure, Simple };
    Kind kind = Kind::Simple;
    XmpArrayKind array_kind = XmpArrayKind::Bag;
    // Stays valid because it views either the key it was split from or the static literal "text",
    // and the matcher's keys outlive the matcher.
    std::string_view item_key;  // of an array, a view into the same key
    const ExtensionTypeDefinition* declared = nullptr;
    const XmpStructureType* structure = nullptr;
    SimpleShape shape = SimpleShape::None;
};

SimpleShape simple_shape(std::string_view key) {
    // Several names share the Text shape, so any value passes for them; "rational" is one of these
    // and gets no numeric check.
    static constexpr std::array<std::pair<std::string_view, SimpleShape>, 15> shapes{{
        {"text", SimpleShape::Text},       {"uri", SimpleShape::Text},
        {"url", SimpleShape::Text},        {"locale", SimpleShape::Text},
        {"agentname", SimpleShape::Text},  {"propername", SimpleShape::Text},
        {"renditionclass", SimpleShape::Text}, {"rational", SimpleShape::Text},
        {"real", SimpleShape::Real},       {"integer", SimpleShape::Integer},
        {"boolean", SimpleShape::Boolean}, {"date", SimpleShape::Date},
        {"mimetype", SimpleShape::MimeType}, {"gpscoordinate", SimpleShape::GpsCoordinate},
        {"xpath", SimpleShape::XPath},
    }};
    for (const auto& [name, shape] : shapes) {
        if (name == key) return shape;
    }
    return SimpleShape::None;
}

const XmpStructureType* builtin_structure(std::string_view key) {
    for (const XmpStructureType& type : predefined_xmp::builtin_xmp_structure_types) {
        if (type.key == key) return &type;
    }
    return nullptr;
}

bool is_mime_part(std::string_view part) {
    // An empty part fails, so "image/" is rejected.
    return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' || c == '_';
    });
}

bool is_mime_type(std::string_view value) {
    const std::size_t slash = value.find('/');
    // Only the first slash splits the value, so "a/b/c" fails because its second part holds a
    // slash.
    return slash != std::string_view::npos && is_mime_part(value.substr(0, slash)) && is_mime_part(value.substr(slash + 1));
}

bool is_gps_coordinate(std::string_view value) {
    const auto digit = [&](std::size_t i) { return value[i] >= '0' && value[i] <= '9'; };
    // The length test comes first, which keeps the index reads in range; "12,34,56N" and
    // "12,34.56N" both pass.
    return value.size() == 9 && digit(0) && digit(1) && value[2] == ',' && digit(3) && digit(4) &&
           (value[5] == ',' || value[5] == '.') && digit(6) && digit(7) &&
           std::string_view("NSEW").find(value[8]) != std::string_view::npos;
}

bool has_shape(std::string_view value, SimpleShape shape) {
    switch (shape) {
        case SimpleShape::Text: return true;
        case SimpleShape::Real: return signed_decimal(value, true);
        case SimpleShape::Integer: return signed_decimal(value, false);
        // Case matters: "true" fails.
        case SimpleShape::Boolean: return value == "True" || value == "False";
        case SimpleShape::Date: return ParsedDate::from_xmp(value).has_value();
        case SimpleShape::MimeType: return is_mime_type(value);
        case SimpleShape::GpsCoordinate: return is_gps_coordinate(value);
        case SimpleShape::XPath: return is_xpath_expression(value);
        case SimpleShape::None: return false;
    }
    return false;
}

bool carries_xml_lang(const XmlNode& element) {
    return std::any_of(element.attributes.begin(), element.attributes.end(), is_xml_lang);
}

// Matches values against keys. Every key it is given is a view into storage that outlives it
// (the caller's key, declared definitions, the built-in tables), so resolutions are kept by
// address: a long declared type name is read once, however many values use it.
class ValueShapeMatcher {
public:
    explicit ValueShapeMatcher(const ExtensionTypeDefinitions* definitions) : definitions_(definitions) {}

    // Each recursion step moves to an array item or a field further inside the tree, so the
    // depth is bounded by the element nesting of the packet.
    bool matches(const XmpProperty& property, std::string_view key) {
        const ResolvedType& type = resolve(key);
        switch (type.kind) {
            case ResolvedType::Kind::Any: return true;
            case ResolvedType::Kind::LangAlt: {
                // An Alt array with no items passes. Otherwise, a single item carrying xml:lang is
                // enough; the other items are not checked for it.
                if (property.array_kind() != XmpArrayKind::Alt) return false;
                const std::vector<const XmlNode*> items = property.array_items();
                return items.empty() || std::any_of(items.begin(), items.end(),
                                                    [](const XmlNode* item) { return carries_xml_lang(*item); });
            }
            case ResolvedType::Kind::Array: {
                if (property.array_kind() != type.array_kind) return false;
                for (const XmlNode* item : property.array_items()) {
                    // Each item is matched against the item key, which may itself name an array or
                    // a structure, so nested values are checked level by level.
                    if (!matches(XmpProperty::of_element(*item), type.item_key)) return false;
                }
                return true;
            }
            case ResolvedType::Kind::Declared: {
                const ExtensionTypeDefinition& declared = *type.declared;
                // A declared type with no field map is treated as simple and needs a plain value.
                if (!declared.fields) return property.is_simple();
                return fields_match(property, declared.field_namespace, [&](std::string_view name) -> const std::string* {
                    const auto field = declared.fields->find(name);
                    return field == declared.fields->end() ? nullptr : &field->second;
                });
            }
            case ResolvedType::Kind::Structure: {
                const XmpStructureType& structure = *type.structure;
                return fields_match(property, structure.field_namespace, [&](std::string_view name) -> const std::string_view* {
                    for (const auto& field : structure.fields) {
                        if (field.name == name) return &field.value_type;
                    }
                    return nullptr;
                });
            }
            case ResolvedType::Kind::Simple:
                // A missing value is tested as an empty string, which passes Text and fails Real,
                // Integer, Boolean, MimeType and GpsCoordinate.
                return property.is_simple() && has_shape(property.value().value_or(""), type.shape);
        }
        return false;
    }

private:
    // Every field lies in the type's namespace, is one of its fields and matches that field's
    // type; missing fields are allowed.
    template <typename FieldType>
    bool fields_match(const XmpProperty& property, std::string_view field_namespace, FieldType field_type) {
        const std::optional<std::vector<XmpProperty>> fields = structured_xmp_fields(property);
        // A value with no structured form cannot match a structure type.
        if (!fields) return false;
        for (const XmpProperty& field : *fields) {
            if (field.namespace_uri() != field_namespace) return false;
            const auto* type = field_type(field.local_name());
            // An unknown field name or a field of the wrong shape fails the whole structure; each
            // field is checked by recursing into `matches` with that field's own type key.
            if (!type || !matches(field, *type)) return false;
        }
        return true;
    }

    const ResolvedType& resolve(std::string_view key) {
        // Keyed by address and length rather than by text, so equal keys stored at two addresses
        // get two entries. A `std::map` keeps references valid across inserts, which matters
        // because `matches` holds the returned reference while recursion resolves further keys.
        const auto [entry, inserted] = cache_.try_emplace({key.data(), key.size()});
        if (!inserted) return entry->second;
        ResolvedType& type = entry->second;
        if (key == "any") {
            type.kind = ResolvedType::Kind::Any;
            return type;
        }
        if (key == "lang alt") {
            type.kind = ResolvedType::Kind::LangAlt;
            return type;
        }
        // Array keys are recognized before declared names, so a declared type whose name starts
        // with "bag ", "seq " or "alt " is never looked up.
        if (const auto array = array_item_key(key)) {
            type.kind = ResolvedType::Kind::Array;
            std::tie(type.array_kind, type.item_key) = *array;
            return type;
        }
        if (definitions_) {
            // Declared types are tried before built-in structures, so a declaration that uses a
            // built-in structure's key replaces it.
            if (const auto declared = definitions_->find(key); declared != definitions_->end()) {
                type.kind = ResolvedType::Kind::Declared;
                type.declared = &declared->second;
                return type;
            }
        }
        if (const XmpStructureType* structure = builtin_structure(key)) {
            type.kind = ResolvedType::Kind::Structure;
            type.structure = structure;
            return type;
        }
        // The kind defaults to Simple, so an unrecognized key ends here with shape None.
        type.shape = simple_shape(key);
        return type;
    }

    const ExtensionTypeDefinitions* definitions_;
    std::map<std::pair<const char*, std::size_t>, ResolvedType> cache_;
};

bool is_field_attribute(const XmlAttribute& attribute) {
    // Attributes in the rdf and xml namespaces never count as fields.
    return attribute.name.namespace_uri != xmp_namespace::rdf && attribute.name.namespace_uri != xmp_namespace::xml;
}

// An empty element whose attributes are its fields: <stDim:x stDim:w="1" stDim:h="2"/>.
bool is_attribute_structure(const XmlNode& element) {
    // An element child, rdf:value or rdf:resource rules out this form; if none is present, at
    // least one field attribute is still required.
    if (!element_children(element).empty()) return false;
    if (find_attribute(element, xmp_namespace::rdf, "value") || find_attribute(element, xmp_namespace::rdf, "resource"))
        return false;
    return std::any_of(element.attributes.begin(), element.attributes.end(), is_field_attribute);
}

// Each byte up to 0x20, the space and the control characters alike, is trimmed.
bool is_trimmed(char c) { return static_cast<unsigned char>(c) <= 0x20; }

void erase_suffix(std::string& text, std::string_view suffix) {
    if (text.ends_with(suffix)) text.erase(text.size() - suffix.size());
}

void erase_choice_qualifier(std::string& text) {
    // Removes a trailing "open " or, failing that, a trailing "closed " left before a choice.
    if (text.ends_with("open ")) erase_suffix(text, "open ");
    else erase_suffix(text, "closed ");
}

}  // namespace

std::string xmp_type_key(std::string_view type) {
    // One pass that writes the text with every "[open |closed ]choice [of ]" taken out; the
    // qualifier before a "choice" is looked for in what has been written, as if erased in place.
    std::string key;
    key.reserve(type.size());
    std::string lowered(type.size(), '\0');
    std::transform(type.begin(), type.end(), lowered.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    const std::string_view text = lowered;
    // For example, "Closed Choice of Text" lowers to "closed choice of text". "closed " is copied,
    // then the match at "choice " erases it and skips "choice " and "of ", and "text" is copied,
    // giving "text".
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i).starts_with("choice ")) {
            erase_choice_qualifier(key);
            i += 7;
            if (text.substr(i).starts_with("of ")) i += 3;
            continue;
        }
        key.push_back(text[i++]);
    }
    // A trailing "choice" has no space after it, so the loop copies it: "open choice" becomes
    // "open ", then "", and the empty key then becomes "text".
    if (key.ends_with("choice")) {
        erase_suffix(key, "choice");
        erase_choice_qualifier(key);
    }
    const auto first = std::find_if_not(key.begin(), key.end(), is_trimmed);
    const auto last = std::find_if_not(key.rbegin(), key.rend(), is_trimmed).base();
    key = first < last ? std::string(first, last) : std::string();
    if (key.empty()) return "text";
    // A bare array kind gets a Text item: "bag" becomes "bag text", which `array_item_key` splits
    // into Bag and "text". "lang alt" is kept as a key of its own.
    if (key.size() >= 3 && (key.ends_with("bag") || key.ends_with("seq") || key.ends_with("alt")) &&
        !key.ends_with("lang alt"))
        key += " text";
    return key;
}

std::optional<std::pair<XmpArrayKind, std::string_view>> array_item_key(std::string_view key) {
    static constexpr std::array<std::pair<std::string_view, XmpArrayKind>, 3> arrays{
        {{"bag ", XmpArrayKind::Bag}, {"seq ", XmpArrayKind::Seq}, {"alt ", XmpArrayKind::Alt}}};
    for (const auto& [prefix, kind] : arrays) {
        if (!key.starts_with(prefix)) continue;
        // The item is a view into `key`, trimmed at both ends; "seq  agentname" gives Seq and
        // "agentname".
        std::string_view item = key.substr(prefix.size());
        while (!item.empty() && is_trimmed(item.front())) item.remove_prefix(1);
        while (!item.empty() && is_trimmed(item.back())) item.remove_suffix(1);
        return std::pair(kind, item.empty() ? std::string_view("text") : item);
    }
    return std::nullopt;
}

bool signed_decimal(std::string_view text, bool allow_fraction) {
    // A single sign is allowed, so "-5" passes, while "+" leaves an empty text and fails.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    const auto is_digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos) return !text.empty() && is_digits(text);
    if (!allow_fraction) return false;
    const std::string_view fraction = text.substr(point + 1);
    // The integer part may be empty but the fraction may not: ".5" and "-.5" pass as Real, while
    // "1." fails.
    return is_digits(text.substr(0, point)) && !fraction.empty() && is_digits(fraction);
}

std::optional<std::vector<XmpProperty>> structured_xmp_fields(const XmpProperty& property) {
    if (property.is_attribute()) return std::nullopt;
    // A qualified property's structure lies on its rdf:value element.
    const XmlNode* qualified = property.qualified_value();
    const XmlNode& element = qualified ? *qualified : property.element();
    const XmlAttribute* parse_type = find_attribute(element, xmp_namespace::rdf, "parseType");
    // parseType="Resource" is checked first; in that form, the element's own attributes and
    // children are the fields.
    if (parse_type && parse_type->value == "Resource") return child_properties(XmpProperty::of_element(element));
    const std::vector<const XmlNode*> elements = element_children(element);
    // Exactly one element child, such as a nested rdf:Description, carries the fields; two or more
    // children are not a structure.
    if (elements.size() == 1) return child_properties(XmpProperty::of_element(*elements.front()));
    if (is_attribute_structure(element)) return child_properties(XmpProperty::of_element(element));
    return std::nullopt;
}

bool value_type_matches(const XmpProperty& property, std::string_view type, const ExtensionTypeDefinitions* definitions) {
    // The key is a local that outlives the temporary matcher, as the matcher's address-keyed cache
    // requires; each call starts with an empty cache.
    const std::string key = xmp_type_key(type);
    return ValueShapeMatcher(definitions).matches(property, key);
}

}  // namespace zezav_ivoridovid
