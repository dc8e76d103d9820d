#pragma once

#include <vector>

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/profile.hpp"
#include "zezav_ivoridovid/syntax/syntax_summary.hpp"

// Rules over the file as a whole: header line, data after %%EOF, trailer identifiers, catalog
// and the catalog's Metadata stream. Each appends at most one failure.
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

// PDF/UA-1 path.
void validate_pdfua_header(const HeaderSummary& header, std::vector<ValidationFailure>& failures);
void validate_pdfua_encryption(const PdfDocument& document, std::vector<ValidationFailure>& failures);
void validate_pdfua_metadata_structure(const PdfDocument& document, std::vector<ValidationFailure>& failures);
void validate_pdfua_metadata_title(const PdfDocument& document, std::vector<ValidationFailure>& failures);

// The catalog has /Metadata resolving to a stream of /Type /Metadata and /Subtype /XML.
bool metadata_structure_holds(const PdfDocument& document);

}  // namespace zezav_ivoridovid
