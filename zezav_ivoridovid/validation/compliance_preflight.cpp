#include "zezav_ivoridovid/validation/compliance_preflight.hpp"

#include <cstdint>

#include "zezav_ivoridovid/validation/declared_value_rules.hpp"
#include "zezav_ivoridovid/validation/xmp_integer.hpp"

namespace zezav_ivoridovid {
namespace {

// Identification prefix issue codes, by property.
constexpr std::uint8_t pdfaid_part_prefix = 4;
constexpr std::uint8_t pdfaid_conformance_prefix = 5;
constexpr std::uint8_t pdfaid_amd_prefix = 6;
constexpr std::uint8_t pdfaid_corr_prefix = 7;
constexpr std::uint8_t pdfuaid_part_prefix = 3;
constexpr std::uint8_t pdfuaid_amd_prefix = 4;
constexpr std::uint8_t pdfuaid_corr_prefix = 5;

constexpr std::int64_t encryption_p_accessibility_bit = 512;  // bit 10: extract for accessibility

bool metadata_structure_holds(const PdfDocument& document) {
    return document.metadata_present && document.metadata_is_stream && document.metadata_type_ok &&
           document.metadata_subtype_ok;
}

bool has_bytes(const std::optional<std::string>& id) { return id && !id->empty(); }

bool header_rules_pass(ValidationProfile profile, const HeaderSummary& header) {
    const bool header_ok = is_pdfa1(profile) ? header.header_valid : header.header_valid_pdfa2;
    return header_ok && header.binary_comment_valid && !header.data_after_eof;
}

bool trailer_id_rules_pass(ValidationProfile profile, const HeaderSummary& header, const PdfDocument& document) {
    if (!is_pdfa1(profile)) return has_bytes(header.linearized ? header.first_page_trailer_id : header.last_trailer_id);
    if (!header.linearized) return header.last_trailer_id || document.trailer_id;
    if (!header.first_page_trailer_has_id) return false;
    // In a linearized file the first-page and last trailer IDs must agree.
    return !header.last_trailer_id || header.first_page_trailer_id == header.last_trailer_id;
}

bool has_pdfa_prefix_issue(ValidationProfile profile, const XmpMetadata& xmp) {
    for (const std::uint8_t code : xmp.identification_prefix_issues) {
        const bool reported = code == pdfaid_part_prefix || code == pdfaid_conformance_prefix ||
                              code == pdfaid_amd_prefix || (code == pdfaid_corr_prefix && is_pdfa2_or_3(profile));
        if (reported) return true;
    }
    return false;
}

bool xmp_rules_pass(ValidationProfile profile, const XmpMetadata& xmp) {
    if (xmp.packet_header_has_bytes || xmp.packet_header_has_encoding) return false;
    if (is_pdfa2_or_3(profile) && !xmp.packet_is_utf8) return false;
    if (!xmp.has_pdfaid_properties) return false;
    if (!xmp.extension_schema_issues.empty() || !xmp.undefined_predefined_properties.empty() ||
        !xmp.predefined_value_type_mismatches.empty() || !xmp.undefined_extension_properties.empty() ||
        !xmp.extension_value_type_mismatches.empty())
        return false;
    if (has_pdfa_prefix_issue(profile, xmp)) return false;
    return declares_single_matching_part(xmp, profile) && declares_single_matching_conformance(xmp, profile);
}

bool pdfa_preflight(ValidationProfile profile, const PdfDocument& document, const HeaderSummary& header) {
    return header_rules_pass(profile, header) && trailer_id_rules_pass(profile, header, document) &&
           !document.encrypted && document.catalog_resolved && metadata_structure_holds(document) &&
           !document.metadata_has_filter && document.xmp && xmp_rules_pass(profile, *document.xmp);
}

bool pdfua_preflight(const PdfDocument& document, const HeaderSummary& header) {
    const auto& xmp = document.xmp;
    if (!xmp || !xmp->has_pdfuaid_properties || xmp->pdfuaid_parts.size() != 1) return false;
    if (xmp_integer_value(xmp->pdfuaid_parts.front()) != 1) return false;
    for (const std::uint8_t code : {pdfuaid_part_prefix, pdfuaid_amd_prefix, pdfuaid_corr_prefix})
        if (xmp->pdfua_identification_prefix_issues.contains(code)) return false;
    if (document.encrypted && !(document.encryption_p && (*document.encryption_p & encryption_p_accessibility_bit)))
        return false;
    return header.header_valid_pdfa2 && metadata_structure_holds(document) && xmp->has_title;
}

}  // namespace

bool passes_compliance_preflight(ValidationProfile profile, const PdfDocument& document, const SyntaxSummary& syntax) {
    if (profile == ValidationProfile::PdfUa1) return pdfua_preflight(document, syntax.header);
    if (is_pdfa(profile)) return pdfa_preflight(profile, document, syntax.header);
    return true;
}

}  // namespace zezav_ivoridovid
