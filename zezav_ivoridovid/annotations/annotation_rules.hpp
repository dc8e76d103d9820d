#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

// Every rule reports the first finding of its list: "annotation {index} on page {page} ..." with
// the annotation's object id when it is indirect (and the only one).
namespace annotation_rules {
using enum FailureCategory;
using namespace profile_sets;
inline constexpr Rule subtype{"PDFA1B-ANNOTATION-SUBTYPE-001", Conformance, pdfa,
                              "annotation {} on page {} has a missing or forbidden /Subtype",
                              "PDF/A-1 permits 16 subtypes, PDF/A-2/3 six more"};
// PDF/A-4 admits PDF 2.0's Projection; each conformance level adds its own: 4e 3D and RichMedia,
// 4f FileAttachment. One row per level, each reading its own list.
inline constexpr std::string_view pdfa4_subtype_message = "annotation {} on page {} has a missing or forbidden /Subtype";
inline constexpr std::string_view pdfa4_subtype_explanation =
    "PDF/A-4 permits the annotation types of ISO 32000-2 except Sound, Screen and Movie annotations, and "
    "permits 3D and RichMedia annotations only in PDF/A-4e and FileAttachment annotations only in PDF/A-4f. "
    "Remove the annotation, or flatten what it shows into the page content, or declare the conformance level "
    "that admits it.";
inline constexpr Rule pdfa4_subtype{"PDFA4-ANNOTATION-SUBTYPE-001", Conformance, {ValidationProfile::PdfA4},
                                    pdfa4_subtype_message, {}, "ISO 19005-4 6.3.1", pdfa4_subtype_explanation};
inline constexpr Rule pdfa4e_subtype{"PDFA4-ANNOTATION-SUBTYPE-001", Conformance, {ValidationProfile::PdfA4e},
                                     pdfa4_subtype_message, "3D and RichMedia are permitted", "ISO 19005-4 6.3.1",
                                     pdfa4_subtype_explanation};
inline constexpr Rule pdfa4f_subtype{"PDFA4-ANNOTATION-SUBTYPE-001", Conformance, {ValidationProfile::PdfA4f},
                                     pdfa4_subtype_message, "FileAttachment is permitted", "ISO 19005-4 6.3.1",
                                     pdfa4_subtype_explanation};
inline constexpr Rule three_d_format{
    "PDFA4-3D-STREAM-SUBTYPE-001", Conformance, {ValidationProfile::PdfA4e},
    "annotation {} on page {} has a 3D stream whose /Subtype is neither /U3D nor /PRC", {}, "ISO 19005-4 6.3.1",
    "PDF/A-4e admits 3D annotations whose artwork is U3D or PRC data, the two formats ISO 32000-2 defines, so "
    "that a reader can render them. Write the 3D stream's /Subtype as /U3D or /PRC to match its data, or convert "
    "the model to one of them."};
inline constexpr Rule opacity{"PDFA1B-ANNOTATION-OPACITY-001", Conformance, pdfa1,
                              "annotation {} on page {} has /CA other than 1"};
// One rule, worded for each family: PDF/A-1 also counts a missing /F, PDF/A-2/3 judge only a present one.
inline constexpr Rule pdfa1_flags{"PDFA1B-ANNOTATION-FLAGS-001", Conformance, pdfa1,
                                  "annotation {} on page {} is not printable or is hidden, invisible, or not viewable",
                                  "a missing /F counts, for Popup annotations too"};
inline constexpr Rule pdfa2_flags{"PDFA1B-ANNOTATION-FLAGS-001", Conformance, pdfa2_to_4,
                                  "annotation {} on page {} has invalid PDF/A-2/3 annotation flags",
                                  "only a present /F"};
inline constexpr Rule flags_present{"PDFA1B-ANNOTATION-FLAGS-PRESENT-001", Conformance, pdfa2_to_4,
                                    "annotation {} on page {} has no required /F annotation flags",
                                    "Popup annotations need no /F"};
inline constexpr Rule appearance_required{
    "PDFA1B-ANNOTATION-AP-REQUIRED-001", Conformance, pdfa2_to_4,
    "annotation {} on page {} has no required /AP appearance dictionary",
    "Link and Popup annotations and annotations with a zero-size /Rect need none"};
inline constexpr Rule appearance_entries{"PDFA1B-ANNOTATION-AP-ENTRIES-001", Conformance, pdfa1_to_4,
                                         "annotation {} on page {} has an /AP dictionary with entries other than "
                                         "only /N"};
inline constexpr Rule button_appearance{"PDFA1B-WIDGET-BUTTON-APPEARANCE-001", Conformance, pdfa1_to_4,
                                        "annotation {} on page {} is a button Widget whose normal appearance is not "
                                        "a nonempty subdictionary",
                                        "PDF/A-1 accepts a push button's appearance stream"};
inline constexpr Rule normal_appearance{"PDFA1B-ANNOTATION-NORMAL-APPEARANCE-001", Conformance, pdfa1_to_4,
                                        "annotation {} on page {} has a normal appearance that is not a stream"};
inline constexpr Rule color{"PDFA1B-ANNOTATION-COLOR-001", Conformance, pdfa1,
                            "annotation {} on page {} contains /C or /IC",
                            "only when the output intent's profile is not an RGB profile"};

inline constexpr Rule annot_tag{"PDFUA1-ANNOTATION-ANNOT-TAG-001", Conformance, pdfua1,
                                "annotation {} on page {} is not nested within an Annot structure element",
                                "visible annotations inside the crop box other than Link, Widget and PrinterMark"};
inline constexpr Rule link_tag{"PDFUA1-LINK-LINK-TAG-001", Conformance, pdfua1,
                               "annotation {} on page {} is not nested within a Link structure element",
                               "visible Link annotations inside the crop box"};
inline constexpr Rule link_contents{"PDFUA1-LINK-CONTENTS-001", Conformance, pdfua1,
                                    "annotation {} on page {} does not include a non-empty /Contents alternate "
                                    "description",
                                    "visible Link annotations inside the crop box"};
inline constexpr Rule contents_alt{"PDFUA1-ANNOTATION-CONTENTS-ALT-001", Conformance, pdfua1,
                                   "annotation {} on page {} has neither a non-empty /Contents entry nor a non-empty "
                                   "/Alt entry in its enclosing structure element",
                                   "visible annotations inside the crop box other than Link, Widget and PrinterMark"};
inline constexpr Rule trap_net{"PDFUA1-TRAPNET-ANNOTATION-001", Conformance, pdfua1,
                               "annotation {} on page {} is a visible, in-crop-box TrapNet annotation"};
inline constexpr Rule printer_mark{"PDFUA1-PRINTER-MARK-ARTIFACT-001", Conformance, pdfua1,
                                   "annotation {} on page {} is a visible, in-crop-box PrinterMark annotation "
                                   "included in logical structure"};
inline constexpr Rule page_tabs{"PDFUA1-PAGE-TABS-001", Conformance, pdfua1,
                                "page {} has annotations but no /Tabs /S entry"};
inline constexpr Rule contents_language{"PDFUA1-ANNOTATION-CONTENTS-LANGUAGE-001", Conformance, pdfua1,
                                        "annotation {} on page {} has /Contents without a tagged-structure or "
                                        "catalog /Lang",
                                        "only when the catalog has no /Lang"};

inline constexpr const Rule* table[] = {
    &subtype, &pdfa4_subtype, &pdfa4e_subtype, &pdfa4f_subtype, &three_d_format, &opacity, &pdfa1_flags, &pdfa2_flags, &flags_present, &appearance_required, &appearance_entries,
    &button_appearance, &normal_appearance, &color, &annot_tag, &link_tag, &link_contents, &contents_alt,
    &trap_net, &printer_mark, &page_tabs, &contents_language,
};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace annotation_rules

// The PDF/A annotation rules.
void validate_annotations(const RuleInputs& inputs, Failures& failures);
// PDF/UA: the tagging, alternative-description, TrapNet, PrinterMark and page /Tabs rules.
void validate_pdfua_annotations(const RuleInputs& inputs, Failures& failures);
// PDF/UA, among the language rules: /Contents without a language.
void validate_pdfua_annotation_language(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
