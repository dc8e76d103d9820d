#include "zezav_ivoridovid/metadata/xmp_schema_rules.hpp"

#include <array>
#include <cstdint>
#include <set>
#include <string>

namespace zezav_ivoridovid {
namespace {

struct IssueRule {
    const char* rule_id;
    const char* message;
};

// By extension-schema issue code, from 1.
constexpr std::array<IssueRule, 19> extension_issue_rules{{
    {"PDFA1B-XMP-EXTENSION-FIELDS-001", "an XMP extension-schema object contains a field not defined by PDF/A-1"},
    {"PDFA1B-XMP-EXTENSION-CONTAINER-001", "pdfaExtension:schemas must use the pdfaExtension prefix and an rdf:Bag"},
    {"PDFA1B-XMP-EXTENSION-SCHEMA-NAME-001", "an extension schema definition has an invalid pdfaSchema:schema field"},
    {"PDFA1B-XMP-EXTENSION-SCHEMA-NAMESPACE-001",
     "an extension schema definition has an invalid pdfaSchema:namespaceURI field"},
    {"PDFA1B-XMP-EXTENSION-SCHEMA-PREFIX-001", "an extension schema definition has an invalid pdfaSchema:prefix field"},
    {"PDFA1B-XMP-EXTENSION-SCHEMA-PROPERTIES-001", "an extension schema definition has an invalid property sequence"},
    {"PDFA1B-XMP-EXTENSION-SCHEMA-VALUE-TYPES-001", "an extension schema definition has an invalid value-type sequence"},
    {"PDFA1B-XMP-EXTENSION-PROPERTY-NAME-001", "an extension-schema property has an invalid pdfaProperty:name field"},
    {"PDFA1B-XMP-EXTENSION-PROPERTY-VALUE-TYPE-001", "an extension-schema property has an invalid or undefined value type"},
    {"PDFA1B-XMP-EXTENSION-PROPERTY-CATEGORY-001", "an extension-schema property has an invalid category"},
    {"PDFA1B-XMP-EXTENSION-PROPERTY-DESCRIPTION-001", "an extension-schema property has an invalid description"},
    {"PDFA1B-XMP-EXTENSION-VALUE-TYPE-NAME-001", "an extension-schema value type has an invalid pdfaType:type field"},
    {"PDFA1B-XMP-EXTENSION-VALUE-TYPE-NAMESPACE-001", "an extension-schema value type has an invalid namespace URI"},
    {"PDFA1B-XMP-EXTENSION-VALUE-TYPE-PREFIX-001", "an extension-schema value type has an invalid prefix field"},
    {"PDFA1B-XMP-EXTENSION-VALUE-TYPE-DESCRIPTION-001", "an extension-schema value type has an invalid description"},
    {"PDFA1B-XMP-EXTENSION-VALUE-TYPE-FIELDS-001", "an extension-schema value type has an invalid field sequence"},
    {"PDFA1B-XMP-EXTENSION-FIELD-NAME-001", "an extension-schema field has an invalid name"},
    {"PDFA1B-XMP-EXTENSION-FIELD-VALUE-TYPE-001", "an extension-schema field has an invalid or undefined value type"},
    {"PDFA1B-XMP-EXTENSION-FIELD-DESCRIPTION-001", "an extension-schema field has an invalid description"},
}};

void report(const PdfDocument& document, std::vector<ValidationFailure>& failures, const char* rule_id,
            std::string message) {
    failures.push_back({rule_id, std::move(message), document.metadata_id, FailureCategory::Metadata});
}

std::string joined(const std::set<std::string>& entries) {
    std::string list;
    for (const std::string& entry : entries) {
        if (!list.empty()) list += ", ";
        list += entry;
    }
    return list;
}

void report_listed(const PdfDocument& document, std::vector<ValidationFailure>& failures, const char* rule_id,
                   const char* message, const std::set<std::string>& entries) {
    if (!entries.empty()) report(document, failures, rule_id, message + joined(entries));
}

}  // namespace

void validate_xmp_schema_rules(ValidationProfile profile, const PdfDocument& document,
                               std::vector<ValidationFailure>& failures) {
    if (!document.xmp) return;
    const XmpMetadata& xmp = *document.xmp;
    report_listed(document, failures, "PDFA1B-XMP-PREDEFINED-PROPERTY-001",
                  "XMP uses undefined predefined-schema properties: ", xmp.undefined_predefined_properties);
    report_listed(document, failures, "PDFA1B-XMP-PREDEFINED-VALUE-TYPE-001",
                  "XMP predefined-schema properties use incompatible value shapes: ",
                  xmp.predefined_value_type_mismatches);
    report_listed(document, failures, "PDFA1B-XMP-EXTENSION-PROPERTY-DEFINITION-001",
                  "XMP extension properties are absent from the current extension schemas: ",
                  xmp.undefined_extension_properties);
    if (is_pdfa2_or_3(profile) &&
        (!xmp.undefined_extension_properties.empty() || !xmp.undefined_predefined_properties.empty()))
        report(document, failures, "PDFA1B-XMP-PROPERTY-DEFINITION-001",
               "XMP contains a property not defined by a predefined or declared extension schema");
    report_listed(document, failures, "PDFA1B-XMP-EXTENSION-PROPERTY-VALUE-SHAPE-001",
                  "XMP extension properties use incompatible declared value shapes: ",
                  xmp.extension_value_type_mismatches);
    for (const std::uint8_t code : xmp.extension_schema_issues) {
        if (code < 1 || code > extension_issue_rules.size()) continue;
        const IssueRule& rule = extension_issue_rules[code - 1];
        report(document, failures, rule.rule_id, rule.message);
    }
}

}  // namespace zezav_ivoridovid
