/*
 * Routes prepared facts by profile: PDF/UA-1 is tested first and goes to its own path; a PDF/A
 * profile goes to the PDF/A path with its profile.
 */
#include "zezav_ivoridovid/validation/validate_document.hpp"

#include <utility>

#include "zezav_ivoridovid/report/finish_report.hpp"
#include "zezav_ivoridovid/validation/pdfa_rule_path.hpp"
#include "zezav_ivoridovid/validation/pdfua_rule_path.hpp"

namespace zezav_ivoridovid {

ValidationReport validate_document(DocumentFacts document, InspectionSummary inspections, ValidationProfile profile,
                                   bool stop_at_first_failure) {
    if (profile == ValidationProfile::PdfUa1)
        return validate_pdfua_path(std::move(document), inspections, stop_at_first_failure);
    if (is_pdfa(profile)) return validate_pdfa_path(std::move(document), inspections, profile, stop_at_first_failure);
    // The count still comes from implemented_check_count, and the failure list is empty, so no
    // rule runs for this profile.
    return finish_report(std::move(document), profile, {}, implemented_check_count(profile));
}

}  // namespace zezav_ivoridovid
