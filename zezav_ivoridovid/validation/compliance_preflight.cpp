/*
 * Runs the cheap leading rule steps of the PDF/UA-1 or PDF/A path against the prepared document
 * facts and only the header part of the syntax scan. It answers false as soon as any step reports
 * a failure; every other profile passes.
 */
#include "zezav_ivoridovid/validation/compliance_preflight.hpp"

#include "zezav_ivoridovid/validation/pdfa_rule_path.hpp"
#include "zezav_ivoridovid/validation/pdfua_rule_path.hpp"
#include "zezav_ivoridovid/validation/run_rule_steps.hpp"

namespace zezav_ivoridovid {
namespace {

// Any failure of the cheap leading steps of the path decides non-compliance.
bool passes(std::span<const RuleStep> steps, ValidationProfile profile, const DocumentFacts& document,
            const SyntaxSummary& syntax) {
    // A fresh summary with only the syntax header copied in, so steps reading any other inspection
    // see default values.
    InspectionSummary inspections;
    inspections.syntax.header = syntax.header;
    Failures failures(profile);
    run_rule_steps(steps, RuleInputs{document, inspections, profile, std::nullopt}, true, failures);
    return failures.empty();
}

}  // namespace

bool passes_compliance_preflight(ValidationProfile profile, const DocumentFacts& document, const SyntaxSummary& syntax) {
    if (profile == ValidationProfile::PdfUa1) return passes(pdfua_preflight_steps(), profile, document, syntax);
    if (is_pdfa(profile)) {
        // A PDF/A document without parsed XMP is rejected before any step runs.
        if (!document.xmp) return false;
        return passes(pdfa_preflight_steps(), profile, document, syntax);
    }
    return true;
}

}  // namespace zezav_ivoridovid
