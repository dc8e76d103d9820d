#include "zezav_ivoridovid/validation/document_level_rules.hpp"

#include <optional>
#include <string>

#include "zezav_ivoridovid/validation/aggregation.hpp"

namespace zezav_ivoridovid {
namespace {

using Failures = std::vector<ValidationFailure>;

void conformance(Failures& failures, const char* rule_id, const char* message,
                 std::optional<PdfObjectId> object_id = std::nullopt) {
    failures.push_back(failure(rule_id, message, object_id, FailureCategory::Conformance));
}

void metadata(Failures& failures, const char* rule_id, const char* message, std::optional<PdfObjectId> object_id) {
    failures.push_back(failure(rule_id, message, object_id, FailureCategory::Metadata));
}

bool absent_or_empty(const std::optional<std::string>& id) { return !id || id->empty(); }

bool trailer_id_missing(ValidationProfile profile, const HeaderSummary& header, const PdfDocument& document) {
    if (is_pdfa1(profile)) {
        if (header.linearized) return !header.first_page_trailer_has_id;
        return !header.last_trailer_id && !document.trailer_id;
    }
    return absent_or_empty(header.linearized ? header.first_page_trailer_id : header.last_trailer_id);
}

}  // namespace

bool metadata_structure_holds(const PdfDocument& document) {
    return document.metadata_present && document.metadata_is_stream && document.metadata_type_ok &&
           document.metadata_subtype_ok;
}

void validate_header(ValidationProfile profile, const HeaderSummary& header, Failures& failures) {
    const bool header_valid = is_pdfa1(profile) ? header.header_valid : header.header_valid_pdfa2;
    if (!header_valid)
        conformance(failures, "PDFA1B-HEADER-001", "the file must start with a PDF header in the form %PDF-n.m");
    if (!header.binary_comment_valid)
        conformance(failures, "PDFA1B-HEADER-BINARY-COMMENT-001",
                    "the PDF header must be immediately followed by a comment with four bytes above 127");
    if (header.data_after_eof) conformance(failures, "PDFA1B-POST-EOF-DATA-001", "data follows the last %%EOF marker");
}

void validate_trailer_id(ValidationProfile profile, const HeaderSummary& header, const PdfDocument& document,
                         Failures& failures) {
    if (trailer_id_missing(profile, header, document))
        conformance(failures, "PDFA1B-TRAILER-ID-001", "the applicable document trailer does not contain an ID entry");
}

void validate_linearized_trailer_id(ValidationProfile profile, const HeaderSummary& header, Failures& failures) {
    if (!is_pdfa1(profile) || !header.linearized || !header.last_trailer_id) return;
    if (header.first_page_trailer_id != header.last_trailer_id)
        conformance(failures, "PDFA1B-LINEARIZED-TRAILER-ID-001",
                    "the first-page and last trailer ID values differ in a linearized PDF");
}

void validate_catalog(const PdfDocument& document, Failures& failures) {
    if (!document.catalog_resolved)
        conformance(failures, "PDFA1B-CATALOG-001", "document trailer does not resolve to a Catalog dictionary",
                    document.catalog_id);
}

void validate_metadata_structure(const PdfDocument& document, Failures& failures) {
    if (!metadata_structure_holds(document))
        metadata(failures, "PDFA1B-METADATA-STRUCTURE-001",
                 "catalog Metadata must resolve to a stream with /Type /Metadata and /Subtype /XML",
                 document.metadata_id);
}

void validate_metadata_filter(const PdfDocument& document, Failures& failures) {
    if (document.metadata_is_stream && document.metadata_has_filter)
        metadata(failures, "PDFA1B-METADATA-FILTER-001", "the catalog metadata stream dictionary contains a Filter key",
                 document.metadata_id);
}

void validate_pdfua_header(const HeaderSummary& header, Failures& failures) {
    if (!header.header_valid_pdfa2)
        conformance(failures, "PDFUA1-HEADER-001", "the file header must match %PDF-1.n with n between 0 and 7");
}

void validate_pdfua_encryption(const PdfDocument& document, Failures& failures) {
    constexpr std::int64_t accessibility_permission = 512;  // bit 10 of /P
    if (!document.encrypted) return;
    if (!document.encryption_p || (*document.encryption_p & accessibility_permission) == 0)
        conformance(failures, "PDFUA1-ENCRYPTION-P-001",
                    "an encrypted document must contain an encryption-dictionary /P entry with bit 10 set",
                    document.encryption_id);
}

void validate_pdfua_metadata_structure(const PdfDocument& document, Failures& failures) {
    if (!metadata_structure_holds(document))
        metadata(failures, "PDFUA1-METADATA-STRUCTURE-001",
                 "the document catalog Metadata entry must resolve to a stream with /Type /Metadata and /Subtype /XML",
                 document.metadata_id);
}

void validate_pdfua_metadata_title(const PdfDocument& document, Failures& failures) {
    if (!document.xmp || !document.xmp->has_title)
        metadata(failures, "PDFUA1-METADATA-TITLE-001", "the catalog Metadata stream must contain a dc:title entry",
                 document.metadata_id);
}

}  // namespace zezav_ivoridovid
