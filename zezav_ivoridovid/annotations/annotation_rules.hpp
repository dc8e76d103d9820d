/*
 * Declares each annotation rule as a constexpr Rule row holding an id, a failure category, the
 * profiles it applies to, a message template, a scope note, the standard clauses and an
 * explanation, and gathers all rows in one table wrapped in a RuleArea. The validate functions
 * declared at the end pair each row with one AnnotationSummary list. Message templates take the
 * annotation index and the page through their {} placeholders, except page_tabs, which takes only
 * the page.
 */
#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

// Every rule reports the first finding of its list: "annotation {index} on page {page} ..." with
// the annotation's object id when it is indirect (and the only one).
namespace annotation_rules {
using enum FailureCategory;
using namespace profile_sets;
// Covers PDF/A-1 through PDF/A-3 with one row; validate_annotations chooses which subtype list it
// reads, so the same message serves two different allowed sets.
inline constexpr Rule subtype{
    "PDFA1B-ANNOTATION-SUBTYPE-001",
    Conformance,
    pdfa,
    "annotation {} on page {} has a missing or forbidden /Subtype",
    "PDF/A-1 permits 16 subtypes, PDF/A-2/3 six more",
    "ISO 19005-1 6.5.2; ISO 19005-2 6.3.1; ISO 19005-3 6.3.1",
    "Every annotation must name its type in /Subtype, and only the types defined by the PDF version each PDF/A part "
    "builds on (PDF 1.4 for PDF/A-1, ISO 32000-1 for PDF/A-2 and PDF/A-3) are allowed. Types that depend on playback "
    "are excluded: Sound and Movie, also FileAttachment under PDF/A-1, and 3D and Screen under PDF/A-2 and PDF/A-3. "
    "Remove such annotations or convert them to static page content."};
// PDF/A-4 admits PDF 2.0's Projection; each conformance level adds its own: 4e 3D and RichMedia,
// 4f FileAttachment. One row per level, each reading its own list.
inline constexpr std::string_view pdfa4_subtype_message =
    "annotation {} on page {} has a missing or forbidden /Subtype";
// Shared by all three PDF/A-4 rows, so a finding reads the same whichever conformance level is
// declared.
inline constexpr std::string_view pdfa4_subtype_explanation =
    "PDF/A-4 permits the annotation types of ISO 32000-2 except Sound, Screen and Movie annotations, and "
    "permits 3D and RichMedia annotations only in PDF/A-4e and FileAttachment annotations only in PDF/A-4f. "
    "Remove the annotation, or flatten what it shows into the page content, or declare the conformance level "
    "that admits it.";
// Limited to plain PdfA4 and fed the pdfa4_subtype list, which also flags 3D, RichMedia and
// FileAttachment annotations.
inline constexpr Rule pdfa4_subtype{"PDFA4-ANNOTATION-SUBTYPE-001", Conformance, {ValidationProfile::PdfA4},
                                    pdfa4_subtype_message, {}, "ISO 19005-4 6.3.1", pdfa4_subtype_explanation};
// Same id and message as the plain row, but it names only PdfA4e and reads a list that lets 3D and
// RichMedia pass; the three PDF/A-4 rows name one distinct profile each.
inline constexpr Rule pdfa4e_subtype{"PDFA4-ANNOTATION-SUBTYPE-001", Conformance, {ValidationProfile::PdfA4e},
                                     pdfa4_subtype_message, "3D and RichMedia are permitted", "ISO 19005-4 6.3.1",
                                     pdfa4_subtype_explanation};
// Names only PdfA4f and reads the list in which FileAttachment passes.
inline constexpr Rule pdfa4f_subtype{"PDFA4-ANNOTATION-SUBTYPE-001", Conformance, {ValidationProfile::PdfA4f},
                                     pdfa4_subtype_message, "FileAttachment is permitted", "ISO 19005-4 6.3.1",
                                     pdfa4_subtype_explanation};
// PdfA4e alone, since that is the only level whose subtype list lets 3D annotations through.
inline constexpr Rule three_d_format{
    "PDFA4-3D-STREAM-SUBTYPE-001", Conformance, {ValidationProfile::PdfA4e},
    "annotation {} on page {} has a 3D stream whose /Subtype is neither /U3D nor /PRC", {}, "ISO 19005-4 6.3.1",
    "PDF/A-4e admits 3D annotations whose artwork is U3D or PRC data, the two formats ISO 32000-2 defines, so "
    "that a reader can render them. Write the 3D stream's /Subtype as /U3D or /PRC to match its data, or convert "
    "the model to one of them."};
// PDF/A-1 only; a /CA of exactly 1 passes, any other number is a finding.
inline constexpr Rule opacity{
    "PDFA1B-ANNOTATION-OPACITY-001",
    Conformance,
    pdfa1,
    "annotation {} on page {} has /CA other than 1",
    {},
    "ISO 19005-1 6.5.3",
    "PDF/A-1 excludes transparency, and an annotation with a /CA value below 1.0 is drawn partly transparent. Remove "
    "/CA or set it to 1.0, for example by making highlights opaque or flattening them into the page."};
// One rule, worded for each family: PDF/A-1 also counts a missing /F, PDF/A-2/3 judge only a present one.
inline constexpr Rule pdfa1_flags{
    "PDFA1B-ANNOTATION-FLAGS-001",
    Conformance,
    pdfa1,
    "annotation {} on page {} is not printable or is hidden, invisible, or not viewable",
    "a missing /F counts, for Popup annotations too",
    "ISO 19005-1 6.5.3",
    "Every annotation must have /F flags that make it print and keep it visible: the Print flag set and the Hidden, "
    "Invisible and NoView flags clear. An archived page should look the same on screen and on paper. Set the flags "
    "when creating the annotations, or flatten the annotations into the page content."};
// Shares its id with pdfa1_flags but covers PDF/A-2 to 4 and reads only annotations that have /F;
// an absent /F in those profiles is left to flags_present, so it yields one finding, not two.
inline constexpr Rule pdfa2_flags{"PDFA1B-ANNOTATION-FLAGS-001",
                                  Conformance,
                                  pdfa2_to_4,
                                  "annotation {} on page {} has invalid PDF/A-2/3 annotation flags",
                                  "only a present /F",
                                  "ISO 19005-2 6.3.2; ISO 19005-3 6.3.2; ISO 19005-4 6.3.2",
                                  "Where an annotation has /F flags, the Print flag must be set and the Hidden, "
                                  "Invisible, NoView and ToggleNoView flags clear, so that the annotation shows both "
                                  "on screen and in print. Correct the flags, or flatten the annotations into the "
                                  "page content."};
// Together with pdfa2_flags this splits the PDF/A-2 to 4 flag check into absent /F (here, Popup
// excepted) and present but wrong /F.
inline constexpr Rule flags_present{
    "PDFA1B-ANNOTATION-FLAGS-PRESENT-001",
    Conformance,
    pdfa2_to_4,
    "annotation {} on page {} has no required /F annotation flags",
    "Popup annotations need no /F",
    "ISO 19005-2 6.3.2; ISO 19005-3 6.3.2; ISO 19005-4 6.3.2",
    "Every annotation except a Popup must have /F flags, so that whether it is shown and printed is stated rather than "
    "left to viewer defaults. Add /F with the Print flag set (the value 4)."};
// No PDF/A-1 row exists for a missing /AP; the Link, Popup and zero-size /Rect exemptions are
// applied when the list is built, not by this row.
inline constexpr Rule appearance_required{
    "PDFA1B-ANNOTATION-AP-REQUIRED-001",
    Conformance,
    pdfa2_to_4,
    "annotation {} on page {} has no required /AP appearance dictionary",
    "Link and Popup annotations and annotations with a zero-size /Rect need none",
    "ISO 19005-2 6.3.3; ISO 19005-3 6.3.3; ISO 19005-4 6.3.3",
    "Annotations must carry their own appearance in /AP, so that every viewer draws them alike instead of making up a "
    "look. Link and Popup annotations and annotations with a zero-size /Rect are exempt. Have the producer write "
    "appearance streams, or flatten the annotations into the page content."};
// The message is two adjacent literals joined at compile time into one template with two
// placeholders.
inline constexpr Rule appearance_entries{
    "PDFA1B-ANNOTATION-AP-ENTRIES-001",
    Conformance,
    pdfa1_to_4,
    "annotation {} on page {} has an /AP dictionary with entries other than "
    "only /N",
    {},
    "ISO 19005-1 6.5.3; ISO 19005-2 6.3.3; ISO 19005-3 6.3.3; ISO 19005-4 6.3.3",
    "An annotation's /AP dictionary may contain only the normal appearance /N. Rollover (/R) and down (/D) appearances "
    "change what is shown with mouse interaction, which an archived page must not depend on. Remove /R and /D from "
    "/AP."};
// One row for every PDF/A family; under PDF/A-1 validate_annotations feeds the list in which a
// push button's single stream passes, elsewhere the stricter list.
inline constexpr Rule button_appearance{
    "PDFA1B-WIDGET-BUTTON-APPEARANCE-001",
    Conformance,
    pdfa1_to_4,
    "annotation {} on page {} is a button Widget whose normal appearance is not "
    "a nonempty subdictionary",
    "PDF/A-1 accepts a push button's appearance stream",
    "ISO 19005-1 6.5.3; ISO 19005-2 6.3.3; ISO 19005-3 6.3.3; ISO 19005-4 6.3.3",
    "For check boxes and radio buttons (Widget annotations of /Btn fields) the normal appearance /N must be a "
    "dictionary of named states, such as /Off and /Yes, each with its own appearance stream, from which the field's "
    "value selects. Form tools normally write such a dictionary; re-create the field if it lacks one. PDF/A-1 also "
    "accepts a single stream for a push button."};
// The counterpart of button_appearance for annotations that are not button Widgets: there /N must
// be a stream, not a state dictionary.
inline constexpr Rule normal_appearance{
    "PDFA1B-ANNOTATION-NORMAL-APPEARANCE-001",
    Conformance,
    pdfa1_to_4,
    "annotation {} on page {} has a normal appearance that is not a stream",
    {},
    "ISO 19005-1 6.5.3; ISO 19005-2 6.3.3; ISO 19005-3 6.3.3; ISO 19005-4 6.3.3",
    "Apart from button fields, an annotation's normal appearance /N must be a single appearance stream, so that what "
    "is drawn does not depend on an appearance state. Replace the state dictionary with the stream that should be "
    "shown."};
// The scope note's RGB condition is applied in validate_annotations by comparing the output colour
// space before aggregating, not by this row.
inline constexpr Rule color{
    "PDFA1B-ANNOTATION-COLOR-001",
    Conformance,
    pdfa1,
    "annotation {} on page {} contains /C or /IC",
    "only when the output intent's profile is not an RGB profile",
    "ISO 19005-1 6.5.3",
    "The /C and /IC colour arrays of an annotation are device colour values with no colour profile of their own. "
    "PDF/A-1 allows them only when the output intent's profile is an RGB profile, which then defines them. Remove the "
    "entries, flatten the annotations, or use an RGB output intent."};

// Shares its scope with contents_alt, so one untagged comment without text can appear in both
// lists.
inline constexpr Rule annot_tag{
    "PDFUA1-ANNOTATION-ANNOT-TAG-001",
    Conformance,
    pdfua1,
    "annotation {} on page {} is not nested within an Annot structure element",
    "visible annotations inside the crop box other than Link, Widget and PrinterMark",
    "ISO 14289-1 7.18.1",
    "Annotations other than links, form fields and printer's marks, such as comments and stamps, must be tagged: each "
    "is referenced from an Annot structure element, so that assistive technology meets it at its place in the reading "
    "order. Hidden annotations and those outside the crop box are exempt. Export with comments tagged, or add the "
    "Annot elements in a tag editor."};
// Only Link annotations are judged here; annot_tag's scope leaves them out, so a link is not also
// asked for an Annot element.
inline constexpr Rule link_tag{"PDFUA1-LINK-LINK-TAG-001",
                               Conformance,
                               pdfua1,
                               "annotation {} on page {} is not nested within a Link structure element",
                               "visible Link annotations inside the crop box",
                               "ISO 14289-1 7.18.5",
                               "Each link annotation must be referenced from a Link structure element that also holds "
                               "the link text, so that screen readers announce the link where it occurs in the text. "
                               "Tagging producers do this for links made from hyperlinks in the source document."};
// Same scope as link_tag; a link can fail both its tagging and its /Contents independently.
inline constexpr Rule link_contents{
    "PDFUA1-LINK-CONTENTS-001",
    Conformance,
    pdfua1,
    "annotation {} on page {} does not include a non-empty /Contents alternate "
    "description",
    "visible Link annotations inside the crop box",
    "ISO 14289-1 7.18.5",
    "Each link annotation needs a /Contents text describing the link, since the clickable area itself carries no text "
    "for a screen reader. Producers usually fill it from the link text or its target."};
// Either a non-empty /Contents on the annotation or a non-empty /Alt on its structure element
// satisfies the rule.
inline constexpr Rule contents_alt{
    "PDFUA1-ANNOTATION-CONTENTS-ALT-001",
    Conformance,
    pdfua1,
    "annotation {} on page {} has neither a non-empty /Contents entry nor a non-empty "
    "/Alt entry in its enclosing structure element",
    "visible annotations inside the crop box other than Link, Widget and PrinterMark",
    "ISO 14289-1 7.18.1",
    "Annotations other than links, form fields and printer's marks need a text alternative: a non-empty /Contents in "
    "the annotation or an /Alt on its Annot structure element. It is what a screen reader says for a comment or stamp. "
    "Add a description to each such annotation."};
// Only visible TrapNet annotations inside the crop box are findings; hidden ones or those outside
// it pass.
inline constexpr Rule trap_net{
    "PDFUA1-TRAPNET-ANNOTATION-001",
    Conformance,
    pdfua1,
    "annotation {} on page {} is a visible, in-crop-box TrapNet annotation",
    {},
    "ISO 14289-1 7.18.2",
    "TrapNet annotations hold trapping data for printing and mean nothing to a reader, so PDF/UA does not allow them "
    "where they would appear on the page. Remove them from the document delivered to readers."};
// A visible, in-crop-box PrinterMark is a finding only when it is reachable from the logical
// structure.
inline constexpr Rule printer_mark{"PDFUA1-PRINTER-MARK-ARTIFACT-001",
                                   Conformance,
                                   pdfua1,
                                   "annotation {} on page {} is a visible, in-crop-box PrinterMark annotation "
                                   "included in logical structure",
                                   {},
                                   "ISO 14289-1 7.18.8",
                                   "PrinterMark annotations (colour bars, registration marks) are production aids "
                                   "rather than content, so they must stay out of the logical structure and be skipped "
                                   "by assistive technology. Remove their references from the structure tree."};
// Reported per page, not per annotation, and only for pages that have annotations.
inline constexpr Rule page_tabs{
    "PDFUA1-PAGE-TABS-001",
    Conformance,
    pdfua1,
    "page {} has annotations but no /Tabs /S entry",
    {},
    "ISO 14289-1 7.18.3",
    "On every page with annotations the tab order must follow the document structure, set by /Tabs /S in the page "
    "dictionary. Keyboard users then move through links and form fields in reading order. Most producers set it with "
    "their tagging or accessibility option."};
// Read by validate_pdfua_annotation_language, which returns before aggregating when the catalog
// has /Lang.
inline constexpr Rule contents_language{
    "PDFUA1-ANNOTATION-CONTENTS-LANGUAGE-001",
    Conformance,
    pdfua1,
    "annotation {} on page {} has /Contents without a tagged-structure or "
    "catalog /Lang",
    "only when the catalog has no /Lang",
    "ISO 14289-1 7.2",
    "A screen reader reads an annotation's /Contents aloud and needs its language, which comes from the /Lang of the "
    "enclosing structure element or of the catalog. Setting the document language in the catalog /Lang covers every "
    "annotation."};

// Lists each of the 22 rows declared above exactly once.
inline constexpr const Rule* table[] = {
    &subtype, &pdfa4_subtype, &pdfa4e_subtype, &pdfa4f_subtype, &three_d_format, &opacity, &pdfa1_flags, &pdfa2_flags,
    &flags_present, &appearance_required, &appearance_entries,
    &button_appearance, &normal_appearance, &color, &annot_tag, &link_tag, &link_contents, &contents_alt,
    &trap_net, &printer_mark, &page_tabs, &contents_language,
};
// Pairs the table with this header's path as __FILE__ gives it.
inline constexpr RuleArea area{__FILE__, table};
}  // namespace annotation_rules

// The PDF/A annotation rules.
void validate_annotations(const RuleInputs& inputs, Failures& failures);
// PDF/UA: the tagging, alternative-description, TrapNet, PrinterMark and page /Tabs rules.
void validate_pdfua_annotations(const RuleInputs& inputs, Failures& failures);
// PDF/UA, among the language rules: /Contents without a language.
void validate_pdfua_annotation_language(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
