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
    "{location} paints ICCBased CMYK with overprint mode {mode} and enabled overprinting"};
inline constexpr Rule inherited_resources{"PDFA1B-CONTENT-RESOURCES-001", Conformance, pdfa2_to_4,
                                          "{location} refers to resources inherited from its page: {names}"};
// The operators as "{label}: {operator}", joined with "; ".
inline constexpr Rule undefined_operators{"PDFA1B-CONTENT-OPERATOR-001", Conformance, pdfa1_to_4,
                                          "content uses operators not defined by PDF 1.4: {operators}"};
inline constexpr Rule inline_image_lzw{"PDFA1B-INLINE-IMAGE-LZW-001", Conformance, pdfa1_to_4,
                                       "{label} declares the forbidden LZW inline-image filter"};
inline constexpr Rule inline_image_interpolate{"PDFA1B-IMAGE-INTERPOLATE-001", Conformance, pdfa,
                                               "{label} sets the forbidden true inline-image interpolation flag | "
                                               "image dictionary /Interpolate is not false",
                                               "image XObjects report here too"};
// PDF/A, with the font rules.
inline constexpr Rule graphics_state_nesting{"PDFA1B-GRAPHICS-STATE-NESTING-001", Conformance, pdfa,
                                             "{location} reaches graphics-state nesting depth {depth}"};
// Tagged PDF/A: structure elements, then marked-content property lists (two failures at most).
inline constexpr Rule level_a_language{"PDFA1A-LANG-001", Conformance, level_a,
                                       "{where} /Lang is not an RFC 1766 language identifier"};
// PDF/UA-1.
inline constexpr Rule artifact_nested{"PDFUA1-ARTIFACT-NESTED-001", Conformance, pdfua1,
                                      "{location} contains /Artifact marked content inside tagged content"};
inline constexpr Rule tagged_inside_artifact{"PDFUA1-TAGGED-CONTENT-INSIDE-ARTIFACT-001", Conformance, pdfua1,
                                             "{location} contains tagged content inside /Artifact marked content"};
inline constexpr Rule content_tagging{
    "PDFUA1-CONTENT-TAGGING-001", Conformance, pdfua1,
    "{location} contains {kind} that is neither /Artifact nor tagged real content"};
inline constexpr Rule form_structure{
    "PDFUA1-FORM-STRUCTURE-001", Conformance, pdfua1,
    "Form XObject ({number}, {generation}) contains marked content with MCIDs and is referenced {count} times; its "
    "semantic parent is not unique"};
inline constexpr Rule language_tag{"PDFUA1-LANGUAGE-TAG-001", Conformance, pdfua1,
                                   "{where} /Lang is not an RFC 1766 language identifier"};
inline constexpr Rule span_actual_text_language{
    "PDFUA1-SPAN-ACTUAL-TEXT-LANGUAGE-001", Conformance, pdfua1,
    "{location} Span marked content /ActualText has no local, inherited, or catalog /Lang",
    "only without a catalog /Lang"};
inline constexpr Rule span_alt_text_language{
    "PDFUA1-SPAN-ALT-TEXT-LANGUAGE-001", Conformance, pdfua1,
    "{location} Span marked content /Alt has no local, inherited, or catalog /Lang", "only without a catalog /Lang"};
inline constexpr Rule span_e_text_language{
    "PDFUA1-SPAN-E-TEXT-LANGUAGE-001", Conformance, pdfua1,
    "{location} Span marked content /E has no local, inherited, or catalog /Lang", "only without a catalog /Lang"};
inline constexpr Rule text_language{"PDFUA1-TEXT-LANGUAGE-001", Conformance, pdfua1,
                                    "{location} text has no local, inherited, or catalog /Lang",
                                    "only without a catalog /Lang"};

inline constexpr const Rule* table[] = {
    &icc_cmyk_overprint,     &inherited_resources,       &undefined_operators,    &inline_image_lzw,
    &inline_image_interpolate, &graphics_state_nesting,  &level_a_language,       &artifact_nested,
    &tagged_inside_artifact, &content_tagging,           &form_structure,         &language_tag,
    &span_actual_text_language, &span_alt_text_language, &span_e_text_language,   &text_language,
};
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
