#include "zezav_ivoridovid/validation/compliance_preflight.hpp"

#include <vector>

#include "zezav_ivoridovid/metadata/identification_rules.hpp"
#include "zezav_ivoridovid/metadata/xmp_packet_rules.hpp"
#include "zezav_ivoridovid/metadata/xmp_schema_rules.hpp"
#include "zezav_ivoridovid/validation/declared_value_rules.hpp"
#include "zezav_ivoridovid/validation/document_level_rules.hpp"
#include "zezav_ivoridovid/validation/encryption_rule.hpp"

namespace zezav_ivoridovid {
namespace {

// The cheap rules of the PDF/A path, run as they are; any failure decides non-compliance.
bool pdfa_preflight(ValidationProfile profile, const PdfDocument& document, const HeaderSummary& header) {
    if (!document.xmp) return false;
    std::vector<ValidationFailure> failures;
    validate_encryption(document, failures);
    validate_header(profile, header, failures);
    validate_trailer_id(profile, header, document, failures);
    validate_linearized_trailer_id(profile, header, failures);
    validate_catalog(document, failures);
    validate_metadata_structure(document, failures);
    validate_metadata_filter(document, failures);
    validate_xmp_parse_rule(document, failures);
    validate_xmp_packet_rules(profile, document, failures);
    validate_xmp_schema_rules(profile, document, failures);
    validate_pdfa_identification_prefixes(profile, document, failures);
    validate_identification_schema(document, failures);
    require_single_declared_value(document, profile, failures);
    return failures.empty();
}

bool pdfua_preflight(const PdfDocument& document, const HeaderSummary& header) {
    std::vector<ValidationFailure> failures;
    validate_pdfua_identification_schema(document, failures);
    validate_pdfua_identification_part(document, failures);
    validate_pdfua_part_prefix(document, failures);
    validate_pdfua_amd_prefix(document, failures);
    validate_pdfua_corr_prefix(document, failures);
    validate_pdfua_header(header, failures);
    validate_pdfua_encryption(document, failures);
    validate_pdfua_metadata_structure(document, failures);
    validate_pdfua_metadata_title(document, failures);
    return failures.empty();
}

}  // namespace

bool passes_compliance_preflight(ValidationProfile profile, const PdfDocument& document, const SyntaxSummary& syntax) {
    if (profile == ValidationProfile::PdfUa1) return pdfua_preflight(document, syntax.header);
    if (is_pdfa(profile)) return pdfa_preflight(profile, document, syntax.header);
    return true;
}

}  // namespace zezav_ivoridovid
