/*
 * Holds empty bodies for rule groups that add no failures yet.
 */
#include "zezav_ivoridovid/validation/pending_rules.hpp"

namespace zezav_ivoridovid {

void validate_pdfua_metadata_language(const PdfDocument&, std::vector<ValidationFailure>&) {}

}  // namespace zezav_ivoridovid
