#pragma once

#include <cstdint>

namespace zezav_ivoridovid {

// A problem in the pdfaExtension:schemas containers or in the definitions they hold. Each has
// one rule in the extension-schema rows, which report in this order.
enum class ExtensionSchemaIssue : std::uint8_t {
    ForeignField,
    Container,
    SchemaName,
    SchemaNamespace,
    SchemaPrefix,
    SchemaProperties,
    SchemaValueTypes,
    PropertyName,
    PropertyValueType,
    PropertyCategory,
    PropertyDescription,
    TypeName,
    TypeNamespace,
    TypePrefix,
    TypeDescription,
    TypeFields,
    FieldName,
    FieldValueType,
    FieldDescription,
};

}  // namespace zezav_ivoridovid
