/*
 * Appends a fixed PDF/A-1b encryption failure, with no object id, when a PdfDocument is marked
 * encrypted; it writes to a plain failure vector rather than to Failures.
 */
#include "zezav_ivoridovid/validation/encryption_rule.hpp"

#include "zezav_ivoridovid/validation/aggregation.hpp"

namespace zezav_ivoridovid {

void validate_encryption(const PdfDocument& document, std::vector<ValidationFailure>& failures) {
    if (document.encrypted)
        failures.push_back(failure("PDFA1B-ENCRYPTION-001", "PDF/A-1b does not permit encryption", std::nullopt,
                                   FailureCategory::Conformance));
}

}  // namespace zezav_ivoridovid
