#include "zezav_ivoridovid/validation/compliance_preflight.hpp"

#include "zezav_ivoridovid/metadata/identification_rules.hpp"
#include "zezav_ivoridovid/metadata/xmp_packet_rules.hpp"
#include "zezav_ivoridovid/metadata/xmp_schema_rules.hpp"
#include "zezav_ivoridovid/validation/declared_value_rules.hpp"
#include "zezav_ivoridovid/validation/document_level_rules.hpp"
#include "zezav_ivoridovid/validation/run_rule_steps.hpp"

namespace zezav_ivoridovid {
namespace {

// The cheap rules of each path, run as they are; any failure decides non-compliance. They read
// the document facts and the header of the syntax scan only.
constexpr RuleStep pdfa_preflight_steps[] = {
    {validate_encryption},
    {validate_header},
    {validate_trailer_id},
    {validate_linearized_trailer_id},
    {validate_catalog},
    {validate_metadata_structure},
    {validate_metadata_filter},
    {validate_xmp_parse_rule},
    {validate_xmp_packet_rules},
    {validate_xmp_schema_rules},
    {validate_pdfa_identification_prefixes},
    {validate_identification_schema},
    {require_single_declared_value},
};

constexpr RuleStep pdfua_preflight_steps[] = {
    {validate_pdfua_identification_schema},
    {validate_pdfua_identification_part},
    {validate_pdfua_part_prefix},
    {validate_pdfua_amd_prefix},
    {validate_pdfua_corr_prefix},
    {validate_pdfua_header},
    {validate_pdfua_encryption},
    {validate_pdfua_metadata_structure},
    {validate_pdfua_metadata_title},
};

bool passes(std::span<const RuleStep> steps, ValidationProfile profile, const DocumentFacts& document,
            const SyntaxSummary& syntax) {
    InspectionSummary inspections;
    inspections.syntax.header = syntax.header;
    Failures failures(profile);
    run_rule_steps(steps, RuleInputs{document, inspections, profile, std::nullopt}, true, failures);
    return failures.empty();
}

}  // namespace

bool passes_compliance_preflight(ValidationProfile profile, const DocumentFacts& document, const SyntaxSummary& syntax) {
    if (profile == ValidationProfile::PdfUa1) return passes(pdfua_preflight_steps, profile, document, syntax);
    if (is_pdfa(profile)) {
        if (!document.xmp) return false;
        return passes(pdfa_preflight_steps, profile, document, syntax);
    }
    return true;
}

}  // namespace zezav_ivoridovid
