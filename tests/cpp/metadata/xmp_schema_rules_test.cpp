/*
 * Checks validate_xmp_schema_rules, which turns the findings in an XmpMetadata into validation
 * failures against the metadata stream. schema_failures puts the findings and a fixed metadata
 * object id into a RuleRun's document, sets the profile and runs the rule. Because of that, each
 * expected failure is built by metadata_failure with that id and the Metadata category. Each
 * finding list becomes one failure whose message joins the entries with a comma and a space. Each
 * extension-schema issue code maps to its own rule id and message.
 */
#include "zezav_ivoridovid/metadata/xmp_schema_rules.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/support/rule_run.hpp"

namespace zezav_ivoridovid {
namespace {

using Issue = ExtensionSchemaIssue;

// Every expected failure must point at this object, so a failure attached to any other object
// fails the comparison.
constexpr PdfObjectId metadata_id{7, 0};

ValidationFailure metadata_failure(std::string rule_id, std::string message) {
    return {std::move(rule_id), std::move(message), metadata_id, FailureCategory::Metadata};
}

// A nullopt xmp stands for a document without a metadata packet, and the rule then reports
// nothing, as the first case shows.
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

// Set members come out sorted, not in insertion order. The predefined mismatches are inserted b
// first, but the message lists a first, and {urn:x}A precedes {urn:x}Rating because A sorts before
// R. Under PDF/A-1, an undefined predefined property gives one failure. Under the PDF/A-2 and
// PDF/A-3 profiles shown, an undefined property of either kind is followed by the general
// property_definition failure. Predefined value shapes are reported before extension ones.
TEST(XmpSchemaRules, ReportTheListsInTheirOrder) {
    XmpMetadata shapes;
    shapes.predefined_value_type_mismatches = {"{urn:x}b (date)", "{urn:x}a (not declared by any schema)"};
    shapes.extension_value_type_mismatches = {"{urn:p}c (not declared by any schema)"};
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
                           "XMP predefined-schema properties use incompatible value shapes: {urn:x}a (not declared by any schema), "
                           "{urn:x}b (date)"),
          metadata_failure("PDFA1B-XMP-EXTENSION-PROPERTY-VALUE-SHAPE-001",
                           "XMP extension properties use incompatible declared value shapes: {urn:p}c (not declared by any schema)")}},
    };
    // The vectors are compared element by element, so the order of the failures matters as much as
    // their content.
    for (const auto& c : cases) EXPECT_EQ(schema_failures(c.profile, c.xmp), c.expected) << c.name;
}

// Each issue alone must give exactly its row's failure. All the issues together, under a PDF/A-2
// profile, must give one failure each, in row order. expected is built in row order, so the test
// passes only while the rows are listed in the order the rule reports them. Rule ids and messages
// are the same under both profiles.
TEST(XmpSchemaRules, ReportEachIssueOnceInTheOrderOfTheIssues) {
    const struct {
        Issue issue;
        const char* rule_id;
        const char* message;
    } rows[] = {
        {Issue::ForeignField, "PDFA1B-XMP-EXTENSION-FIELDS-001", "an XMP extension-schema object contains a field not defined by PDF/A-1"},
        {Issue::Container, "PDFA1B-XMP-EXTENSION-CONTAINER-001", "pdfaExtension:schemas must use the pdfaExtension prefix and an rdf:Bag"},
        {Issue::SchemaName, "PDFA1B-XMP-EXTENSION-SCHEMA-NAME-001", "an extension schema definition has an invalid pdfaSchema:schema field"},
        {Issue::SchemaNamespace, "PDFA1B-XMP-EXTENSION-SCHEMA-NAMESPACE-001",
         "an extension schema definition has an invalid pdfaSchema:namespaceURI field"},
        {Issue::SchemaPrefix, "PDFA1B-XMP-EXTENSION-SCHEMA-PREFIX-001", "an extension schema definition has an invalid pdfaSchema:prefix field"},
        {Issue::SchemaProperties, "PDFA1B-XMP-EXTENSION-SCHEMA-PROPERTIES-001", "an extension schema definition has an invalid property sequence"},
        {Issue::SchemaValueTypes, "PDFA1B-XMP-EXTENSION-SCHEMA-VALUE-TYPES-001", "an extension schema definition has an invalid value-type sequence"},
        {Issue::PropertyName, "PDFA1B-XMP-EXTENSION-PROPERTY-NAME-001", "an extension-schema property has an invalid pdfaProperty:name field"},
        {Issue::PropertyValueType, "PDFA1B-XMP-EXTENSION-PROPERTY-VALUE-TYPE-001", "an extension-schema property has an invalid or undefined value type"},
        {Issue::PropertyCategory, "PDFA1B-XMP-EXTENSION-PROPERTY-CATEGORY-001", "an extension-schema property has an invalid category"},
        {Issue::PropertyDescription, "PDFA1B-XMP-EXTENSION-PROPERTY-DESCRIPTION-001", "an extension-schema property has an invalid description"},
        {Issue::TypeName, "PDFA1B-XMP-EXTENSION-VALUE-TYPE-NAME-001", "an extension-schema value type has an invalid pdfaType:type field"},
        {Issue::TypeNamespace, "PDFA1B-XMP-EXTENSION-VALUE-TYPE-NAMESPACE-001", "an extension-schema value type has an invalid namespace URI"},
        {Issue::TypePrefix, "PDFA1B-XMP-EXTENSION-VALUE-TYPE-PREFIX-001", "an extension-schema value type has an invalid prefix field"},
        {Issue::TypeDescription, "PDFA1B-XMP-EXTENSION-VALUE-TYPE-DESCRIPTION-001", "an extension-schema value type has an invalid description"},
        {Issue::TypeFields, "PDFA1B-XMP-EXTENSION-VALUE-TYPE-FIELDS-001", "an extension-schema value type has an invalid field sequence"},
        {Issue::FieldName, "PDFA1B-XMP-EXTENSION-FIELD-NAME-001", "an extension-schema field has an invalid name"},
        {Issue::FieldValueType, "PDFA1B-XMP-EXTENSION-FIELD-VALUE-TYPE-001", "an extension-schema field has an invalid or undefined value type"},
        {Issue::FieldDescription, "PDFA1B-XMP-EXTENSION-FIELD-DESCRIPTION-001", "an extension-schema field has an invalid description"},
    };
    XmpMetadata all;
    std::vector<ValidationFailure> expected;
    for (const auto& row : rows) {
        XmpMetadata one;
        one.extension_schema_issues = {row.issue};
        EXPECT_EQ(schema_failures(ValidationProfile::PdfA1b, one),
                  std::vector<ValidationFailure>{metadata_failure(row.rule_id, row.message)})
            << int(row.issue);
        all.extension_schema_issues.insert(row.issue);
        expected.push_back(metadata_failure(row.rule_id, row.message));
    }
    EXPECT_EQ(schema_failures(ValidationProfile::PdfA2b, all), expected);
}

}  // namespace
}  // namespace zezav_ivoridovid
