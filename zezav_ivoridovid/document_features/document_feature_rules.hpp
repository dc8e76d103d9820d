/*
 * Defines, as constexpr Rule records, the conformance rules on the catalog, pages, optional
 * content, embedded files and the document information dictionary for PDF/A-1 to PDF/A-4 and
 * PDF/UA-1. Each record holds an identifier, the failure category, the profile set it applies to,
 * a message pattern whose {} placeholders are filled in order, an optional note, the clause it
 * cites and an explanation with the remedy. All of them are listed in table, which area ties to
 * this file. The three validate functions declared below report these rules from the inputs.
 */
#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

// The catalog, page, optional-content and embedded-file rules. Lists are aggregated into at
// most one failure each.
namespace document_feature_rules {
using enum FailureCategory;
using enum ValidationProfile;
using namespace profile_sets;
// The three PDF/A-2 levels. embedded_file_pdfa uses this set alone, because PDF/A-3 admits
// attachments of any kind.
inline constexpr ProfileSet pdfa2{PdfA2b, PdfA2a, PdfA2u};
// The three PDF/A-3 levels. The set is combined with PdfA4f for the MIME rule and with pdfa4 for
// /AFRelationship, and used alone for the /AF association rule.
inline constexpr ProfileSet pdfa3{PdfA3b, PdfA3a, PdfA3u};
// Message of file_spec_f_and_uf. embedded_files.cpp pushes this same text as a literal into
// file_spec_f_uf_pdfa, so a change here has to be made there as well.
inline constexpr std::string_view f_and_uf = "embedded-file specification is missing /F or /UF";
// Message of pdfua_file_spec_f_and_uf, for the stricter test that also rejects an empty string.
// embedded_files.cpp likewise writes this text as a literal into file_spec_f_uf_pdfua.
inline constexpr std::string_view empty_f_or_uf = "embedded-file specification is missing or has an empty /F or /UF";

// PDF/A-1.
inline constexpr Rule names_embedded_files{
    "PDFA1B-NAMES-EMBEDDED-FILES-001",
    Conformance,
    pdfa1,
    "the catalog Names dictionary contains an EmbeddedFiles entry",
    {},
    "ISO 19005-1 6.1.11",
    "A PDF/A-1 file must be self-contained and may not carry attachments, whose content could not be kept readable. "
    "The catalog's /Names dictionary therefore must not contain an /EmbeddedFiles name tree. Remove the attachments "
    "before conversion, or archive as PDF/A-2 (PDF/A attachments only) or PDF/A-3 (any attachment)."};
// The message has no placeholder, so one failure stands for the catalog as a whole, whatever
// /OCProperties holds.
inline constexpr Rule optional_content{
    "PDFA1B-OPTIONAL-CONTENT-001",
    Conformance,
    pdfa1,
    "the document catalog contains an OCProperties entry",
    {},
    "ISO 19005-1 6.1.13",
    "PDF/A-1 does not allow optional content (layers), because what a page shows would then depend on viewer settings. "
    "The catalog must not contain /OCProperties. Flatten or merge the layers when exporting, or archive as PDF/A-2 or "
    "PDF/A-3, which allow layers."};
// Unlike the other patterns, this one uses the named placeholder {file specification}. The
// EmbeddedFiles walk hands file_spec::inspect the text "file specification in the EmbeddedFiles
// name tree" and appends what it finds to embedded_file_entries.
inline constexpr Rule file_spec_embedded_file{
    "PDFA1B-FILE-SPEC-EMBEDDED-FILE-001",
    Conformance,
    pdfa1,
    "{file specification} contains an EF entry",
    {},
    "ISO 19005-1 6.1.11",
    "A file specification in a PDF/A-1 file may name an external file but must not embed it through an /EF entry, "
    "since embedded files are not allowed. Remove the embedded file, or archive as PDF/A-2 or PDF/A-3, which allow "
    "embedded files under conditions."};
// PDF/A-2/3.
inline constexpr Rule page_boundary{
    "PDFA1B-PAGE-BOUNDARY-001",
    Conformance,
    pdfa2_3,
    "page {} has an invalid /{} size",
    {},
    "ISO 19005-2 6.1.13; ISO 19005-3 6.1.13",
    "Each page boundary (/MediaBox, /CropBox, /BleedBox, /TrimBox, /ArtBox) must be between 3 and 14 400 units wide "
    "and high, the range every reader is sure to handle. Correct the page size in the producing application."};
// One failure is made per page that carries /PresSteps, and the {} takes the page.
inline constexpr Rule pres_steps{
    "PDFA1B-PRES-STEPS-001",
    Conformance,
    pdfa2_3,
    "page {} contains /PresSteps",
    {},
    "ISO 19005-2 6.10; ISO 19005-3 6.10",
    "Presentation steps (/PresSteps in a page dictionary) drive slide-show navigation, which PDF/A excludes because "
    "what is shown would depend on viewer interaction. Remove /PresSteps from the pages; presentation exports usually "
    "have an option to leave out transitions and steps."};
// A catalog-wide rule for PDF/A-2/3 only. PDF/A-4 is not in pdfa2_3, so /Requirements is not
// reported under it by this rule.
inline constexpr Rule catalog_requirements{
    "PDFA1B-CATALOG-REQUIREMENTS-001",
    Conformance,
    pdfa2_3,
    "document catalog contains /Requirements",
    {},
    "ISO 19005-2 6.11; ISO 19005-3 6.11",
    "The catalog /Requirements entry states features a viewer must support to process the document. An archived file "
    "must render without such preconditions, so the entry is not allowed. Remove it."};
// The key is looked for in the catalog's /Names dictionary, not in the catalog itself as
// catalog_requirements does.
inline constexpr Rule alternate_presentations{
    "PDFA1B-ALTERNATE-PRESENTATIONS-001",
    Conformance,
    pdfa2_3,
    "document name dictionary contains /AlternatePresentations",
    {},
    "ISO 19005-2 6.10; ISO 19005-3 6.10",
    "Alternate presentations (slide shows named under /AlternatePresentations in the catalog's /Names dictionary) "
    "depend on scripted multimedia playback and are excluded from PDF/A. Remove the entry from the /Names dictionary."};
// Any /NeedsRendering value other than false fails, so an explicit false passes. Unlike the rules
// just above, the range reaches PDF/A-4.
inline constexpr Rule needs_rendering{
    "PDFA1B-CATALOG-NEEDS-RENDERING-001",
    Conformance,
    pdfa2_to_4,
    "document catalog contains a non-false /NeedsRendering value",
    {},
    "ISO 19005-2 6.4.2; ISO 19005-3 6.4.2; ISO 19005-4 6.4.2",
    "/NeedsRendering true in the catalog tells a viewer to build the pages from XFA form data, so the file does not "
    "hold its own appearance. PDF/A requires pages that display as stored. Flatten dynamic forms into ordinary page "
    "content and remove the key."};
// Only /UR3 and /DocMDP are allowed in /Perms, so a /Perms with no keys passes. The PDF/A-4 clause
// number differs from that of PDF/A-2 and PDF/A-3.
inline constexpr Rule perms_entries{
    "PDFA1B-PERMS-ENTRIES-001",
    Conformance,
    pdfa2_to_4,
    "permissions dictionary contains a key other than /UR3 or /DocMDP",
    {},
    "ISO 19005-2 6.1.12; ISO 19005-3 6.1.12; ISO 19005-4 6.1.11",
    "The catalog /Perms dictionary may contain only /UR3 (usage rights) and /DocMDP (the certification signature); "
    "other permission handlers cannot be relied on in the long term. Remove the other entries, or re-sign the document "
    "with a standard signature."};
// Tests the catalog's /AcroForm for /XFA. needs_rendering covers the catalog key that goes with
// dynamic XFA forms.
inline constexpr Rule acroform_xfa{
    "PDFA1B-ACROFORM-XFA-001",
    Conformance,
    pdfa2_to_4,
    "the catalog AcroForm contains /XFA",
    {},
    "ISO 19005-2 6.4.2; ISO 19005-3 6.4.2; ISO 19005-4 6.4.2",
    "XFA form data (/XFA in the interactive form dictionary) describes forms in an XML format outside the PDF standard "
    "PDF/A builds on. Remove /XFA so that only the ordinary form fields remain; form designers usually offer to save "
    "dynamic forms as static PDF forms."};
// Applies to the default /D and to every entry of /Configs, and {} names the configuration.
// pdfua_optional_content_name carries the same pattern for PDF/UA-1, so one missing /Name can be
// reported under both families.
inline constexpr Rule optional_content_name{
    "PDFA1B-OPTIONAL-CONTENT-NAME-001",
    Conformance,
    pdfa2_to_4,
    "optional-content configuration {} has no nonempty /Name",
    {},
    "ISO 19005-2 6.9; ISO 19005-3 6.9; ISO 19005-4 6.10",
    "Each optional-content configuration (the default /D and those in /Configs of /OCProperties) must have a non-empty "
    "/Name, so that a reader can show which layer setup is in use. Give every configuration a name."};
// Two placeholders are filled in order: the configuration, then the /Name it repeats.
inline constexpr Rule optional_content_duplicate_name{
    "PDFA1B-OPTIONAL-CONTENT-DUPLICATE-NAME-001",
    Conformance,
    pdfa2_to_4,
    "optional-content configuration {} duplicates /Name {}",
    {},
    "ISO 19005-2 6.9; ISO 19005-3 6.9; ISO 19005-4 6.10",
    "The /Name of each optional-content configuration must be unique, so that the configurations can be told apart. "
    "Rename the duplicates."};
// Only a configuration that lists /Order is held to this rule, and {} names that configuration.
inline constexpr Rule optional_content_order{
    "PDFA1B-OPTIONAL-CONTENT-ORDER-001",
    Conformance,
    pdfa2_to_4,
    "optional-content configuration {} /Order omits an OCG",
    {},
    "ISO 19005-2 6.9; ISO 19005-3 6.9; ISO 19005-4 6.10",
    "When an optional-content configuration lists layers in /Order, every optional-content group of the document must "
    "appear there, so that a viewer can offer all layers to the user. Add the missing groups to /Order."};
// /AS in any configuration fails, whatever its content. pdfua_optional_content_as has the same
// pattern for PDF/UA-1.
inline constexpr Rule optional_content_as{
    "PDFA1B-OPTIONAL-CONTENT-AS-001",
    Conformance,
    pdfa2_to_4,
    "optional-content configuration {} contains /AS",
    {},
    "ISO 19005-2 6.9; ISO 19005-3 6.9; ISO 19005-4 6.10",
    "Optional-content configurations must not contain /AS, which switches layers on or off automatically, for example "
    "when printing; the document must look the same in every situation. Remove the /AS entries."};
// Applies to PDF/A-2/3 only, and only when the document has /DocMDP. A reference dictionary with
// /DigestLocation, /DigestMethod or /DigestValue then fails.
inline constexpr Rule signature_reference{
    "PDFA1B-SIGNATURE-REFERENCE-001",
    Conformance,
    pdfa2_3,
    "signature reference contains a forbidden digest key in the presence of DocMDP",
    {},
    "ISO 19005-2 6.1.12; ISO 19005-3 6.1.12",
    "When a document carries a certification signature (/DocMDP), its signature reference dictionaries must not "
    "contain /DigestLocation, /DigestMethod or /DigestValue, which belong to an obsolete way of detecting changes. "
    "Re-sign the document with a current signing application."};
// Tests presence only: /F and /UF must both exist, and empty values pass, unlike
// pdfua_file_spec_f_and_uf. The fifth field notes that file specifications of actions give a
// second report.
inline constexpr Rule file_spec_f_and_uf{
    "PDFA1B-FILE-SPEC-F-AND-UF-001",
    Conformance,
    pdfa2_3,
    f_and_uf,
    "reported a second time for the file specifications of actions",
    "ISO 19005-2 6.8; ISO 19005-3 6.8",
    "A file specification of an embedded file must give the file name twice: in /F and, as Unicode text, in /UF, so "
    "that the attachment keeps a correct name on any system. Add the missing entry."};
// Restricted to pdfa2. The {} is the /EF key, F or UF, so an invalid stream under /UF reads
// "embedded-file stream /UF is not a valid PDF/A-1 or PDF/A-2 document".
inline constexpr Rule embedded_file_pdfa{
    "PDFA1B-EMBEDDED-FILE-PDFA-001",
    Conformance,
    pdfa2,
    "embedded-file stream /{} is not a valid PDF/A-1 or PDF/A-2 document",
    {},
    "ISO 19005-2 6.8",
    "PDF/A-2 allows embedded files only when they are PDF/A-1 or PDF/A-2 documents themselves, so that everything in "
    "the archive stays readable. Convert the attachment to PDF/A first, remove it, or archive as PDF/A-3 if other "
    "kinds of attachment are needed."};
// Three cases give this failure, once per /EF key: a stream with no /Subtype, a /Subtype that is
// not a name or fails is_mime_type, and an /EF entry that is not a stream at all.
inline constexpr Rule embedded_file_mime{
    "PDFA1B-EMBEDDED-FILE-MIME-001",
    Conformance,
    pdfa3 | ProfileSet{PdfA4f},
    "embedded-file stream /{} has no valid MIME /Subtype",
    {},
    "ISO 19005-3 6.8; ISO 19005-4 6.9",
    "Each embedded file stream must state its MIME media type in /Subtype (for example application/xml), so that a "
    "future reader knows what the attached data is. Set the type when attaching the file; application/octet-stream "
    "serves when it is unknown."};
// Fails for a file specification whose /AFRelationship is absent or does not resolve to a name.
inline constexpr Rule file_spec_af_relationship{
    "PDFA1B-FILE-SPEC-AF-RELATIONSHIP-001",
    Conformance,
    pdfa3 | pdfa4,
    "associated-file specification is missing /AFRelationship",
    {},
    "ISO 19005-3 6.8; ISO 19005-4 6.9",
    "A file specification associated with the document or a part of it (listed in an /AF array) must state in "
    "/AFRelationship how the file relates to it, such as /Source, /Data or /Alternative. Set this entry when attaching "
    "the file; /Unspecified serves when no other value fits."};
// PDF/A-3 only: a file specification with /EF that no /AF array references fails. No association
// rule for PDF/A-4 is listed in this table.
inline constexpr Rule file_spec_association{
    "PDFA1B-FILE-SPEC-ASSOCIATION-001",
    Conformance,
    pdfa3,
    "embedded-file specification is not referenced by an /AF association",
    {},
    "ISO 19005-3 6.8",
    "Every embedded file must be associated with the document or one of its parts through an /AF array, so that its "
    "role is recorded. Add the file specification to the /AF array of the catalog, or of the page or object it belongs "
    "to."};
// PDF/A-4.
inline constexpr Rule embedded_file_pdfa4{
    "PDFA4-EMBEDDED-FILE-PDFA-001", Conformance, {PdfA4, PdfA4e},
    "embedded-file stream /{} is not a valid PDF/A-1, PDF/A-2 or PDF/A-4 document",
    "a PDF/A-4 file is one with a PDF 2.0 header", "ISO 19005-4 6.9",
    "PDF/A-4 and PDF/A-4e files may embed only files that are themselves PDF/A-1, PDF/A-2 or PDF/A-4 "
    "documents; PDF/A-4f admits any file. Convert the embedded file to PDF/A before embedding it, or declare "
    "PDF/A-4f."};
// The reverse of names_embedded_files: for PdfA4f alone, the absence of /EmbeddedFiles under
// /Names is the failure.
inline constexpr Rule embedded_files_present{
    "PDFA4-EMBEDDED-FILES-001", Conformance, {PdfA4f},
    "the catalog Names dictionary has no EmbeddedFiles entry", {}, "ISO 19005-4 6.9",
    "A PDF/A-4f file is one that carries embedded files, listed in the EmbeddedFiles name tree of the catalog's "
    "name dictionary. Add the embedded files to that name tree, or declare PDF/A-4 when the file embeds none."};
// The pattern holds two cases joined by " | ". The first is an /Info without a catalog /PieceInfo;
// the second is an /Info with a key other than /ModDate, which fills {}.
inline constexpr Rule info_dictionary{
    "PDFA4-INFO-DICTIONARY-001", Conformance, pdfa4,
    "the trailer has a document information dictionary but the catalog has no /PieceInfo | "
    "the document information dictionary contains /{}, not only /ModDate",
    {}, "ISO 19005-4 6.1.3",
    "PDF/A-4 keeps document metadata in the XMP stream alone: a document information dictionary may exist only "
    "beside a catalog /PieceInfo, and then holds nothing but /ModDate. Remove /Info from the trailer, or every "
    "entry but /ModDate when page-piece data needs it."};
// PDF/UA-1.
inline constexpr Rule pdfua_optional_content_name{
    "PDFUA1-OPTIONAL-CONTENT-NAME-001",
    Conformance,
    pdfua1,
    "optional-content configuration {} has no nonempty /Name",
    {},
    "ISO 14289-1 7.10",
    "Each optional-content configuration must have a non-empty /Name, so that every user, including one working with "
    "assistive technology, can tell which layer setup is active. Give every configuration a name."};
// The same test as optional_content_as, under the PDF/UA-1 clause.
inline constexpr Rule pdfua_optional_content_as{
    "PDFUA1-OPTIONAL-CONTENT-AS-001",
    Conformance,
    pdfua1,
    "optional-content configuration {} contains /AS",
    {},
    "ISO 14289-1 7.10",
    "Optional-content configurations must not switch layers automatically through /AS: content that appears or "
    "disappears without the user acting can be missed by assistive technology. Remove the /AS entries."};
// Stricter than file_spec_f_and_uf, because each of /F and /UF must resolve to a non-empty string.
// For example, /F () with /UF (a.txt) fails here but passes the PDF/A rule.
inline constexpr Rule pdfua_file_spec_f_and_uf{
    "PDFUA1-FILE-SPEC-F-AND-UF-001",
    Conformance,
    pdfua1,
    empty_f_or_uf,
    "reported a second time for the direct file specifications of actions",
    "ISO 14289-1 7.11",
    "A file specification must give a non-empty file name both in /F and, as Unicode text, in /UF, so that assistive "
    "technology can announce the attachment by a readable name. Add or fill the missing entry."};

// Lists every rule defined above, 26 in all, in the order of definition. A rule not listed here is
// not part of this area.
inline constexpr const Rule* table[] = {
    &names_embedded_files, &optional_content, &file_spec_embedded_file, &page_boundary, &pres_steps,
    &catalog_requirements, &alternate_presentations, &needs_rendering, &perms_entries, &acroform_xfa,
    &optional_content_name, &optional_content_duplicate_name, &optional_content_order, &optional_content_as,
    &signature_reference, &file_spec_f_and_uf, &embedded_file_pdfa, &embedded_file_mime, &file_spec_af_relationship,
    &file_spec_association, &embedded_file_pdfa4, &embedded_files_present, &info_dictionary,
    &pdfua_optional_content_name, &pdfua_optional_content_as, &pdfua_file_spec_f_and_uf,
};
// Ties the table to this file's name through __FILE__.
inline constexpr RuleArea area{__FILE__, table};
}  // namespace document_feature_rules

// PDF/A: the catalog, page, optional-content and embedded-file rules, in their order.
void validate_document_features(const RuleInputs& inputs, Failures& failures);
// PDF/A-1: file specifications with embedded files, of the EmbeddedFiles name tree and of actions.
void validate_pdf_specifications(const RuleInputs& inputs, Failures& failures);
// PDF/UA: the optional-content configurations' /Name and /AS, then the file specifications' /F and /UF.
void validate_pdfua_document_features(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
