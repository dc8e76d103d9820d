#pragma once

#include <vector>

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/profile.hpp"

// Rules over the PDF/A and PDF/UA identification schemas of the XMP packet.
namespace zezav_ivoridovid {

// PDF/A path: identification properties written with a prefix other than pdfaid.
void validate_pdfa_identification_prefixes(ValidationProfile profile, const PdfDocument& document,
                                           std::vector<ValidationFailure>& failures);
void validate_identification_schema(const PdfDocument& document, std::vector<ValidationFailure>& failures);

// PDF/UA-1 path.
void validate_pdfua_identification_schema(const PdfDocument& document, std::vector<ValidationFailure>& failures);
void validate_pdfua_identification_part(const PdfDocument& document, std::vector<ValidationFailure>& failures);
void validate_pdfua_part_prefix(const PdfDocument& document, std::vector<ValidationFailure>& failures);
void validate_pdfua_amd_prefix(const PdfDocument& document, std::vector<ValidationFailure>& failures);
void validate_pdfua_corr_prefix(const PdfDocument& document, std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
