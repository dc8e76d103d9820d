#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

// The catalog, page, optional-content and embedded-file rules. Lists are aggregated into at
// most one failure each.
namespace document_feature_rules {
using enum FailureCategory;
using enum ValidationProfile;
using namespace profile_sets;
inline constexpr ProfileSet pdfa2{PdfA2b, PdfA2a, PdfA2u};
inline constexpr ProfileSet pdfa3{PdfA3b, PdfA3a, PdfA3u};
inline constexpr std::string_view f_and_uf = "embedded-file specification is missing /F or /UF";
inline constexpr std::string_view empty_f_or_uf = "embedded-file specification is missing or has an empty /F or /UF";

// PDF/A-1.
inline constexpr Rule names_embedded_files{"PDFA1B-NAMES-EMBEDDED-FILES-001", Conformance, pdfa1,
                                           "the catalog Names dictionary contains an EmbeddedFiles entry"};
inline constexpr Rule optional_content{"PDFA1B-OPTIONAL-CONTENT-001", Conformance, pdfa1,
                                       "the document catalog contains an OCProperties entry"};
inline constexpr Rule file_spec_embedded_file{"PDFA1B-FILE-SPEC-EMBEDDED-FILE-001", Conformance, pdfa1,
                                              "{file specification} contains an EF entry"};
// PDF/A-2/3.
inline constexpr Rule page_boundary{"PDFA1B-PAGE-BOUNDARY-001", Conformance, pdfa2_3, "page {} has an invalid /{} size"};
inline constexpr Rule pres_steps{"PDFA1B-PRES-STEPS-001", Conformance, pdfa2_3, "page {} contains /PresSteps"};
inline constexpr Rule catalog_requirements{"PDFA1B-CATALOG-REQUIREMENTS-001", Conformance, pdfa2_3,
                                           "document catalog contains /Requirements"};
inline constexpr Rule alternate_presentations{"PDFA1B-ALTERNATE-PRESENTATIONS-001", Conformance, pdfa2_3,
                                              "document name dictionary contains /AlternatePresentations"};
inline constexpr Rule needs_rendering{"PDFA1B-CATALOG-NEEDS-RENDERING-001", Conformance, pdfa2_to_4,
                                      "document catalog contains a non-false /NeedsRendering value"};
inline constexpr Rule perms_entries{"PDFA1B-PERMS-ENTRIES-001", Conformance, pdfa2_to_4,
                                    "permissions dictionary contains a key other than /UR3 or /DocMDP"};
inline constexpr Rule acroform_xfa{"PDFA1B-ACROFORM-XFA-001", Conformance, pdfa2_to_4, "the catalog AcroForm contains /XFA"};
inline constexpr Rule optional_content_name{"PDFA1B-OPTIONAL-CONTENT-NAME-001", Conformance, pdfa2_to_4,
                                            "optional-content configuration {} has no nonempty /Name"};
inline constexpr Rule optional_content_duplicate_name{"PDFA1B-OPTIONAL-CONTENT-DUPLICATE-NAME-001", Conformance,
                                                      pdfa2_to_4, "optional-content configuration {} duplicates /Name {}"};
inline constexpr Rule optional_content_order{"PDFA1B-OPTIONAL-CONTENT-ORDER-001", Conformance, pdfa2_to_4,
                                             "optional-content configuration {} /Order omits an OCG"};
inline constexpr Rule optional_content_as{"PDFA1B-OPTIONAL-CONTENT-AS-001", Conformance, pdfa2_to_4,
                                          "optional-content configuration {} contains /AS"};
inline constexpr Rule signature_reference{
    "PDFA1B-SIGNATURE-REFERENCE-001", Conformance, pdfa2_3,
    "signature reference contains a forbidden digest key in the presence of DocMDP"};
inline constexpr Rule file_spec_f_and_uf{"PDFA1B-FILE-SPEC-F-AND-UF-001", Conformance, pdfa2_3, f_and_uf,
                                         "reported a second time for the file specifications of actions"};
inline constexpr Rule embedded_file_pdfa{"PDFA1B-EMBEDDED-FILE-PDFA-001", Conformance, pdfa2,
                                         "embedded-file stream /{} is not a valid PDF/A-1 or PDF/A-2 document"};
inline constexpr Rule embedded_file_mime{"PDFA1B-EMBEDDED-FILE-MIME-001", Conformance, pdfa3 | ProfileSet{PdfA4f},
                                         "embedded-file stream /{} has no valid MIME /Subtype"};
inline constexpr Rule file_spec_af_relationship{"PDFA1B-FILE-SPEC-AF-RELATIONSHIP-001", Conformance, pdfa3 | pdfa4,
                                                "associated-file specification is missing /AFRelationship"};
inline constexpr Rule file_spec_association{"PDFA1B-FILE-SPEC-ASSOCIATION-001", Conformance, pdfa3,
                                            "embedded-file specification is not referenced by an /AF association"};
// PDF/A-4.
inline constexpr Rule embedded_file_pdfa4{
    "PDFA4-EMBEDDED-FILE-PDFA-001", Conformance, {PdfA4, PdfA4e},
    "embedded-file stream /{} is not a valid PDF/A-1, PDF/A-2 or PDF/A-4 document",
    "a PDF/A-4 file is one with a PDF 2.0 header", "ISO 19005-4 6.9",
    "PDF/A-4 and PDF/A-4e files may embed only files that are themselves PDF/A-1, PDF/A-2 or PDF/A-4 "
    "documents; PDF/A-4f admits any file. Convert the embedded file to PDF/A before embedding it, or declare "
    "PDF/A-4f."};
inline constexpr Rule embedded_files_present{
    "PDFA4-EMBEDDED-FILES-001", Conformance, {PdfA4f},
    "the catalog Names dictionary has no EmbeddedFiles entry", {}, "ISO 19005-4 6.9",
    "A PDF/A-4f file is one that carries embedded files, listed in the EmbeddedFiles name tree of the catalog's "
    "name dictionary. Add the embedded files to that name tree, or declare PDF/A-4 when the file embeds none."};
inline constexpr Rule info_dictionary{
    "PDFA4-INFO-DICTIONARY-001", Conformance, pdfa4,
    "the trailer has a document information dictionary but the catalog has no /PieceInfo | "
    "the document information dictionary contains /{}, not only /ModDate",
    {}, "ISO 19005-4 6.1.3",
    "PDF/A-4 keeps document metadata in the XMP stream alone: a document information dictionary may exist only "
    "beside a catalog /PieceInfo, and then holds nothing but /ModDate. Remove /Info from the trailer, or every "
    "entry but /ModDate when page-piece data needs it."};
// PDF/UA-1.
inline constexpr Rule pdfua_optional_content_name{"PDFUA1-OPTIONAL-CONTENT-NAME-001", Conformance, pdfua1,
                                                  "optional-content configuration {} has no nonempty /Name"};
inline constexpr Rule pdfua_optional_content_as{"PDFUA1-OPTIONAL-CONTENT-AS-001", Conformance, pdfua1,
                                                "optional-content configuration {} contains /AS"};
inline constexpr Rule pdfua_file_spec_f_and_uf{"PDFUA1-FILE-SPEC-F-AND-UF-001", Conformance, pdfua1, empty_f_or_uf,
                                               "reported a second time for the direct file specifications of actions"};

inline constexpr const Rule* table[] = {
    &names_embedded_files, &optional_content, &file_spec_embedded_file, &page_boundary, &pres_steps,
    &catalog_requirements, &alternate_presentations, &needs_rendering, &perms_entries, &acroform_xfa,
    &optional_content_name, &optional_content_duplicate_name, &optional_content_order, &optional_content_as,
    &signature_reference, &file_spec_f_and_uf, &embedded_file_pdfa, &embedded_file_mime, &file_spec_af_relationship,
    &file_spec_association, &embedded_file_pdfa4, &embedded_files_present, &info_dictionary, &pdfua_optional_content_name, &pdfua_optional_content_as, &pdfua_file_spec_f_and_uf,
};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace document_feature_rules

// PDF/A: the catalog, page, optional-content and embedded-file rules, in their order.
void validate_document_features(const RuleInputs& inputs, Failures& failures);
// PDF/A-1: file specifications with embedded files, of the EmbeddedFiles name tree and of actions.
void validate_pdf_specifications(const RuleInputs& inputs, Failures& failures);
// PDF/UA: the optional-content configurations' /Name and /AS, then the file specifications' /F and /UF.
void validate_pdfua_document_features(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
