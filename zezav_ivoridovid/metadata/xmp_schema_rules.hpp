/*
 * Declares the XMP schema checks as constant `Rule` values, all in the Metadata category.
 * `validate_xmp_schema_rules` reports the first five from sets of findings on the parsed packet,
 * filling the "{}" in their messages with the joined entries. It reports the nineteen
 * extension-schema rules through `extension_issue_rules`, whose rows must line up one to one with
 * the `ExtensionSchemaIssue` values. `table` gathers all twenty-four rules for `area`.
 */
#pragma once

#include "zezav_ivoridovid/metadata/extension_schema_issue.hpp"
#include "zezav_ivoridovid/rules/rule_inputs.hpp"

// Properties outside the predefined and declared extension schemas, values of the wrong shape,
// and faulty extension-schema definitions. Each failure names the catalog's Metadata stream.
namespace zezav_ivoridovid {

namespace xmp_schema_rules {
using enum FailureCategory;
using namespace profile_sets;
// Shared by every extension-schema rule from `extension_fields` onward; the first five rules each
// carry their own clause string.
inline constexpr std::string_view extension_clause = "ISO 19005-1 6.7.8; ISO 19005-2 6.6.2.3.3; ISO 19005-3 6.6.2.3.3";
// Reported when `undefined_predefined_properties` is non-empty; the "{}" receives the entries in
// sorted order, joined by ", ", so two misspelt names appear in one message.
inline constexpr Rule predefined_property{
    "PDFA1B-XMP-PREDEFINED-PROPERTY-001", Metadata, pdfa, "XMP uses undefined predefined-schema properties: {}", {},
    "ISO 19005-1 6.7.2; ISO 19005-2 6.6.2.3.1; ISO 19005-3 6.6.2.3.1",
    "Properties written in the namespace of a predefined XMP schema (Dublin Core, XMP basic, Adobe PDF and the others "
    "the XMP format defines) must be properties that schema defines; a misspelt or invented name is not one of them "
    "and nothing says what it means. Correct the property name, or move a property of your own into a namespace of "
    "your own and declare it in an extension schema."};
// Fed by `predefined_value_type_mismatches` and filled the same way as `predefined_property`; it
// is reported second, right after it.
inline constexpr Rule predefined_value_type{
    "PDFA1B-XMP-PREDEFINED-VALUE-TYPE-001", Metadata, pdfa,
    "XMP predefined-schema properties use incompatible value shapes: {}", {},
    "ISO 19005-1 6.7.2; ISO 19005-2 6.6.2.3.1; ISO 19005-3 6.6.2.3.1",
    "Each property of a predefined XMP schema has a fixed value type, for example a date for xmp:CreateDate, an "
    "ordered list (rdf:Seq) for dc:creator or a language alternative (rdf:Alt) for dc:title. A value of another shape "
    "cannot be read as intended; write the value in the form the schema gives, which XMP libraries do by themselves."};
// Fed by `undefined_extension_properties`; a non-empty set also triggers `property_definition`, so
// one undefined extension property is reported by both rules.
inline constexpr Rule extension_property_definition{
    "PDFA1B-XMP-EXTENSION-PROPERTY-DEFINITION-001", Metadata, pdfa,
    "XMP extension properties are absent from the current extension schemas: {}", {},
    "ISO 19005-1 6.7.8; ISO 19005-2 6.6.2.3.1; ISO 19005-3 6.6.2.3.1",
    "A property outside the predefined XMP schemas may only be used when the file's own metadata describes it in a "
    "PDF/A extension schema (pdfaExtension:schemas), so that a future reader can learn what it means. Add a "
    "description of the property to the extension schemas, or remove the property."};
// Uses the `pdfa2_3` profile set rather than `pdfa`, and its message has no "{}". It is reported
// once, with no entries, when either undefined-property set is non-empty, whichever of the two
// holds the names.
inline constexpr Rule property_definition{
    "PDFA1B-XMP-PROPERTY-DEFINITION-001", Metadata, pdfa2_3,
    "XMP contains a property not defined by a predefined or declared extension schema", {},
    "ISO 19005-2 6.6.2.3.1; ISO 19005-3 6.6.2.3.1",
    "Every XMP property must come from a predefined schema or from an extension schema that the file declares in "
    "pdfaExtension:schemas; otherwise nothing tells a future reader what it means. Declare the property in an "
    "extension schema, or remove it. Producers that add private metadata usually have an option to describe it."};
// Fed by `extension_value_type_mismatches`; it is the last rule reported from a list, and the
// extension-issue rules follow it.
inline constexpr Rule extension_value_shape{
    "PDFA1B-XMP-EXTENSION-PROPERTY-VALUE-SHAPE-001", Metadata, pdfa,
    "XMP extension properties use incompatible declared value shapes: {}", {},
    "ISO 19005-1 6.7.8; ISO 19005-2 6.6.2.3.1; ISO 19005-3 6.6.2.3.1",
    "A property declared in an extension schema must hold a value of the type the declaration gives, for example a "
    "single text for Text or a list for seq Text. Write the value in the declared form, or correct the declaration's "
    "pdfaProperty:valueType."};
// One rule per extension-schema issue.
inline constexpr Rule extension_fields{
    "PDFA1B-XMP-EXTENSION-FIELDS-001", Metadata, pdfa,
    "an XMP extension-schema object contains a field not defined by PDF/A-1", {}, extension_clause,
    "The descriptions inside pdfaExtension:schemas (schemas, properties, value types and fields) may only use the "
    "fields the PDF/A extension schema format defines, such as pdfaSchema:schema or pdfaProperty:name. Remove any "
    "other field, or move it out of the extension schema description."};
// Row 1 of `extension_issue_rules`, so `ExtensionSchemaIssue::Container` must equal 1;
// `extension_fields` above takes row 0 for `ForeignField`. The static_assert in the source rejects
// any other numbering, so a new issue needs a row at its own index.
inline constexpr Rule extension_container{
    "PDFA1B-XMP-EXTENSION-CONTAINER-001", Metadata, pdfa,
    "pdfaExtension:schemas must use the pdfaExtension prefix and an rdf:Bag", {}, extension_clause,
    "Extension schemas must be listed in the property pdfaExtension:schemas, written with that prefix and holding an "
    "unordered list (rdf:Bag) of schema descriptions. Otherwise readers do not find the descriptions; write the "
    "container in exactly this form."};
// Row 2, for `SchemaName`. Like every rule from here on, its message has no "{}": it is reported
// unchanged, at most once, when the issue set contains its issue.
inline constexpr Rule schema_name{
    "PDFA1B-XMP-EXTENSION-SCHEMA-NAME-001", Metadata, pdfa,
    "an extension schema definition has an invalid pdfaSchema:schema field", {}, extension_clause,
    "Each extension schema description must have a pdfaSchema:schema field, a text naming the schema for people. Add "
    "the missing name, or correct a field given in another form."};
// Row 3, so `ExtensionSchemaIssue::SchemaNamespace` must equal 3; reported right after
// `schema_name` when both issues are present.
inline constexpr Rule schema_namespace{
    "PDFA1B-XMP-EXTENSION-SCHEMA-NAMESPACE-001", Metadata, pdfa,
    "an extension schema definition has an invalid pdfaSchema:namespaceURI field", {}, extension_clause,
    "Each extension schema description must have a pdfaSchema:namespaceURI field, a URI giving the namespace of the "
    "properties it describes, which ties them to this description. Add or correct the namespace URI."};
// Row 4, for `SchemaPrefix`; together with rows 2 and 3, it covers the three text fields of a
// schema description.
inline constexpr Rule schema_prefix{
    "PDFA1B-XMP-EXTENSION-SCHEMA-PREFIX-001", Metadata, pdfa,
    "an extension schema definition has an invalid pdfaSchema:prefix field", {}, extension_clause,
    "Each extension schema description must have a pdfaSchema:prefix field, the preferred prefix of its namespace as "
    "a text. Add or correct the prefix; it should be the prefix the properties are written with."};
// Row 5, for `SchemaProperties`; it is raised only for the form of the property list, not for
// faults inside the listed properties, which have rows 7 to 10.
inline constexpr Rule schema_properties{
    "PDFA1B-XMP-EXTENSION-SCHEMA-PROPERTIES-001", Metadata, pdfa,
    "an extension schema definition has an invalid property sequence", {}, extension_clause,
    "The pdfaSchema:property field of an extension schema description, where present, must be an ordered list "
    "(rdf:Seq) of property descriptions. Write the properties in that form."};
// Row 6, for `SchemaValueTypes`; faults inside the listed value types have their own rows, 11 to
// 15.
inline constexpr Rule schema_value_types{
    "PDFA1B-XMP-EXTENSION-SCHEMA-VALUE-TYPES-001", Metadata, pdfa,
    "an extension schema definition has an invalid value-type sequence", {}, extension_clause,
    "The pdfaSchema:valueType field of an extension schema description, where present, must be an ordered list "
    "(rdf:Seq) of value type descriptions. Write the value types in that form."};
// Row 7, the first of the four property-description rows, for `PropertyName`.
inline constexpr Rule property_name{
    "PDFA1B-XMP-EXTENSION-PROPERTY-NAME-001", Metadata, pdfa,
    "an extension-schema property has an invalid pdfaProperty:name field", {}, extension_clause,
    "Each property description in an extension schema must have a pdfaProperty:name field, a text holding the "
    "property's name without prefix. Add or correct the name so that it matches the property as used."};
// Row 8, for `PropertyValueType`; one rule covers both a malformed and an undeclared type name, so
// the message cannot say which one it was.
inline constexpr Rule property_value_type{
    "PDFA1B-XMP-EXTENSION-PROPERTY-VALUE-TYPE-001", Metadata, pdfa,
    "an extension-schema property has an invalid or undefined value type", {}, extension_clause,
    "Each property description in an extension schema must have a pdfaProperty:valueType field naming a type the XMP "
    "format defines (Text, Integer, Date, seq Text and so on) or one described in the extension schemas' value types. "
    "Correct the type name, or describe the type."};
// Row 9, for `PropertyCategory`.
inline constexpr Rule property_category{
    "PDFA1B-XMP-EXTENSION-PROPERTY-CATEGORY-001", Metadata, pdfa,
    "an extension-schema property has an invalid category", {}, extension_clause,
    "Each property description in an extension schema must have a pdfaProperty:category field with the value internal "
    "or external, telling whether the value is computed by the producer or entered by a person. Add the field with "
    "one of these two values."};
// Row 10, for `PropertyDescription`, the last of the property-description rows.
inline constexpr Rule property_description{
    "PDFA1B-XMP-EXTENSION-PROPERTY-DESCRIPTION-001", Metadata, pdfa,
    "an extension-schema property has an invalid description", {}, extension_clause,
    "Each property description in an extension schema must have a pdfaProperty:description field, a text saying what "
    "the property means. Add the description."};
// Row 11, the first of the five value-type rows, for `TypeName`.
inline constexpr Rule type_name{
    "PDFA1B-XMP-EXTENSION-VALUE-TYPE-NAME-001", Metadata, pdfa,
    "an extension-schema value type has an invalid pdfaType:type field", {}, extension_clause,
    "Each value type description in an extension schema must have a pdfaType:type field, a text giving the type's "
    "name as properties refer to it. Add or correct the name."};
// Row 12, for `TypeNamespace`.
inline constexpr Rule type_namespace{
    "PDFA1B-XMP-EXTENSION-VALUE-TYPE-NAMESPACE-001", Metadata, pdfa,
    "an extension-schema value type has an invalid namespace URI", {}, extension_clause,
    "Each value type description in an extension schema must have a pdfaType:namespaceURI field, a URI giving the "
    "namespace of the type's fields. Add or correct the namespace URI."};
// Row 13, for `TypePrefix`.
inline constexpr Rule type_prefix{
    "PDFA1B-XMP-EXTENSION-VALUE-TYPE-PREFIX-001", Metadata, pdfa,
    "an extension-schema value type has an invalid prefix field", {}, extension_clause,
    "Each value type description in an extension schema must have a pdfaType:prefix field, the preferred prefix of "
    "the type's namespace as a text. Add or correct the prefix."};
// Row 14, for `TypeDescription`.
inline constexpr Rule type_description{
    "PDFA1B-XMP-EXTENSION-VALUE-TYPE-DESCRIPTION-001", Metadata, pdfa,
    "an extension-schema value type has an invalid description", {}, extension_clause,
    "Each value type description in an extension schema must have a pdfaType:description field, a text saying what "
    "the type holds. Add the description."};
// Row 15, for `TypeFields`; it concerns only the form of the field list, while faults inside the
// listed fields use rows 16 to 18.
inline constexpr Rule type_fields{
    "PDFA1B-XMP-EXTENSION-VALUE-TYPE-FIELDS-001", Metadata, pdfa,
    "an extension-schema value type has an invalid field sequence", {}, extension_clause,
    "The pdfaType:field field of a value type description, where present, must be an ordered list (rdf:Seq) of field "
    "descriptions. Write the fields in that form."};
// Row 16, the first field-description row, for `FieldName`.
inline constexpr Rule field_name{
    "PDFA1B-XMP-EXTENSION-FIELD-NAME-001", Metadata, pdfa, "an extension-schema field has an invalid name", {},
    extension_clause,
    "Each field description of an extension value type must have a pdfaField:name field, a text holding the field's "
    "name. Add or correct the name."};
// Row 17, for `FieldValueType`; like `property_value_type`, it covers both a malformed and an
// undeclared type name.
inline constexpr Rule field_value_type{
    "PDFA1B-XMP-EXTENSION-FIELD-VALUE-TYPE-001", Metadata, pdfa,
    "an extension-schema field has an invalid or undefined value type", {}, extension_clause,
    "Each field description of an extension value type must have a pdfaField:valueType field naming a type the XMP "
    "format defines or one described in the extension schemas. Correct the type name, or describe the type."};
// Row 18 and the last row: `FieldDescription` must equal 18 and the table must hold exactly 19
// rows, or the static_assert fails.
inline constexpr Rule field_description{
    "PDFA1B-XMP-EXTENSION-FIELD-DESCRIPTION-001", Metadata, pdfa,
    "an extension-schema field has an invalid description", {}, extension_clause,
    "Each field description of an extension value type must have a pdfaField:description field, a text saying what "
    "the field holds. Add the description."};
// Pairs an issue with the rule that reports it. The rules pointed to are inline constexpr objects
// with static storage, so the pointers stay valid for the whole program.
struct ExtensionIssueRule {
    // Must equal the row's own index in `extension_issue_rules`.
    ExtensionSchemaIssue issue;
    // Dereferenced without a check when the issue is present, so every row needs a rule.
    const Rule* rule;
};

// The rule of each extension-schema issue, in the order of the issues.
inline constexpr ExtensionIssueRule extension_issue_rules[] = {
    {ExtensionSchemaIssue::ForeignField, &extension_fields},
    {ExtensionSchemaIssue::Container, &extension_container},
    {ExtensionSchemaIssue::SchemaName, &schema_name},
    {ExtensionSchemaIssue::SchemaNamespace, &schema_namespace},
    {ExtensionSchemaIssue::SchemaPrefix, &schema_prefix},
    {ExtensionSchemaIssue::SchemaProperties, &schema_properties},
    {ExtensionSchemaIssue::SchemaValueTypes, &schema_value_types},
    {ExtensionSchemaIssue::PropertyName, &property_name},
    {ExtensionSchemaIssue::PropertyValueType, &property_value_type},
    {ExtensionSchemaIssue::PropertyCategory, &property_category},
    {ExtensionSchemaIssue::PropertyDescription, &property_description},
    {ExtensionSchemaIssue::TypeName, &type_name},
    {ExtensionSchemaIssue::TypeNamespace, &type_namespace},
    {ExtensionSchemaIssue::TypePrefix, &type_prefix},
    {ExtensionSchemaIssue::TypeDescription, &type_description},
    {ExtensionSchemaIssue::TypeFields, &type_fields},
    {ExtensionSchemaIssue::FieldName, &field_name},
    {ExtensionSchemaIssue::FieldValueType, &field_value_type},
    {ExtensionSchemaIssue::FieldDescription, &field_description},
};

// All twenty-four rules declared here, in the order they are reported: the five list-fed rules,
// then the extension-issue rules in row order. A rule left out of this list is not part of `area`.
inline constexpr const Rule* table[] = {
    &predefined_property, &predefined_value_type, &extension_property_definition, &property_definition,
    &extension_value_shape, &extension_fields, &extension_container, &schema_name, &schema_namespace,
    &schema_prefix, &schema_properties, &schema_value_types, &property_name, &property_value_type,
    &property_category, &property_description, &type_name, &type_namespace, &type_prefix, &type_description,
    &type_fields, &field_name, &field_value_type, &field_description,
};
// `__FILE__` gives this header's own path, not the path of the file that includes it.
inline constexpr RuleArea area{__FILE__, table};
}  // namespace xmp_schema_rules

// Runs only when the packet parsed.
void validate_xmp_schema_rules(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
