#include "zezav_ivoridovid/metadata/xmp_schema_rules.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/support/rule_run.hpp"

namespace zezav_ivoridovid {
namespace {

constexpr PdfObjectId metadata_id{7, 0};

ValidationFailure metadata_failure(std::string rule_id, std::string message) {
    return {std::move(rule_id), std::move(message), metadata_id, FailureCategory::Metadata};
}

std::vector<ValidationFailure> schema_failures(ValidationProfile profile, std::optional<XmpMetadata> xmp) {
    RuleRun run;
    run.document.metadata_id = metadata_id;
    run.document.xmp = std::move(xmp);
    run.profile = profile;
    return run(validate_xmp_schema_rules);
}

XmpMetadata with_undefined(std::set<std::string> predefined, std::set<std::string> extension) {
    XmpMetadata xmp;
    xmp.undefined_predefined_properties = std::move(predefined);
    xmp.undefined_extension_properties = std::move(extension);
    return xmp;
}

const ValidationFailure property_definition = metadata_failure(
    "PDFA1B-XMP-PROPERTY-DEFINITION-001", "XMP contains a property not defined by a predefined or declared extension schema");

TEST(XmpSchemaRules, ReportTheListsInTheirOrder) {
    XmpMetadata shapes;
    shapes.predefined_value_type_mismatches = {"{urn:x}b (date)", "{urn:x}a (undefined)"};
    shapes.extension_value_type_mismatches = {"{urn:p}c (undefined)"};
    const struct {
        const char* name;
        ValidationProfile profile;
        std::optional<XmpMetadata> xmp;
        std::vector<ValidationFailure> expected;
    } cases[] = {
        {"no packet", ValidationProfile::PdfA2b, std::nullopt, {}},
        {"clean packet", ValidationProfile::PdfA2b, XmpMetadata{}, {}},
        {"undefined predefined under PDF/A-1", ValidationProfile::PdfA1b, with_undefined({"{urn:x}Rating", "{urn:x}A"}, {}),
         {metadata_failure("PDFA1B-XMP-PREDEFINED-PROPERTY-001",
                           "XMP uses undefined predefined-schema properties: {urn:x}A, {urn:x}Rating")}},
        {"undefined predefined under PDF/A-2", ValidationProfile::PdfA2u, with_undefined({"{urn:x}A"}, {}),
         {metadata_failure("PDFA1B-XMP-PREDEFINED-PROPERTY-001", "XMP uses undefined predefined-schema properties: {urn:x}A"),
          property_definition}},
        {"undefined extension under PDF/A-3", ValidationProfile::PdfA3a, with_undefined({}, {"{urn:p}c"}),
         {metadata_failure("PDFA1B-XMP-EXTENSION-PROPERTY-DEFINITION-001",
                           "XMP extension properties are absent from the current extension schemas: {urn:p}c"),
          property_definition}},
        {"value shapes", ValidationProfile::PdfA1a, shapes,
         {metadata_failure("PDFA1B-XMP-PREDEFINED-VALUE-TYPE-001",
                           "XMP predefined-schema properties use incompatible value shapes: {urn:x}a (undefined), "
                           "{urn:x}b (date)"),
          metadata_failure("PDFA1B-XMP-EXTENSION-PROPERTY-VALUE-SHAPE-001",
                           "XMP extension properties use incompatible declared value shapes: {urn:p}c (undefined)")}},
    };
    for (const auto& c : cases) EXPECT_EQ(schema_failures(c.profile, c.xmp), c.expected) << c.name;
}

TEST(XmpSchemaRules, ReportEachIssueCodeOnceInAscendingOrder) {
    const struct {
        std::uint8_t code;
        const char* rule_id;
        const char* message;
    } rows[] = {
        {1, "PDFA1B-XMP-EXTENSION-FIELDS-001", "an XMP extension-schema object contains a field not defined by PDF/A-1"},
        {2, "PDFA1B-XMP-EXTENSION-CONTAINER-001", "pdfaExtension:schemas must use the pdfaExtension prefix and an rdf:Bag"},
        {3, "PDFA1B-XMP-EXTENSION-SCHEMA-NAME-001", "an extension schema definition has an invalid pdfaSchema:schema field"},
        {4, "PDFA1B-XMP-EXTENSION-SCHEMA-NAMESPACE-001",
         "an extension schema definition has an invalid pdfaSchema:namespaceURI field"},
        {5, "PDFA1B-XMP-EXTENSION-SCHEMA-PREFIX-001", "an extension schema definition has an invalid pdfaSchema:prefix field"},
        {6, "PDFA1B-XMP-EXTENSION-SCHEMA-PROPERTIES-001", "an extension schema definition has an invalid property sequence"},
        {7, "PDFA1B-XMP-EXTENSION-SCHEMA-VALUE-TYPES-001", "an extension schema definition has an invalid value-type sequence"},
        {8, "PDFA1B-XMP-EXTENSION-PROPERTY-NAME-001", "an extension-schema property has an invalid pdfaProperty:name field"},
        {9, "PDFA1B-XMP-EXTENSION-PROPERTY-VALUE-TYPE-001", "an extension-schema property has an invalid or undefined value type"},
        {10, "PDFA1B-XMP-EXTENSION-PROPERTY-CATEGORY-001", "an extension-schema property has an invalid category"},
        {11, "PDFA1B-XMP-EXTENSION-PROPERTY-DESCRIPTION-001", "an extension-schema property has an invalid description"},
        {12, "PDFA1B-XMP-EXTENSION-VALUE-TYPE-NAME-001", "an extension-schema value type has an invalid pdfaType:type field"},
        {13, "PDFA1B-XMP-EXTENSION-VALUE-TYPE-NAMESPACE-001", "an extension-schema value type has an invalid namespace URI"},
        {14, "PDFA1B-XMP-EXTENSION-VALUE-TYPE-PREFIX-001", "an extension-schema value type has an invalid prefix field"},
        {15, "PDFA1B-XMP-EXTENSION-VALUE-TYPE-DESCRIPTION-001", "an extension-schema value type has an invalid description"},
        {16, "PDFA1B-XMP-EXTENSION-VALUE-TYPE-FIELDS-001", "an extension-schema value type has an invalid field sequence"},
        {17, "PDFA1B-XMP-EXTENSION-FIELD-NAME-001", "an extension-schema field has an invalid name"},
        {18, "PDFA1B-XMP-EXTENSION-FIELD-VALUE-TYPE-001", "an extension-schema field has an invalid or undefined value type"},
        {19, "PDFA1B-XMP-EXTENSION-FIELD-DESCRIPTION-001", "an extension-schema field has an invalid description"},
    };
    XmpMetadata all;
    std::vector<ValidationFailure> expected;
    for (const auto& row : rows) {
        XmpMetadata one;
        one.extension_schema_issues = {row.code};
        EXPECT_EQ(schema_failures(ValidationProfile::PdfA1b, one),
                  std::vector<ValidationFailure>{metadata_failure(row.rule_id, row.message)})
            << int(row.code);
        all.extension_schema_issues.insert(row.code);
        expected.push_back(metadata_failure(row.rule_id, row.message));
    }
    all.extension_schema_issues.insert(0);
    all.extension_schema_issues.insert(20);
    EXPECT_EQ(schema_failures(ValidationProfile::PdfA2b, all), expected);
}

}  // namespace
}  // namespace zezav_ivoridovid
