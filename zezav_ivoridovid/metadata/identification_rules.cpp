#include "zezav_ivoridovid/metadata/identification_rules.hpp"

#include <array>
#include <cstdint>
#include <string>

#include "zezav_ivoridovid/report/quoting.hpp"
#include "zezav_ivoridovid/validation/xmp_integer.hpp"

namespace zezav_ivoridovid {
namespace {

using Failures = std::vector<ValidationFailure>;

void report(const PdfDocument& document, Failures& failures, const char* rule_id, std::string message) {
    failures.push_back({rule_id, std::move(message), document.metadata_id, FailureCategory::Metadata});
}

struct PrefixRule {
    std::uint8_t code;
    const char* rule_id;
    const char* property;
};

// Codes of the identification prefix issues, as the packet inspection records them.
constexpr std::array<PrefixRule, 4> pdfa_prefix_rules{{
    {4, "PDFA1B-ID-PART-PREFIX-001", "part"},
    {5, "PDFA1B-ID-CONFORMANCE-PREFIX-001", "conformance"},
    {6, "PDFA1B-ID-AMD-PREFIX-001", "amd"},
    {7, "PDFA1B-ID-CORR-PREFIX-001", "corr"},
}};
constexpr std::uint8_t pdfa_corr_prefix_code = 7;

void report_pdfua_prefix(const PdfDocument& document, Failures& failures, std::uint8_t code, const char* rule_id,
                         const char* property) {
    if (document.xmp && document.xmp->pdfua_identification_prefix_issues.contains(code))
        report(document, failures, rule_id,
               std::string("the PDF/UA identification ") + property +
                   " property uses a lexical prefix other than pdfuaid");
}

}  // namespace

void validate_pdfa_identification_prefixes(ValidationProfile profile, const PdfDocument& document, Failures& failures) {
    if (!document.xmp) return;
    for (const PrefixRule& rule : pdfa_prefix_rules) {
        // The corr property only exists from PDF/A-2 on.
        if (rule.code == pdfa_corr_prefix_code && !is_pdfa2_or_3(profile)) continue;
        if (document.xmp->identification_prefix_issues.contains(rule.code))
            report(document, failures, rule.rule_id,
                   std::string("the PDF/A identification ") + rule.property +
                       " property uses a lexical prefix other than pdfaid");
    }
}

void validate_identification_schema(const PdfDocument& document, Failures& failures) {
    if (!document.xmp || !document.xmp->has_pdfaid_properties)
        report(document, failures, "PDFA1B-ID-SCHEMA-001", "XMP does not contain the PDF/A Identification schema");
}

void validate_pdfua_identification_schema(const PdfDocument& document, Failures& failures) {
    if (!document.xmp || !document.xmp->has_pdfuaid_properties)
        report(document, failures, "PDFUA1-ID-SCHEMA-001", "XMP does not contain the PDF/UA Identification schema");
}

void validate_pdfua_identification_part(const PdfDocument& document, Failures& failures) {
    if (!document.xmp) {
        report(document, failures, "PDFUA1-ID-PART-001", "XMP has no pdfuaid:part declaration");
        return;
    }
    const auto& parts = document.xmp->pdfuaid_parts;
    if (parts.size() != 1 || xmp_integer_value(parts.front()) != 1)
        report(document, failures, "PDFUA1-ID-PART-001",
               "XMP declares PDF/UA part values " + quoted_list(parts) + ", expected exactly one value 1");
}

void validate_pdfua_part_prefix(const PdfDocument& document, Failures& failures) {
    report_pdfua_prefix(document, failures, 3, "PDFUA1-ID-PART-PREFIX-001", "part");
}

void validate_pdfua_amd_prefix(const PdfDocument& document, Failures& failures) {
    report_pdfua_prefix(document, failures, 4, "PDFUA1-ID-AMD-PREFIX-001", "amd");
}

void validate_pdfua_corr_prefix(const PdfDocument& document, Failures& failures) {
    report_pdfua_prefix(document, failures, 5, "PDFUA1-ID-CORR-PREFIX-001", "corr");
}

}  // namespace zezav_ivoridovid
