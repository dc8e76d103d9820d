/*
 * Defines the content rules as constant Rule rows and lists them in table for the rule area. Each
 * row gives an identifier, a category, the profiles it applies to, a message pattern, a short note
 * or {}, the clauses it rests on, and an explanation with a remedy. The checks in
 * content_rules.cpp fill the {placeholders} in each pattern. The validate_ functions declared
 * below run those checks, each at the point named in its comment.
 */
#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

// The rules judged from what content execution recorded. Aggregated rows report the first
// finding's message (the pattern in the row); the others fill in the row's pattern.
namespace content_rules {
using enum FailureCategory;
using namespace profile_sets;
// PDF/A, with the graphics rules.
inline constexpr Rule icc_cmyk_overprint{
    "PDFA1B-ICCBased-CMYK-OVERPRINT-001", Conformance, pdfa2_to_4,
    "{location} paints ICCBased CMYK with overprint mode {mode} and enabled overprinting", {},
    "ISO 19005-2 6.2.4.2; ISO 19005-3 6.2.4.2; ISO 19005-4 6.2.4.2",
    "When content painted in an ICC-based CMYK colour space overprints (/OP or /op true), the overprint mode /OPM must "
    "not be 1. Mode 1 treats zero components as transparent, which makes the result depend on the device. Set /OPM 0, "
    "or turn overprinting off for such colours."};
// {names} holds resource names. ContentExecutor::resource marks a name as inherited when it is
// found in the fallback resources, or in the primary ones when record_primary is set.
inline constexpr Rule inherited_resources{"PDFA1B-CONTENT-RESOURCES-001", Conformance, pdfa2_to_4,
                                          "{location} refers to resources inherited from its page: {names}", {},
                                          "ISO 19005-2 6.2.2; ISO 19005-3 6.2.2; ISO 19005-4 6.2.2",
                                          "A content stream must find its fonts, images and other resources in its own "
                                          "/Resources dictionary: a form, pattern or Type 3 glyph, for example, may "
                                          "not rely on those of the page that uses it. Give each such stream a "
                                          "/Resources dictionary naming what it uses."};
// The operators as "{label}: {operator}", joined with "; ".
inline constexpr Rule undefined_operators{"PDFA1B-CONTENT-OPERATOR-001", Conformance, pdfa1_to_4,
                                          "content uses operators not defined by PDF 1.4: {operators}", {},
                                          "ISO 19005-1 6.2.10; ISO 19005-2 6.2.2; ISO 19005-3 6.2.2; ISO 19005-4 6.2.2",
                                          "Content may use only operators that PDF defines, even inside BX and EX "
                                          "compatibility sections, since a reader skips unknown ones and the page "
                                          "could be incomplete. Re-create the content with a producer that writes "
                                          "standard operators."};
// Reported once, with {label} filled from the summary's lzw_inline_image label.
inline constexpr Rule inline_image_lzw{"PDFA1B-INLINE-IMAGE-LZW-001", Conformance, pdfa1_to_4,
                                       "{label} declares the forbidden LZW inline-image filter", {},
                                       "ISO 19005-1 6.1.10; ISO 19005-2 6.1.10; ISO 19005-3 6.1.10; ISO 19005-4 6.1.9",
                                       "An inline image may not be compressed with LZW (/LZW or /LZWDecode in "
                                       "/Filter), a filter excluded from PDF/A for licensing reasons. Re-save the "
                                       "image with Flate or another allowed filter."};
// The message holds two patterns separated by " | ". The inline-image check fills it with an extra
// argument 0 and the inline image's label. Its note says image XObjects report under this rule
// too, so one row covers both kinds of image.
inline constexpr Rule inline_image_interpolate{"PDFA1B-IMAGE-INTERPOLATE-001", Conformance, pdfa,
                                               "{label} sets the forbidden true inline-image interpolation flag | "
                                               "image dictionary /Interpolate is not false",
                                               "image XObjects report here too",
                                               "ISO 19005-1 6.2.4; ISO 19005-2 6.2.8.1; ISO 19005-3 6.2.8.1",
                                               "An image, inline or XObject, must not ask for interpolation "
                                               "(/Interpolate or /I true), because readers smooth images in different "
                                               "ways and the page would look different. Remove the entry or set it to "
                                               "false."};
// PDF/A, with the font rules.
inline constexpr Rule graphics_state_nesting{"PDFA1B-GRAPHICS-STATE-NESTING-001", Conformance, pdfa,
                                             "{location} reaches graphics-state nesting depth {depth}", {},
                                             "ISO 19005-1 6.1.12; ISO 19005-2 6.1.13; ISO 19005-3 6.1.13",
                                             "Graphics states may be saved (q) no more than 28 deep, the depth that "
                                             "readers are required to support; deeper content may not render. "
                                             "Re-create the content with fewer nested q and Q pairs, for example by "
                                             "flattening nested forms."};
// Tagged PDF/A: structure elements, then marked-content property lists (two failures at most).
inline constexpr Rule level_a_language{"PDFA1A-LANG-001", Conformance, level_a,
                                       "{where} /Lang is not an RFC 1766 language identifier", {},
                                       "ISO 19005-1 6.8.4; ISO 19005-2 6.7.4; ISO 19005-3 6.7.4",
                                       "A /Lang entry, in the catalog, a structure element or a marked-content "
                                       "property list, must be a language identifier such as en-GB. It tells screen "
                                       "readers and search tools which language the text is in. Correct the value to a "
                                       "valid language tag."};
// PDF/UA-1.
inline constexpr Rule artifact_nested{"PDFUA1-ARTIFACT-NESTED-001", Conformance, pdfua1,
                                      "{location} contains /Artifact marked content inside tagged content", {},
                                      "ISO 14289-1 7.1",
                                      "Content marked as /Artifact (decoration, page headers and the like) may not sit "
                                      "inside content tagged as real content, since assistive technology could not "
                                      "tell what to read. Close the tagged section before the artifact, or tag the "
                                      "content consistently."};
// Findings come from record_tagged_content_if_nested_in_artifact, which fills only {location}.
inline constexpr Rule tagged_inside_artifact{"PDFUA1-TAGGED-CONTENT-INSIDE-ARTIFACT-001", Conformance, pdfua1,
                                             "{location} contains tagged content inside /Artifact marked content", {},
                                             "ISO 14289-1 7.1",
                                             "Content tagged as real content may not sit inside content marked as "
                                             "/Artifact, since assistive technology skips artifacts and would miss it. "
                                             "Move the tagged content out of the artifact, or mark all of it as "
                                             "artifact if it is decoration."};
// record_untagged_content fills {location} with the frame location and {kind} with the kind of
// content it was called for. Once the retained list is full, further findings are only counted.
inline constexpr Rule content_tagging{
    "PDFUA1-CONTENT-TAGGING-001", Conformance, pdfua1,
    "{location} contains {kind} that is neither /Artifact nor tagged real content", {},
    "ISO 14289-1 7.1",
    "Every piece of content must either be tagged as real content, belonging to a structure element, or be marked as "
    "/Artifact. Untagged content is skipped or read in the wrong order by assistive technology. Tag the content, or "
    "mark decoration as artifacts."};
// Reported once for each qualifying form, with the form's id attached. {number} and {generation}
// come from that id and {count} from its use count, which must be 2 or more, with an MCID in the
// form, for a failure.
inline constexpr Rule form_structure{
    "PDFUA1-FORM-STRUCTURE-001", Conformance, pdfua1,
    "Form XObject ({number}, {generation}) contains marked content with MCIDs and is referenced {count} times; its "
    "semantic parent is not unique", {},
    "ISO 14289-1 7.20",
    "A form XObject whose content carries marked-content identifiers (MCID) may be drawn only once, since each MCID "
    "belongs to exactly one structure element. Drawn twice, the same content would have two places in the structure. "
    "Copy the form for each use, or tag its content as a whole through an object reference."};
// Has the same message as level_a_language but applies to PDF/UA-1. Structure-element and
// marked-content findings are merged into one list before aggregation.
inline constexpr Rule language_tag{"PDFUA1-LANGUAGE-TAG-001", Conformance, pdfua1,
                                   "{where} /Lang is not an RFC 1766 language identifier", {},
                                   "ISO 14289-1 7.2",
                                   "A /Lang entry, in the catalog, a structure element or a marked-content property "
                                   "list, must be a language identifier such as en-GB, so that screen readers pick the "
                                   "right pronunciation. Correct the value to a valid language tag."};
// This row and the next three carry the note "only without a catalog /Lang".
// validate_pdfua_content_language returns early when the catalog has /Lang, so they are never
// judged then.
inline constexpr Rule span_actual_text_language{
    "PDFUA1-SPAN-ACTUAL-TEXT-LANGUAGE-001", Conformance, pdfua1,
    "{location} Span marked content /ActualText has no local, inherited, or catalog /Lang",
    "only without a catalog /Lang",
    "ISO 14289-1 7.2",
    "The /ActualText of a Span marked-content sequence must have a known language: a /Lang in the marked content, an "
    "enclosing structure element or the catalog. Screen readers need it to pronounce the text. Set /Lang in the "
    "document catalog, or where the language changes."};
// Same pattern as the /ActualText row, for the /Alt entry of a Span sequence; findings come from
// span_alt_without_lang.
inline constexpr Rule span_alt_text_language{
    "PDFUA1-SPAN-ALT-TEXT-LANGUAGE-001", Conformance, pdfua1,
    "{location} Span marked content /Alt has no local, inherited, or catalog /Lang", "only without a catalog /Lang",
    "ISO 14289-1 7.2",
    "The /Alt text of a Span marked-content sequence must have a known language: a /Lang in the marked content, an "
    "enclosing structure element or the catalog. Screen readers need it to pronounce the text. Set /Lang in the "
    "document catalog, or where the language changes."};
// Covers the /E entry; findings come from span_e_without_lang.
inline constexpr Rule span_e_text_language{
    "PDFUA1-SPAN-E-TEXT-LANGUAGE-001", Conformance, pdfua1,
    "{location} Span marked content /E has no local, inherited, or catalog /Lang", "only without a catalog /Lang",
    "ISO 14289-1 7.2",
    "The expansion (/E) of a Span marked-content sequence must have a known language: a /Lang in the marked content, "
    "an enclosing structure element or the catalog. Screen readers need it to pronounce the text. Set /Lang in the "
    "document catalog, or where the language changes."};
// Covers text in general rather than Span entries; findings come from text_without_lang.
inline constexpr Rule text_language{"PDFUA1-TEXT-LANGUAGE-001", Conformance, pdfua1,
                                    "{location} text has no local, inherited, or catalog /Lang",
                                    "only without a catalog /Lang",
                                    "ISO 14289-1 7.2",
                                    "Text must have a known natural language, from /Lang on its structure element, an "
                                    "enclosing marked-content sequence or the document catalog. Screen readers need it "
                                    "to pronounce the text. Set /Lang in the document catalog, and on elements in "
                                    "another language."};

// Lists each of the 16 rows above once, in declaration order.
inline constexpr const Rule* table[] = {
    &icc_cmyk_overprint,     &inherited_resources,       &undefined_operators,    &inline_image_lzw,
    &inline_image_interpolate, &graphics_state_nesting,  &level_a_language,       &artifact_nested,
    &tagged_inside_artifact, &content_tagging,           &form_structure,         &language_tag,
    &span_actual_text_language, &span_alt_text_language, &span_e_text_language,   &text_language,
};
// Pairs the rule list with __FILE__, the path of this header, as one RuleArea.
inline constexpr RuleArea area{__FILE__, table};
}  // namespace content_rules

// PDF/A, in the graphics group: ICC-based CMYK overprint, inherited resources, undefined
// operators, LZW and interpolated inline images.
void validate_content_operations(const RuleInputs& inputs, Failures& failures);
// PDF/A, in the last group where the font rules pass the content's nesting findings on.
void validate_graphics_state_nesting(const RuleInputs& inputs, Failures& failures);
// Tagged PDF/A, after the structure tree rules.
void validate_level_a_language(const RuleInputs& inputs, Failures& failures);
// PDF/UA-1, in the last group: artifacts, tagging, form structure and language tags.
void validate_pdfua_content_tagging(const RuleInputs& inputs, Failures& failures);
// PDF/UA-1, in the last group after the structure's language rules: the language of Span
// marked content and of text.
void validate_pdfua_content_language(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
