/*
 * Turns the FormSummary finding lists into failures, one aggregate call per rule. The calls are
 * split into the PDF/A rules, the PDF/UA form rules and the PDF/UA field-language rule.
 */
#include "zezav_ivoridovid/forms/form_rules.hpp"

namespace zezav_ivoridovid {
namespace {

namespace rules = form_rules;

}  // namespace

void validate_forms(const RuleInputs& in, Failures& failures) {
    const FormSummary& found = in.inspections.forms;
    failures.aggregate(rules::need_appearances, found.need_appearances);
    failures.aggregate(rules::widget_appearance, found.widget_without_appearance);
}

void validate_pdfua_forms(const RuleInputs& in, Failures& failures) {
    const FormSummary& found = in.inspections.forms;
    failures.aggregate(rules::dynamic_xfa, found.dynamic_xfa);
    failures.aggregate(rules::tu_alt, found.widget_without_tu_or_alt);
    failures.aggregate(rules::widget_form_tag, found.widget_not_tagged_form);
}

void validate_pdfua_form_field_language(const RuleInputs& in, Failures& failures) {
    // Applies the rule's condition "only when the catalog has no /Lang" from the document-features
    // result, so a catalog /Lang suppresses every field finding.
    if (in.inspections.document_features.structure_tree.catalog_has_lang) return;
    failures.aggregate(rules::tu_language, in.inspections.forms.tu_without_language);
}

}  // namespace zezav_ivoridovid
