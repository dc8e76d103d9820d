/*
 * Declares the form rules as constexpr Rule values. Each gives an id, a failure category, the
 * profiles it applies to, a message pattern whose {} slots are filled per finding, a note on its
 * scope, the ISO clauses and advice. The using-declarations bring Conformance and the profile sets
 * into scope. table and area group the rules under this file's name, and the three validate
 * functions map FormSummary lists onto them.
 */
#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

namespace form_rules {
using enum FailureCategory;
using namespace profile_sets;
// No {} slot: each finding's text is the message itself, with the AcroForm's id when it was
// referenced.
inline constexpr Rule need_appearances{
    "PDFA1B-ACROFORM-NEED-APPEARANCES-001", Conformance, pdfa1_to_4,
    "the catalog AcroForm has /NeedAppearances true or a non-boolean value", {},
    "ISO 19005-1 6.9; ISO 19005-2 6.4.1; ISO 19005-3 6.4.1; ISO 19005-4 6.4.1",
    "/NeedAppearances true asks the reader to draw the form fields itself, so each reader may show the filled-in form "
    "differently. It must be absent or false, and every field must bring its own appearance stream; have the producer "
    "generate appearances (often 'flatten' or 'generate appearances' on saving)."};
// The note matches the inspection, which skips widgets whose /Rect has zero width and height.
inline constexpr Rule widget_appearance{
    "PDFA1B-WIDGET-APPEARANCE-001", Conformance, pdfa1_to_4,
    "Widget annotation {} on page {} has no appearance dictionary",
    "widgets with a zero-size /Rect need none",
    "ISO 19005-1 6.9; ISO 19005-2 6.3.3; ISO 19005-3 6.3.3; ISO 19005-4 6.4.1",
    "Every visible form field widget must have an appearance dictionary (/AP) with a normal appearance stream, which "
    "fixes exactly how the field and its value look on every reader. Have the producer generate the appearances "
    "before saving as PDF/A."};
// The single slot takes the field's walk label, such as "AcroForm field 0 child 2".
inline constexpr Rule tu_language{
    "PDFUA1-FORM-FIELD-TU-LANGUAGE-001", Conformance, pdfua1,
    "{} has /TU without an associated structure or catalog /Lang", "only when the catalog has no /Lang",
    "ISO 14289-1 7.2",
    "A screen reader speaks a field's description (/TU) in the language the document declares; with no /Lang on the "
    "field's structure element nor on the catalog, it has to guess. Set the document language in the catalog (/Lang), "
    "usually the document language setting of the authoring tool."};
inline constexpr Rule dynamic_xfa{
    "PDFUA1-DYNAMIC-XFA-001", Conformance, pdfua1, "the catalog AcroForm contains dynamic XFA", {}, "ISO 14289-1 7.15",
    "Dynamic XFA forms build their pages at run time from XML, so the file has no fixed, tagged content for assistive "
    "technology to read. Convert the form to an ordinary PDF form (AcroForm) with tagged fields."};
// The inherited /TU is the one widget_has_non_empty_tu finds, starting from the widget's field.
inline constexpr Rule tu_alt{
    "PDFUA1-FORM-FIELD-TU-ALT-001", Conformance, pdfua1,
    "Widget annotation {} on page {} has neither a non-empty inherited /TU entry nor a non-empty /Alt entry in its "
    "enclosing structure element",
    "visible widgets inside the crop box", "ISO 14289-1 7.18.1",
    "Each visible form field needs a description that a screen reader can speak, in the field's /TU (tooltip) or in "
    "/Alt on its Form structure element. Fill in the field's tooltip or description in the authoring tool."};
inline constexpr Rule widget_form_tag{
    "PDFUA1-WIDGET-FORM-TAG-001", Conformance, pdfua1,
    "Widget annotation {} on page {} is not nested within a Form structure element",
    "visible widgets inside the crop box", "ISO 14289-1 7.18.4",
    "Each visible form field widget must be placed in the structure tree inside a Form structure element, so that "
    "assistive technology meets the field in reading order and knows it is a form field. Tag the form fields, usually "
    "an option of the tool's accessibility or tagging step."};
// Lists the six rules above; a rule left out of this table is not part of area.
inline constexpr const Rule* table[] = {
    &need_appearances, &widget_appearance, &tu_language, &dynamic_xfa, &tu_alt, &widget_form_tag,
};
// __FILE__ ties the area to this header's path.
inline constexpr RuleArea area{__FILE__, table};
}  // namespace form_rules

// The PDF/A interactive-form rules.
void validate_forms(const RuleInputs& inputs, Failures& failures);
// PDF/UA: dynamic XFA, then the widget description and tagging rules.
void validate_pdfua_forms(const RuleInputs& inputs, Failures& failures);
// PDF/UA, among the language rules: a field's /TU without a language.
void validate_pdfua_form_field_language(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
