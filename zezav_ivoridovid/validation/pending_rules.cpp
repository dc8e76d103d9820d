#include "zezav_ivoridovid/validation/pending_rules.hpp"

// Empty until the metadata and document-level rules are written; see the header.
namespace zezav_ivoridovid {

void validate_header(ValidationProfile, const HeaderSummary&, std::vector<ValidationFailure>&) {}
void validate_trailer_id(ValidationProfile, const HeaderSummary&, const PdfDocument&, std::vector<ValidationFailure>&) {}
void validate_linearized_trailer_id(ValidationProfile, const HeaderSummary&, std::vector<ValidationFailure>&) {}
void validate_catalog(const PdfDocument&, std::vector<ValidationFailure>&) {}
void validate_metadata_structure(const PdfDocument&, std::vector<ValidationFailure>&) {}
void validate_metadata_filter(const PdfDocument&, std::vector<ValidationFailure>&) {}
void validate_xmp_parse_rule(const PdfDocument&, std::vector<ValidationFailure>&) {}
void validate_xmp_schema_rules(ValidationProfile, const PdfDocument&, std::vector<ValidationFailure>&) {}
void validate_identification_schema(const PdfDocument&, std::vector<ValidationFailure>&) {}
void validate_info_consistency(const PdfDocument&, std::vector<ValidationFailure>&) {}

void validate_pdfua_identification_schema(const PdfDocument&, std::vector<ValidationFailure>&) {}
void validate_pdfua_identification_part(const PdfDocument&, std::vector<ValidationFailure>&) {}
void validate_pdfua_part_prefix(const PdfDocument&, std::vector<ValidationFailure>&) {}
void validate_pdfua_amd_prefix(const PdfDocument&, std::vector<ValidationFailure>&) {}
void validate_pdfua_corr_prefix(const PdfDocument&, std::vector<ValidationFailure>&) {}
void validate_pdfua_header(const HeaderSummary&, std::vector<ValidationFailure>&) {}
void validate_pdfua_encryption(const PdfDocument&, std::vector<ValidationFailure>&) {}
void validate_pdfua_metadata_structure(const PdfDocument&, std::vector<ValidationFailure>&) {}
void validate_pdfua_metadata_title(const PdfDocument&, std::vector<ValidationFailure>&) {}
void validate_pdfua_metadata_language(const PdfDocument&, std::vector<ValidationFailure>&) {}

}  // namespace zezav_ivoridovid
