/*
 * Implements the whole-file checks declared in document_level_rules. Each validate_* reads the
 * document facts and the syntax scan's header summary from RuleInputs, and reports its rule to
 * Failures when the condition fails. The PDF/A and PDF/UA-1 checks are separate functions over the
 * same facts, and both paths share metadata_structure_holds.
 */
#include "zezav_ivoridovid/validation/document_level_rules.hpp"

#include <cstdint>
#include <optional>
#include <string>

#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid {
namespace {

namespace rules = document_level_rules;

bool absent_or_empty(const std::optional<std::string>& id) { return !id || id->empty(); }

// For PDF/A-1, presence is enough: a linearized file needs an ID in the first-page trailer,
// otherwise either the last trailer or the document trailer will do. Later parts need a non-empty
// ID in the first-page trailer when linearized, else in the last trailer.
bool trailer_id_missing(ValidationProfile profile, const HeaderSummary& header, const DocumentFacts& document) {
    if (is_pdfa1(profile)) {
        if (header.linearized) return !header.first_page_trailer_has_id;
        return !header.last_trailer_id && !document.trailer_id;
    }
    return absent_or_empty(header.linearized ? header.first_page_trailer_id : header.last_trailer_id);
}

// PDF/A-1 takes any version line, PDF/A-2 and PDF/A-3 PDF 1.0 to 1.7, PDF/A-4 PDF 2.n.
bool header_valid_for(ValidationProfile profile, const HeaderSummary& header) {
    if (is_pdfa1(profile)) return header.header_valid;
    if (is_pdfa4(profile)) return header.header_valid_pdfa4;
    return header.header_valid_pdfa2;
}

}  // namespace

bool metadata_structure_holds(const DocumentFacts& document) {
    return document.metadata_present && document.metadata_is_stream && document.metadata_type_ok &&
           document.metadata_subtype_ok;
}

void validate_encryption(const RuleInputs& in, Failures& failures) {
    if (in.document.encrypted)
        failures.report(rules::encryption, filled(rules::encryption.message, {display_text(in.profile)}));
}

void validate_header(const RuleInputs& in, Failures& failures) {
    const HeaderSummary& header = in.inspections.syntax.header;
    const bool header_valid = header_valid_for(in.profile, header);
    // A PDF 2.0 header is well formed; only the profile refuses its version.
    if (!header_valid && header.header_pdf_2) {
        // Alternative 1 of the header message names the part; other invalid headers report the
        // rule without a filled message.
        failures.report(rules::header, filled(rules::header.message, 1, {part_display_text(in.profile)}));
    } else if (!header_valid) {
        failures.report(rules::header);
    }
    if (!header.binary_comment_valid) failures.report(rules::header_binary_comment);
    if (header.data_after_eof) failures.report(rules::post_eof_data);
}

void validate_trailer_id(const RuleInputs& in, Failures& failures) {
    if (trailer_id_missing(in.profile, in.inspections.syntax.header, in.document)) failures.report(rules::trailer_id);
}

void validate_linearized_trailer_id(const RuleInputs& in, Failures& failures) {
    const HeaderSummary& header = in.inspections.syntax.header;
    // With no linearization, or no last trailer ID, there is nothing to compare; a missing
    // first-page ID then counts as different from the last one and fails.
    if (!header.linearized || !header.last_trailer_id) return;
    if (header.first_page_trailer_id != header.last_trailer_id) failures.report(rules::linearized_trailer_id);
}

void validate_catalog(const RuleInputs& in, Failures& failures) {
    if (!in.document.catalog_resolved) failures.report(rules::catalog, in.document.catalog_id);
}

void validate_metadata_structure(const RuleInputs& in, Failures& failures) {
    if (!metadata_structure_holds(in.document)) failures.report(rules::metadata_structure, in.document.metadata_id);
}

void validate_metadata_filter(const RuleInputs& in, Failures& failures) {
    // Only a stream can carry /Filter, so a Metadata entry that is not a stream is left to the
    // structure rule.
    if (in.document.metadata_is_stream && in.document.metadata_has_filter)
        failures.report(rules::metadata_filter, in.document.metadata_id);
}

void validate_pdfua_header(const RuleInputs& in, Failures& failures) {
    // PDF/UA-1 reuses the PDF/A-2 header test, which admits PDF 1.0 to 1.7.
    if (!in.inspections.syntax.header.header_valid_pdfa2) failures.report(rules::pdfua_header);
}

void validate_pdfua_encryption(const RuleInputs& in, Failures& failures) {
    constexpr std::int64_t accessibility_permission = 512;  // bit 10 of /P
    const DocumentFacts& document = in.document;
    if (!document.encrypted) return;
    // A missing /P counts as denying the permission. Example: /P 516 passes, while /P 4 fails
    // because 4 & 512 is 0.
    if (!document.encryption_p || (*document.encryption_p & accessibility_permission) == 0)
        failures.report(rules::pdfua_encryption_p, document.encryption_id);
}

void validate_pdfua_metadata_structure(const RuleInputs& in, Failures& failures) {
    if (!metadata_structure_holds(in.document))
        failures.report(rules::pdfua_metadata_structure, in.document.metadata_id);
}

void validate_pdfua_metadata_title(const RuleInputs& in, Failures& failures) {
    // Having no XMP at all also fails the title rule.
    if (!in.document.xmp || !in.document.xmp->has_title)
        failures.report(rules::pdfua_metadata_title, in.document.metadata_id);
}

}  // namespace zezav_ivoridovid
