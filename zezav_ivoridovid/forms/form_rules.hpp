#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

namespace form_rules {
using enum FailureCategory;
using namespace profile_sets;
inline constexpr Rule need_appearances{"PDFA1B-ACROFORM-NEED-APPEARANCES-001", Conformance, pdfa1_to_4,
                                       "the catalog AcroForm has /NeedAppearances true or a non-boolean value"};
inline constexpr Rule widget_appearance{"PDFA1B-WIDGET-APPEARANCE-001", Conformance, pdfa1_to_4,
                                        "Widget annotation {} on page {} has no appearance dictionary",
                                        "widgets with a zero-size /Rect need none"};
inline constexpr Rule tu_language{"PDFUA1-FORM-FIELD-TU-LANGUAGE-001", Conformance, pdfua1,
                                  "{} has /TU without an associated structure or catalog /Lang",
                                  "only when the catalog has no /Lang"};
inline constexpr Rule dynamic_xfa{"PDFUA1-DYNAMIC-XFA-001", Conformance, pdfua1,
                                  "the catalog AcroForm contains dynamic XFA"};
inline constexpr Rule tu_alt{"PDFUA1-FORM-FIELD-TU-ALT-001", Conformance, pdfua1,
                             "Widget annotation {} on page {} has neither a non-empty inherited /TU entry nor a "
                             "non-empty /Alt entry in its enclosing structure element",
                             "visible widgets inside the crop box"};
inline constexpr Rule widget_form_tag{"PDFUA1-WIDGET-FORM-TAG-001", Conformance, pdfua1,
                                      "Widget annotation {} on page {} is not nested within a Form structure element",
                                      "visible widgets inside the crop box"};

inline constexpr const Rule* table[] = {
    &need_appearances, &widget_appearance, &tu_language, &dynamic_xfa, &tu_alt, &widget_form_tag,
};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace form_rules

// The PDF/A interactive-form rules.
void validate_forms(const RuleInputs& inputs, Failures& failures);
// PDF/UA: dynamic XFA, then the widget description and tagging rules.
void validate_pdfua_forms(const RuleInputs& inputs, Failures& failures);
// PDF/UA, among the language rules: a field's /TU without a language.
void validate_pdfua_form_field_language(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
