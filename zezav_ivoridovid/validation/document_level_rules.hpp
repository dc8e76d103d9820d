#pragma once

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/rules/rule_inputs.hpp"

// Rules over the file as a whole: encryption, header line, data after %%EOF, trailer
// identifiers, catalog and the catalog's Metadata stream.
namespace zezav_ivoridovid {

namespace document_level_rules {
using enum FailureCategory;
using namespace profile_sets;
// PDF/A path; the encryption message names PDF/A-1b under every PDF/A profile.
inline constexpr Rule encryption{"PDFA1B-ENCRYPTION-001", Conformance, pdfa1_to_4, "PDF/A-1b does not permit encryption"};
inline constexpr Rule header{"PDFA1B-HEADER-001", Conformance, pdfa1_to_4,
                             "the file must start with a PDF header in the form %PDF-n.m"};
inline constexpr Rule header_binary_comment{
    "PDFA1B-HEADER-BINARY-COMMENT-001", Conformance, pdfa1_to_4,
    "the PDF header must be immediately followed by a comment with four bytes above 127"};
inline constexpr Rule post_eof_data{"PDFA1B-POST-EOF-DATA-001", Conformance, pdfa1_to_4, "data follows the last %%EOF marker"};
inline constexpr Rule trailer_id{"PDFA1B-TRAILER-ID-001", Conformance, pdfa1_to_4,
                                 "the applicable document trailer does not contain an ID entry"};
inline constexpr Rule linearized_trailer_id{"PDFA1B-LINEARIZED-TRAILER-ID-001", Conformance, pdfa1,
                                            "the first-page and last trailer ID values differ in a linearized PDF"};
inline constexpr Rule catalog{"PDFA1B-CATALOG-001", Conformance, pdfa1_to_4,
                              "document trailer does not resolve to a Catalog dictionary"};
inline constexpr Rule metadata_structure{"PDFA1B-METADATA-STRUCTURE-001", Metadata, pdfa1_to_4,
                                         "catalog Metadata must resolve to a stream with /Type /Metadata and /Subtype /XML"};
inline constexpr Rule metadata_filter{"PDFA1B-METADATA-FILTER-001", Metadata, pdfa1_to_4,
                                      "the catalog metadata stream dictionary contains a Filter key"};
// PDF/UA-1 path.
inline constexpr Rule pdfua_header{"PDFUA1-HEADER-001", Conformance, pdfua1,
                                   "the file header must match %PDF-1.n with n between 0 and 7"};
inline constexpr Rule pdfua_encryption_p{
    "PDFUA1-ENCRYPTION-P-001", Conformance, pdfua1,
    "an encrypted document must contain an encryption-dictionary /P entry with bit 10 set"};
inline constexpr Rule pdfua_metadata_structure{
    "PDFUA1-METADATA-STRUCTURE-001", Metadata, pdfua1,
    "the document catalog Metadata entry must resolve to a stream with /Type /Metadata and /Subtype /XML"};
inline constexpr Rule pdfua_metadata_title{"PDFUA1-METADATA-TITLE-001", Metadata, pdfua1,
                                           "the catalog Metadata stream must contain a dc:title entry"};

inline constexpr const Rule* table[] = {
    &encryption, &header, &header_binary_comment, &post_eof_data, &trailer_id, &linearized_trailer_id,
    &catalog, &metadata_structure, &metadata_filter, &pdfua_header, &pdfua_encryption_p,
    &pdfua_metadata_structure, &pdfua_metadata_title,
};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace document_level_rules

// PDF/A path.
void validate_encryption(const RuleInputs& inputs, Failures& failures);
void validate_header(const RuleInputs& inputs, Failures& failures);
void validate_trailer_id(const RuleInputs& inputs, Failures& failures);
void validate_linearized_trailer_id(const RuleInputs& inputs, Failures& failures);
void validate_catalog(const RuleInputs& inputs, Failures& failures);
void validate_metadata_structure(const RuleInputs& inputs, Failures& failures);
void validate_metadata_filter(const RuleInputs& inputs, Failures& failures);

// PDF/UA-1 path.
void validate_pdfua_header(const RuleInputs& inputs, Failures& failures);
void validate_pdfua_encryption(const RuleInputs& inputs, Failures& failures);
void validate_pdfua_metadata_structure(const RuleInputs& inputs, Failures& failures);
void validate_pdfua_metadata_title(const RuleInputs& inputs, Failures& failures);

// The catalog has /Metadata resolving to a stream of /Type /Metadata and /Subtype /XML.
bool metadata_structure_holds(const DocumentFacts& document);

}  // namespace zezav_ivoridovid
