#pragma once

#include <vector>

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/profile.hpp"
#include "zezav_ivoridovid/syntax/syntax_summary.hpp"

// Rule groups whose rules come with the metadata and document-level work. Each group keeps its
// place in the evaluation order already; none of them reports anything yet.
namespace zezav_ivoridovid {

// PDF/A path.
void validate_header(ValidationProfile profile, const HeaderSummary& header, std::vector<ValidationFailure>& failures);
void validate_trailer_id(ValidationProfile profile, const HeaderSummary& header, const PdfDocument& document,
                         std::vector<ValidationFailure>& failures);
void validate_linearized_trailer_id(ValidationProfile profile, const HeaderSummary& header,
                                    std::vector<ValidationFailure>& failures);
void validate_catalog(const PdfDocument& document, std::vector<ValidationFailure>& failures);
void validate_metadata_structure(const PdfDocument& document, std::vector<ValidationFailure>& failures);
void validate_metadata_filter(const PdfDocument& document, std::vector<ValidationFailure>& failures);
void validate_xmp_parse_rule(const PdfDocument& document, std::vector<ValidationFailure>& failures);
void validate_xmp_schema_rules(ValidationProfile profile, const PdfDocument& document,
                               std::vector<ValidationFailure>& failures);
void validate_identification_schema(const PdfDocument& document, std::vector<ValidationFailure>& failures);
void validate_info_consistency(const PdfDocument& document, std::vector<ValidationFailure>& failures);

// PDF/UA-1 path.
void validate_pdfua_identification_schema(const PdfDocument& document, std::vector<ValidationFailure>& failures);
void validate_pdfua_identification_part(const PdfDocument& document, std::vector<ValidationFailure>& failures);
void validate_pdfua_part_prefix(const PdfDocument& document, std::vector<ValidationFailure>& failures);
void validate_pdfua_amd_prefix(const PdfDocument& document, std::vector<ValidationFailure>& failures);
void validate_pdfua_corr_prefix(const PdfDocument& document, std::vector<ValidationFailure>& failures);
void validate_pdfua_header(const HeaderSummary& header, std::vector<ValidationFailure>& failures);
void validate_pdfua_encryption(const PdfDocument& document, std::vector<ValidationFailure>& failures);
void validate_pdfua_metadata_structure(const PdfDocument& document, std::vector<ValidationFailure>& failures);
void validate_pdfua_metadata_title(const PdfDocument& document, std::vector<ValidationFailure>& failures);
void validate_pdfua_metadata_language(const PdfDocument& document, std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
