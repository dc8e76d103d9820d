/*
 * Decides whether embedded bytes are PDF/A by testing the header, then calling the validation
 * function passed in. Copies of a check share one byte budget through the shared pointer, and each
 * nested check it hands on counts one level deeper. It returns false when there is no function,
 * when the depth has reached max_nesting, or when the budget cannot cover another attempt.
 */
#include "zezav_ivoridovid/document_features/embedded_pdf_check.hpp"

namespace zezav_ivoridovid {

EmbeddedPdfCheck::EmbeddedPdfCheck(Validate validate, const SafetyLimits& limits)
    : validate_(validate), limits_(limits), budget_(std::make_shared<Budget>(Budget{limits.max_input_size})) {}

EmbeddedPdfCheck EmbeddedPdfCheck::without_validation() { return EmbeddedPdfCheck(nullptr, SafetyLimits{}); }

bool EmbeddedPdfCheck::is_pdfa_1_or_2(std::string_view bytes) const {
    return bytes.starts_with("%PDF-") && validates_as(bytes, {ValidationProfile::PdfA1b, ValidationProfile::PdfA2b});
}

bool EmbeddedPdfCheck::is_pdfa4(std::string_view bytes) const {
    return bytes.starts_with("%PDF-2.") && validates_as(bytes, {ValidationProfile::PdfA4});
}

bool EmbeddedPdfCheck::validates_as(std::string_view bytes, std::initializer_list<ValidationProfile> profiles) const {
    if (!validate_ || nesting_ >= max_nesting) return false;
    EmbeddedPdfCheck nested = *this;
    ++nested.nesting_;
    for (const ValidationProfile profile : profiles) {
        // Each profile tried charges the full length. For example, 1000 bytes tried as PdfA1b and
        // then as PdfA2b cost 2000.
        if (bytes.size() > budget_->bytes_left) return false;
        budget_->bytes_left -= bytes.size();
        if (validate_(bytes, profile, limits_, nested)) return true;
    }
    return false;
}

}  // namespace zezav_ivoridovid
