/*
 * Checks and reads PDF/A extension schemas in XMP metadata. Every top-level pdfaExtension:schemas
 * property is a container whose items are schema definitions, each with optional Seqs of property
 * and value-type items. `inspect_extension_schemas` walks them and collects issue kinds in a set,
 * so each kind is reported at most once however many items show it.
 * `extension_schema_property_definitions` gathers the declared property types and value types by
 * namespace, and the two later inspections need those definitions to judge the top-level
 * properties that the predefined tables leave to extension schemas.
 */
#include "zezav_ivoridovid/metadata/extension_schemas.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <optional>
#include <vector>

#include "zezav_ivoridovid/metadata/predefined_xmp_properties.hpp"
#include "zezav_ivoridovid/metadata/xmp_namespaces.hpp"
#include "zezav_ivoridovid/metadata/xmp_property_lookup.hpp"

namespace zezav_ivoridovid {
namespace {

using Fields = std::vector<XmpProperty>;
using Issues = std::set<ExtensionSchemaIssue>;
using enum ExtensionSchemaIssue;

// One kind of extension-schema object: the namespace and prefix of its fields, the fields it
// allows and, of those, the ones it requires.
struct ObjectKind {
    std::string_view namespace_uri;
    std::string_view prefix;
    // The spans view the static name arrays below; `required` is always a leading part of, or
    // equal to, `allowed`.
    std::span<const std::string_view> allowed;
    std::span<const std::string_view> required;
};

constexpr std::array<std::string_view, 5> schema_field_names{"schema", "namespaceURI", "prefix", "property", "valueType"};
constexpr std::array<std::string_view, 4> property_field_names{"name", "valueType", "category", "description"};
constexpr std::array<std::string_view, 5> type_field_names{"type", "namespaceURI", "prefix", "description", "field"};
constexpr std::array<std::string_view, 3> field_field_names{"name", "valueType", "description"};

// The schema kind has no required list because `inspect_schema_definition` reports each missing
// schema field with its own issue.
constexpr ObjectKind schema_kind{xmp_namespace::pdfa_schema, "pdfaSchema", schema_field_names, {}};
// All four property fields are required, and no others are allowed.
constexpr ObjectKind property_kind{xmp_namespace::pdfa_property, "pdfaProperty", property_field_names,
                                   property_field_names};
// Every value-type field but the optional field sequence is required.
constexpr ObjectKind type_kind{xmp_namespace::pdfa_type, "pdfaType", type_field_names,
                               std::span<const std::string_view>(type_field_names).first(4)};
// All three field fields are required, and no others are allowed.
constexpr ObjectKind field_kind{xmp_namespace::pdfa_field, "pdfaField", field_field_names, field_field_names};

// These are compared against `xmp_type_key` results, so they are written as keys rather than as
// type names.
constexpr std::array<std::string_view, 27> builtin_type_keys{
    "agentname", "any",      "boolean",     "cfapattern",     "date",          "devicesettings", "dimensions",
    "flash",     "gpscoordinate", "integer", "job",           "lang alt",      "locale",         "mimetype",
    "oecf/sfr",  "propername", "rational",  "real",           "renditionclass", "resourceevent", "resourceref",
    "text",      "thumbnail", "uri",        "url",            "version",       "xpath"};

// The structure types that XMP predefines for PDF/A-2 and PDF/A-3 only.
constexpr std::array<std::string_view, 10> part_2_or_3_type_keys{
    "beatsplicestretch", "colorant", "font", "marker", "media", "projectlink", "resamplestretch", "time", "timecode",
    "timescalestretch"};

using KnownKeys = std::set<std::string, std::less<>>;

// The fields of an array item. Items written as rdf:parseType="Resource", as a single
// rdf:Description or as attributes all count; anything else has none.
Fields item_fields(const XmlNode& item) { return structured_xmp_fields(XmpProperty::of_element(item)).value_or(Fields{}); }

// The first field with a matching namespace and local name wins; later duplicates are not looked
// at.
const XmpProperty* find_field(const Fields& fields, const ObjectKind& kind, std::string_view name) {
    for (const XmpProperty& field : fields) {
        if (field.namespace_uri() == kind.namespace_uri && field.local_name() == name) return &field;
    }
    return nullptr;
}

// Both namespace and name must match, so a "name" field in another namespace counts as foreign.
bool is_allowed(const XmpProperty& field, const ObjectKind& kind) {
    return field.namespace_uri() == kind.namespace_uri &&
           std::find(kind.allowed.begin(), kind.allowed.end(), field.local_name()) != kind.allowed.end();
}

bool has_foreign_field(const Fields& fields, const ObjectKind& kind) {
    return std::any_of(fields.begin(), fields.end(), [&](const XmpProperty& field) { return !is_allowed(field, kind); });
}

// The prefix is compared as written in the text, so the right namespace bound to a different
// prefix fails.
bool written_with_prefix(const XmpProperty& field, std::string_view text, std::string_view prefix) {
    return field.prefix(text) == prefix;
}

// The field is there, simple and written with the kind's prefix.
const XmpProperty* proper_field(const Fields& fields, const ObjectKind& kind, std::string_view name, std::string_view text) {
    const XmpProperty* field = find_field(fields, kind, name);
    // A field that is missing, not simple, or written with another prefix all count as absent.
    if (!field || !field->is_simple() || !written_with_prefix(*field, text, kind.prefix)) return nullptr;
    return field;
}

// Unlike `proper_field`, this accepts any form and prefix; it reads values leniently when
// gathering definitions.
std::optional<std::string> field_value(const Fields& fields, const ObjectKind& kind, std::string_view name) {
    const XmpProperty* field = find_field(fields, kind, name);
    return field ? field->value() : std::nullopt;
}

bool item_is_valid(const XmlNode& item, const ObjectKind& kind) {
    const Fields fields = item_fields(item);
    // Item validity checks foreign fields and that required fields are present and simple, but not
    // prefixes; prefixes are checked item by item in the inspections below.
    if (has_foreign_field(fields, kind)) return false;
    return std::all_of(kind.required.begin(), kind.required.end(), [&](std::string_view name) {
        const XmpProperty* field = find_field(fields, kind, name);
        return field && field->is_simple();
    });
}

// A Seq of valid items, written with the pdfaSchema prefix.
bool is_valid_sequence(const XmpProperty& property, std::string_view text, std::string_view prefix, const ObjectKind& items) {
    // An empty Seq passes, since `all_of` is true over no items.
    if (property.array_kind() != XmpArrayKind::Seq || !written_with_prefix(property, text, prefix)) return false;
    const std::vector<const XmlNode*> elements = property.array_items();
    return std::all_of(elements.begin(), elements.end(), [&](const XmlNode* item) { return item_is_valid(*item, items); });
}

// Iterative, so a type of many "bag " levels costs no stack.
bool xmp_type_is_known(std::string_view type, const KnownKeys& known) {
    // Each round strips one array level with `array_item_key` and tests the remainder, until a
    // known key is found or no array level is left.
    const std::string key = xmp_type_key(type);
    std::string_view rest = key;
    while (true) {
        if (known.contains(rest)) return true;
        const auto array = array_item_key(rest);
        if (!array) return false;
        rest = array->second;
    }
}

bool known_value_type(const XmpProperty* field, const KnownKeys& known) {
    // A missing field, a field without a value and an unknown type all count as unknown.
    if (!field) return false;
    const std::optional<std::string> value = field->value();
    return value && xmp_type_is_known(*value, known);
}

void inspect_property_item(const XmlNode& item, std::string_view text, const KnownKeys& known, Issues& issues) {
    const Fields fields = item_fields(item);
    if (has_foreign_field(fields, property_kind)) issues.insert(ForeignField);
    if (!proper_field(fields, property_kind, "name", text)) issues.insert(PropertyName);
    if (!known_value_type(proper_field(fields, property_kind, "valueType", text), known))
        issues.insert(PropertyValueType);
    // The category need not carry the pdfaProperty prefix, but it must be simple with exactly
    // "external" or "internal"; a missing category fails too.
    const XmpProperty* category = find_field(fields, property_kind, "category");
    const std::optional<std::string> category_value = category && category->is_simple() ? category->value() : std::nullopt;
    if (category_value != "external" && category_value != "internal") issues.insert(PropertyCategory);
    if (!proper_field(fields, property_kind, "description", text)) issues.insert(PropertyDescription);
}

void inspect_field_item(const XmlNode& item, std::string_view text, const KnownKeys& known, Issues& issues) {
    const Fields fields = item_fields(item);
    if (has_foreign_field(fields, field_kind)) issues.insert(ForeignField);
    if (!proper_field(fields, field_kind, "name", text)) issues.insert(FieldName);
    if (!known_value_type(proper_field(fields, field_kind, "valueType", text), known)) issues.insert(FieldValueType);
    if (!proper_field(fields, field_kind, "description", text)) issues.insert(FieldDescription);
}

void inspect_type_item(const XmlNode& item, std::string_view text, const KnownKeys& known, Issues& issues) {
    const Fields fields = item_fields(item);
    if (has_foreign_field(fields, type_kind)) issues.insert(ForeignField);
    // Each required type field is paired with the issue its absence raises.
    constexpr std::array<std::pair<std::string_view, ExtensionSchemaIssue>, 4> required{
        {{"type", TypeName}, {"namespaceURI", TypeNamespace}, {"prefix", TypePrefix}, {"description", TypeDescription}}};
    for (const auto& [name, issue] : required) {
        if (!proper_field(fields, type_kind, name, text)) issues.insert(issue);
    }
    const XmpProperty* field_sequence = find_field(fields, type_kind, "field");
    // The field sequence is optional; without it, neither TypeFields nor any field-level issue can
    // arise.
    if (!field_sequence) return;
    const std::vector<const XmlNode*> field_items = field_sequence->array_items();
    // TypeFields is raised when the field property is not a Seq or any of its items is invalid.
    if (field_sequence->array_kind() != XmpArrayKind::Seq ||
        !std::all_of(field_items.begin(), field_items.end(), [](const XmlNode* field) { return item_is_valid(*field, field_kind); }))
        issues.insert(TypeFields);
    // Field items are still inspected one by one after TypeFields, so the specific field issues
    // are reported as well.
    for (const XmlNode* field : field_items) inspect_field_item(*field, text, known, issues);
}

std::vector<const XmlNode*> items_of(const XmpProperty* property) {
    return property ? property->array_items() : std::vector<const XmlNode*>{};
}

void inspect_schema_definition(const XmlNode& schema, std::string_view text, bool declares_part_2_or_3, Issues& issues) {
    const Fields fields = item_fields(schema);
    if (has_foreign_field(fields, schema_kind)) issues.insert(ForeignField);
    constexpr std::array<std::pair<std::string_view, ExtensionSchemaIssue>, 3> required{
        {{"schema", SchemaName}, {"namespaceURI", SchemaNamespace}, {"prefix", SchemaPrefix}}};
    for (const auto& [name, issue] : required) {
        if (!proper_field(fields, schema_kind, name, text)) issues.insert(issue);
    }
    const XmpProperty* properties = find_field(fields, schema_kind, "property");
    // Both sequences are optional, and only a present one must be a valid Seq.
    if (properties && !is_valid_sequence(*properties, text, schema_kind.prefix, property_kind))
        issues.insert(SchemaProperties);
    const XmpProperty* value_types = find_field(fields, schema_kind, "valueType");
    if (value_types && !is_valid_sequence(*value_types, text, schema_kind.prefix, type_kind))
        issues.insert(SchemaValueTypes);

    // Known types are built per schema: the built-in keys, the PDF/A-2/3 structure types when
    // declared, and the types this schema defines; types from another schema do not count here.
    KnownKeys known(builtin_type_keys.begin(), builtin_type_keys.end());
    if (declares_part_2_or_3) known.insert(part_2_or_3_type_keys.begin(), part_2_or_3_type_keys.end());
    for (const XmlNode* type : items_of(value_types)) {
        // All type names are added before any property is checked, so a property may use a type
        // defined later in the same schema; even an invalid type item contributes its name.
        if (std::optional<std::string> name = field_value(item_fields(*type), type_kind, "type")) known.insert(xmp_type_key(*name));
    }
    for (const XmlNode* property : items_of(properties)) inspect_property_item(*property, text, known, issues);
    for (const XmlNode* type : items_of(value_types)) inspect_type_item(*type, text, known, issues);
}

std::vector<XmpProperty> schema_containers(const XmlNode& rdf_root, std::string_view text) {
    std::vector<XmpProperty> containers;
    // Every pdfaExtension:schemas property is kept whatever its form, so several containers are
    // each inspected and read.
    for (const XmpProperty& property : xmp_properties(rdf_root, text)) {
        if (property.namespace_uri() == xmp_namespace::pdfa_extension && property.local_name() == "schemas")
            containers.push_back(property);
    }
    return containers;
}

void add_type_definition(const XmlNode& type, std::string_view schema_namespace, ExtensionSchemaDefinitions& definitions) {
    const Fields fields = item_fields(type);
    const std::optional<std::string> name = field_value(fields, type_kind, "type");
    // A type without a "type" value is not recorded.
    if (!name) return;
    ExtensionTypeDefinition definition;
    // A missing namespaceURI is stored as an empty string.
    definition.field_namespace = field_value(fields, type_kind, "namespaceURI").value_or("");
    const XmpProperty* field_sequence = find_field(fields, type_kind, "field");
    // `fields` stays empty unless the field property is a Seq; a Seq with no usable items yields
    // an empty map rather than no map.
    if (field_sequence && field_sequence->array_kind() == XmpArrayKind::Seq) {
        definition.fields.emplace();
        for (const XmlNode* field : field_sequence->array_items()) {
            const Fields field_fields = item_fields(*field);
            const std::optional<std::string> field_name = field_value(field_fields, field_kind, "name");
            const std::optional<std::string> field_type = field_value(field_fields, field_kind, "valueType");
            // A field lacking a name or a value type is skipped, and a repeated field name keeps
            // the last value type.
            if (field_name && field_type) (*definition.fields)[*field_name] = xmp_type_key(*field_type);
        }
    }
    // Types are keyed by the enclosing schema's namespace, and a later definition of the same type
    // key replaces the earlier one.
    definitions.types[std::string(schema_namespace)][xmp_type_key(*name)] = std::move(definition);
}

// The extension schemas' own namespaces: their containers are described by PDF/A itself.
bool is_extension_schema_namespace(std::string_view namespace_uri) {
    return namespace_uri == xmp_namespace::pdfa_extension || namespace_uri == xmp_namespace::pdfa_schema ||
           namespace_uri == xmp_namespace::pdfa_property || namespace_uri == xmp_namespace::pdfa_type ||
           namespace_uri == xmp_namespace::pdfa_field;
}

// The top-level properties that only an extension schema can define, with their namespaces:
// those of other namespaces, and those of a predefined namespace that the predefined table lacks
// but a schema declares (a predefined property keeps its predefined type).
std::vector<std::pair<XmpProperty, std::string_view>> extension_candidates(const XmlNode& rdf_root, std::string_view text,
                                                                           const ExtensionSchemaDefinitions& definitions,
                                                                           bool declares_part_2_or_3) {
    std::vector<std::pair<XmpProperty, std::string_view>> candidates;
    for (const XmpProperty& property : xmp_properties(rdf_root, text)) {
        const std::optional<std::string_view> namespace_uri = property.namespace_uri();
        // Properties without a namespace, and those of the extension-schema namespaces themselves,
        // are never candidates.
        if (!namespace_uri || is_extension_schema_namespace(*namespace_uri)) continue;
        // In a predefined namespace a property is a candidate only when the predefined table lacks
        // it and some schema declares it.
        if (predefined_xmp2004_namespace(*namespace_uri, declares_part_2_or_3) &&
            (predefined_xmp2004_type(*namespace_uri, property.local_name(), declares_part_2_or_3) ||
             !definitions.declared_type(*namespace_uri, property.local_name())))
            continue;
        candidates.emplace_back(property, *namespace_uri);
    }
    return candidates;
}

}  // namespace

// The returned pointer points into `properties` and is valid only while this object lives
// unchanged.
const std::string* ExtensionSchemaDefinitions::declared_type(std::string_view namespace_uri, std::string_view name) const {
    const auto schema = properties.find(namespace_uri);
    if (schema == properties.end()) return nullptr;
    const auto declared = schema->second.find(name);
    return declared == schema->second.end() ? nullptr : &declared->second;
}

std::set<ExtensionSchemaIssue> inspect_extension_schemas(const XmlNode& rdf_root, std::string_view text, bool declares_part_2_or_3) {
    Issues issues;
    for (const XmpProperty& container : schema_containers(rdf_root, text)) {
        // A container that is not a Bag or uses another prefix raises Container, but its items are
        // still inspected.
        if (container.array_kind() != XmpArrayKind::Bag || container.prefix(text) != "pdfaExtension") issues.insert(Container);
        for (const XmlNode* schema : container.array_items()) inspect_schema_definition(*schema, text, declares_part_2_or_3, issues);
    }
    return issues;
}

ExtensionSchemaDefinitions extension_schema_property_definitions(const XmlNode& rdf_root, std::string_view text) {
    ExtensionSchemaDefinitions definitions;
    for (const XmpProperty& container : schema_containers(rdf_root, text)) {
        for (const XmlNode* schema : container.array_items()) {
            const Fields fields = item_fields(*schema);
            const std::optional<std::string> namespace_uri = field_value(fields, schema_kind, "namespaceURI");
            // A schema without a namespaceURI contributes neither property nor type definitions.
            if (!namespace_uri) continue;
            for (const XmlNode* property : items_of(find_field(fields, schema_kind, "property"))) {
                const Fields property_fields = item_fields(*property);
                const std::optional<std::string> name = field_value(property_fields, property_kind, "name");
                const std::optional<std::string> type = field_value(property_fields, property_kind, "valueType");
                // A property needs both a name and a value type; `try_emplace` keeps the first
                // declaration of a name within a namespace.
                if (name && type) definitions.properties[*namespace_uri].try_emplace(*name, *type);
            }
            for (const XmlNode* type : items_of(find_field(fields, schema_kind, "valueType")))
                add_type_definition(*type, *namespace_uri, definitions);
        }
    }
    return definitions;
}

std::set<std::string> inspect_undefined_extension_xmp_properties(const XmlNode& rdf_root, std::string_view text,
                                                                 const ExtensionSchemaDefinitions& definitions,
                                                                 bool declares_part_2_or_3) {
    std::set<std::string> undefined;
    for (const auto& [property, namespace_uri] : extension_candidates(rdf_root, text, definitions, declares_part_2_or_3)) {
        // Candidates from predefined namespaces are declared by construction, so only properties
        // of other namespaces can land here.
        if (!definitions.declared_type(namespace_uri, property.local_name()))
            undefined.insert(braced_xmp_name(namespace_uri, property.local_name()));
    }
    return undefined;
}

std::set<std::string> inspect_extension_xmp_value_types(const XmlNode& rdf_root, std::string_view text,
                                                        const ExtensionSchemaDefinitions& definitions,
                                                        bool declares_part_2_or_3) {
    std::set<std::string> mismatches;
    for (const auto& [property, namespace_uri] : extension_candidates(rdf_root, text, definitions, declares_part_2_or_3)) {
        const std::string name = braced_xmp_name(namespace_uri, property.local_name());
        const std::string* type = definitions.declared_type(namespace_uri, property.local_name());
        if (!type) {
            // An undeclared candidate is listed as a mismatch with its own note, since there is no
            // declared type to compare against.
            mismatches.insert(name + " (not declared by any schema)");
            continue;
        }
        const auto types = definitions.types.find(namespace_uri);
        // The namespace's type definitions are passed when any exist; otherwise null. A mismatch
        // entry names the declared type, for example "(Integer)".
        if (!value_type_matches(property, *type, types == definitions.types.end() ? nullptr : &types->second))
            mismatches.insert(name + " (" + *type + ")");
    }
    return mismatches;
}

}  // namespace zezav_ivoridovid
