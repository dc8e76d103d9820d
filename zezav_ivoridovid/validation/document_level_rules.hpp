/*
 * Declares the whole-file rule table and the validators that report it. Each Rule gives an id, a
 * failure category, the profiles it applies to, a message pattern whose '|' separates alternatives
 * filled by index, an empty gating text, a clause reference and a remedy. The table gathers
 * thirteen rules into one RuleArea named after this header. The functions below report them, split
 * into a PDF/A path and a PDF/UA-1 path.
 */
#pragma once

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/rules/rule_inputs.hpp"

// Rules over the file as a whole: encryption, header line, data after %%EOF, trailer
// identifiers, catalog and the catalog's Metadata stream.
namespace zezav_ivoridovid {

namespace document_level_rules {
using enum FailureCategory;
using namespace profile_sets;
// Shared by the encryption, post-%%EOF, trailer ID and catalog rules.
inline constexpr std::string_view trailer_clause =
    "ISO 19005-1 6.1.3; ISO 19005-2 6.1.3; ISO 19005-3 6.1.3; ISO 19005-4 6.1.3";
// Shared by the header and binary-comment rules.
inline constexpr std::string_view header_clause =
    "ISO 19005-1 6.1.2; ISO 19005-2 6.1.2; ISO 19005-3 6.1.2; ISO 19005-4 6.1.2";
// Shared by the two PDF/A metadata stream rules.
inline constexpr std::string_view metadata_stream_clause =
    "ISO 19005-1 6.7.2; ISO 19005-2 6.6.2.1; ISO 19005-3 6.6.2.1; ISO 19005-4 6.7.2";
// PDF/A path.
inline constexpr Rule encryption{
    "PDFA1B-ENCRYPTION-001", Conformance, pdfa1_to_4, "{profile} does not permit encryption", {}, trailer_clause,
    "The trailer must not contain /Encrypt: an archived file has to open without a password or a security handler "
    "that may no longer exist. Save the file without any security settings (no open or permissions password)."};
// validate_header fills alternative 1 with the part text only for a %PDF-2.0 header; any other
// header fault reports the rule without filling it.
inline constexpr Rule header{
    "PDFA1B-HEADER-001", Conformance, pdfa1_to_4,
    "the file must start with a PDF header in the form %PDF-n.m | {part} requires a PDF 1.x header; found %PDF-2.0", {},
    header_clause,
    "The file must begin, at its first byte, with a header such as %PDF-1.4 so that it is recognised as PDF without "
    "guessing. Bytes before the header (a mail or web wrapper, for example) must be removed; a conforming producer "
    "writes the header first."};
// Reported independently of the header rule, so a file can fail both.
inline constexpr Rule header_binary_comment{
    "PDFA1B-HEADER-BINARY-COMMENT-001", Conformance, pdfa1_to_4,
    "the PDF header must be immediately followed by a comment with four bytes above 127", {}, header_clause,
    "The line after the header must be a comment (%) holding at least four bytes above 127, which tells transfer "
    "programs that the file is binary and must not be converted as text. Most producers write this line; saving the "
    "file again with a conforming producer adds it."};
// validate_header reports this from the syntax scan's data_after_eof flag, alongside the two
// header rules.
inline constexpr Rule post_eof_data{
    "PDFA1B-POST-EOF-DATA-001", Conformance, pdfa1_to_4, "data follows the last %%EOF marker", {}, trailer_clause,
    "Nothing may follow the last %%EOF marker but one optional end-of-line marker, so that no hidden data travels "
    "with the document. Cut the bytes after %%EOF, or save the file again with a conforming producer."};
// Which trailer counts as applicable depends on the part and on linearization; see
// trailer_id_missing.
inline constexpr Rule trailer_id{
    "PDFA1B-TRAILER-ID-001", Conformance, pdfa1_to_4,
    "the applicable document trailer does not contain an ID entry", {},
    trailer_clause,
    "The trailer must contain /ID, the file identifier pair that lets an archive tell versions of a document apart. "
    "Save the file with a producer that writes /ID; most do by default."};
// Applies to PDF/A-1 only, and compares the first-page and last trailer IDs as recorded by the
// syntax scan.
inline constexpr Rule linearized_trailer_id{
    "PDFA1B-LINEARIZED-TRAILER-ID-001", Conformance, pdfa1,
    "the first-page and last trailer ID values differ in a linearized PDF", {}, "ISO 19005-1 6.1.3",
    "In a linearized ('fast web view') file the /ID of the first-page trailer must equal the /ID of the last "
    "trailer, or readers may take the file for two different documents. Linearize the file again after its last "
    "change, or save it without linearization."};
// Reported against the catalog object id when the trailer's Root does not resolve to a Catalog.
inline constexpr Rule catalog{
    "PDFA1B-CATALOG-001", Conformance, pdfa1_to_4, "document trailer does not resolve to a Catalog dictionary", {},
    trailer_clause,
    "The trailer's /Root must lead to the document catalog, a dictionary of /Type /Catalog, from which every page "
    "and all metadata are found. Without it the document has no defined content; the file is damaged and has to be "
    "produced again."};
// Holds only when Metadata is present, is a stream and has the right /Type and /Subtype; see
// metadata_structure_holds.
inline constexpr Rule metadata_structure{
    "PDFA1B-METADATA-STRUCTURE-001", Metadata, pdfa1_to_4,
    "catalog Metadata must resolve to a stream with /Type /Metadata and /Subtype /XML", {}, metadata_stream_clause,
    "The document catalog must have /Metadata, a stream of /Type /Metadata and /Subtype /XML holding the document's "
    "XMP metadata, where the PDF/A identification and the descriptive metadata live. Have the producer write XMP "
    "metadata, usually part of its PDF/A export setting."};
// Reported only when the Metadata is a stream, independently of the structure rule.
inline constexpr Rule metadata_filter{
    "PDFA1B-METADATA-FILTER-001", Metadata, pdfa1_to_4,
    "the catalog metadata stream dictionary contains a Filter key", {},
    metadata_stream_clause,
    "The document's XMP metadata stream must not be compressed or otherwise filtered, so that the metadata can be "
    "read as plain text even by tools that do not understand PDF. Write the metadata stream without /Filter."};
// PDF/UA-1 path.
inline constexpr Rule pdfua_header{
    "PDFUA1-HEADER-001", Conformance, pdfua1, "the file header must match %PDF-1.n with n between 0 and 7", {},
    "ISO 14289-1 6.2",
    "PDF/UA-1 builds on PDF 1.7 (ISO 32000-1), so the file must begin with a header %PDF-1.0 to %PDF-1.7. A file "
    "declaring PDF 2.0 or carrying something else first belongs to another format; save it as PDF 1.7 or earlier."};
// Fails when /P is missing as well as when bit 10 (value 512) is clear; an unencrypted file never
// reports it.
inline constexpr Rule pdfua_encryption_p{
    "PDFUA1-ENCRYPTION-P-001", Conformance, pdfua1,
    "an encrypted document must contain an encryption-dictionary /P entry with bit 10 set", {}, "ISO 14289-1 7.16",
    "An encrypted document must still let assistive technology extract its content: the /P permissions of the "
    "encryption dictionary must have bit 10 set. Allow 'content extraction for accessibility' in the producer's "
    "security settings, or do not encrypt the file."};
// The same test as the PDF/A structure rule, reported under the PDF/UA-1 id and clause.
inline constexpr Rule pdfua_metadata_structure{
    "PDFUA1-METADATA-STRUCTURE-001", Metadata, pdfua1,
    "the document catalog Metadata entry must resolve to a stream with /Type /Metadata and /Subtype /XML", {},
    "ISO 14289-1 5",
    "The document catalog must have /Metadata, a stream of /Type /Metadata and /Subtype /XML holding XMP metadata, "
    "which carries the PDF/UA identification and the document title. Have the producer write XMP metadata when it "
    "exports an accessible PDF."};
// Fails when there is no parsed XMP or when it has no title.
inline constexpr Rule pdfua_metadata_title{
    "PDFUA1-METADATA-TITLE-001", Metadata, pdfua1, "the catalog Metadata stream must contain a dc:title entry", {},
    "ISO 14289-1 7.1",
    "The XMP metadata must contain dc:title, the document title that screen readers announce in place of the file "
    "name. Fill in the title in the document properties before exporting."};

// This is the order in which the area lists its rules; the validators refer to these objects
// directly when reporting.
inline constexpr const Rule* table[] = {
    &encryption, &header, &header_binary_comment, &post_eof_data, &trailer_id, &linearized_trailer_id,
    &catalog, &metadata_structure, &metadata_filter, &pdfua_header, &pdfua_encryption_p,
    &pdfua_metadata_structure, &pdfua_metadata_title,
};
// __FILE__ ties the area to this header's path.
inline constexpr RuleArea area{__FILE__, table};
}  // namespace document_level_rules

// PDF/A path.
void validate_encryption(const RuleInputs& inputs, Failures& failures);
// Reports up to three rules: header, binary comment and data after %%EOF.
void validate_header(const RuleInputs& inputs, Failures& failures);
// Reads both the syntax header and the document facts, since PDF/A-1 also accepts the document
// trailer's ID.
void validate_trailer_id(const RuleInputs& inputs, Failures& failures);
void validate_linearized_trailer_id(const RuleInputs& inputs, Failures& failures);
void validate_catalog(const RuleInputs& inputs, Failures& failures);
void validate_metadata_structure(const RuleInputs& inputs, Failures& failures);
void validate_metadata_filter(const RuleInputs& inputs, Failures& failures);

// PDF/UA-1 path.
void validate_pdfua_header(const RuleInputs& inputs, Failures& failures);
// Reports nothing for an unencrypted document.
void validate_pdfua_encryption(const RuleInputs& inputs, Failures& failures);
void validate_pdfua_metadata_structure(const RuleInputs& inputs, Failures& failures);
void validate_pdfua_metadata_title(const RuleInputs& inputs, Failures& failures);

// The catalog has /Metadata resolving to a stream of /Type /Metadata and /Subtype /XML.
bool metadata_structure_holds(const DocumentFacts& document);

}  // namespace zezav_ivoridovid
