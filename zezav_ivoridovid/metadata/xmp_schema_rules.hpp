#pragma once

#include "zezav_ivoridovid/metadata/extension_schema_issue.hpp"
#include "zezav_ivoridovid/rules/rule_inputs.hpp"

// Properties outside the predefined and declared extension schemas, values of the wrong shape,
// and faulty extension-schema definitions. Each failure names the catalog's Metadata stream.
namespace zezav_ivoridovid {

namespace xmp_schema_rules {
using enum FailureCategory;
using namespace profile_sets;
inline constexpr Rule predefined_property{"PDFA1B-XMP-PREDEFINED-PROPERTY-001", Metadata, pdfa,
                                          "XMP uses undefined predefined-schema properties: {}"};
inline constexpr Rule predefined_value_type{"PDFA1B-XMP-PREDEFINED-VALUE-TYPE-001", Metadata, pdfa,
                                            "XMP predefined-schema properties use incompatible value shapes: {}"};
inline constexpr Rule extension_property_definition{
    "PDFA1B-XMP-EXTENSION-PROPERTY-DEFINITION-001", Metadata, pdfa,
    "XMP extension properties are absent from the current extension schemas: {}"};
inline constexpr Rule property_definition{"PDFA1B-XMP-PROPERTY-DEFINITION-001", Metadata, pdfa2_3,
                                          "XMP contains a property not defined by a predefined or declared extension schema"};
inline constexpr Rule extension_value_shape{"PDFA1B-XMP-EXTENSION-PROPERTY-VALUE-SHAPE-001", Metadata, pdfa,
                                            "XMP extension properties use incompatible declared value shapes: {}"};

// One rule per extension-schema issue.
inline constexpr Rule extension_fields{"PDFA1B-XMP-EXTENSION-FIELDS-001", Metadata, pdfa,
                                       "an XMP extension-schema object contains a field not defined by PDF/A-1"};
inline constexpr Rule extension_container{"PDFA1B-XMP-EXTENSION-CONTAINER-001", Metadata, pdfa,
                                          "pdfaExtension:schemas must use the pdfaExtension prefix and an rdf:Bag"};
inline constexpr Rule schema_name{"PDFA1B-XMP-EXTENSION-SCHEMA-NAME-001", Metadata, pdfa,
                                  "an extension schema definition has an invalid pdfaSchema:schema field"};
inline constexpr Rule schema_namespace{"PDFA1B-XMP-EXTENSION-SCHEMA-NAMESPACE-001", Metadata, pdfa,
                                       "an extension schema definition has an invalid pdfaSchema:namespaceURI field"};
inline constexpr Rule schema_prefix{"PDFA1B-XMP-EXTENSION-SCHEMA-PREFIX-001", Metadata, pdfa,
                                    "an extension schema definition has an invalid pdfaSchema:prefix field"};
inline constexpr Rule schema_properties{"PDFA1B-XMP-EXTENSION-SCHEMA-PROPERTIES-001", Metadata, pdfa,
                                        "an extension schema definition has an invalid property sequence"};
inline constexpr Rule schema_value_types{"PDFA1B-XMP-EXTENSION-SCHEMA-VALUE-TYPES-001", Metadata, pdfa,
                                         "an extension schema definition has an invalid value-type sequence"};
inline constexpr Rule property_name{"PDFA1B-XMP-EXTENSION-PROPERTY-NAME-001", Metadata, pdfa,
                                    "an extension-schema property has an invalid pdfaProperty:name field"};
inline constexpr Rule property_value_type{"PDFA1B-XMP-EXTENSION-PROPERTY-VALUE-TYPE-001", Metadata, pdfa,
                                          "an extension-schema property has an invalid or undefined value type"};
inline constexpr Rule property_category{"PDFA1B-XMP-EXTENSION-PROPERTY-CATEGORY-001", Metadata, pdfa,
                                        "an extension-schema property has an invalid category"};
inline constexpr Rule property_description{"PDFA1B-XMP-EXTENSION-PROPERTY-DESCRIPTION-001", Metadata, pdfa,
                                           "an extension-schema property has an invalid description"};
inline constexpr Rule type_name{"PDFA1B-XMP-EXTENSION-VALUE-TYPE-NAME-001", Metadata, pdfa,
                                "an extension-schema value type has an invalid pdfaType:type field"};
inline constexpr Rule type_namespace{"PDFA1B-XMP-EXTENSION-VALUE-TYPE-NAMESPACE-001", Metadata, pdfa,
                                     "an extension-schema value type has an invalid namespace URI"};
inline constexpr Rule type_prefix{"PDFA1B-XMP-EXTENSION-VALUE-TYPE-PREFIX-001", Metadata, pdfa,
                                  "an extension-schema value type has an invalid prefix field"};
inline constexpr Rule type_description{"PDFA1B-XMP-EXTENSION-VALUE-TYPE-DESCRIPTION-001", Metadata, pdfa,
                                       "an extension-schema value type has an invalid description"};
inline constexpr Rule type_fields{"PDFA1B-XMP-EXTENSION-VALUE-TYPE-FIELDS-001", Metadata, pdfa,
                                  "an extension-schema value type has an invalid field sequence"};
inline constexpr Rule field_name{"PDFA1B-XMP-EXTENSION-FIELD-NAME-001", Metadata, pdfa,
                                 "an extension-schema field has an invalid name"};
inline constexpr Rule field_value_type{"PDFA1B-XMP-EXTENSION-FIELD-VALUE-TYPE-001", Metadata, pdfa,
                                       "an extension-schema field has an invalid or undefined value type"};
inline constexpr Rule field_description{"PDFA1B-XMP-EXTENSION-FIELD-DESCRIPTION-001", Metadata, pdfa,
                                        "an extension-schema field has an invalid description"};

struct ExtensionIssueRule {
    ExtensionSchemaIssue issue;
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

inline constexpr const Rule* table[] = {
    &predefined_property, &predefined_value_type, &extension_property_definition, &property_definition,
    &extension_value_shape, &extension_fields, &extension_container, &schema_name, &schema_namespace,
    &schema_prefix, &schema_properties, &schema_value_types, &property_name, &property_value_type,
    &property_category, &property_description, &type_name, &type_namespace, &type_prefix, &type_description,
    &type_fields, &field_name, &field_value_type, &field_description,
};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace xmp_schema_rules

// Runs only when the packet parsed.
void validate_xmp_schema_rules(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
