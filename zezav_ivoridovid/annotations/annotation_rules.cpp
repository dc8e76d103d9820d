/*
 * Turns the finding lists gathered by the annotation walk into reported failures, pairing each
 * rule row with one AnnotationSummary list through Failures::aggregate. Two rows are fed a PDF/A-1
 * or a PDF/A-2/3 list depending on the profile, the colour row is gated on the output colour
 * space, and the language row is dropped when the catalog has /Lang.
 */
#include "zezav_ivoridovid/annotations/annotation_rules.hpp"

namespace zezav_ivoridovid {
namespace {

namespace rules = annotation_rules;

// Membership in the pdfa1 profile set decides which variant list feeds the subtype and
// button-appearance rows.
bool is_pdfa1(const RuleInputs& in) { return profile_sets::pdfa1.contains(in.profile); }

}  // namespace

void validate_annotations(const RuleInputs& in, Failures& failures) {
    const AnnotationSummary& found = in.inspections.annotations;
    const bool pdfa1 = is_pdfa1(in);
    // One subtype row serves both families: a PDF/A-1 profile reports the PDF/A-1 list, any other
    // profile the PDF/A-2/3 list, whose allowed set is wider.
    failures.aggregate(rules::subtype, pdfa1 ? found.pdfa1_subtype : found.pdfa2_subtype);
    failures.aggregate(rules::pdfa4_subtype, found.pdfa4_subtype);
    failures.aggregate(rules::pdfa4e_subtype, found.pdfa4e_subtype);
    failures.aggregate(rules::pdfa4f_subtype, found.pdfa4f_subtype);
    failures.aggregate(rules::three_d_format, found.three_d_formats);
    failures.aggregate(rules::opacity, found.opacity);
    failures.aggregate(rules::pdfa1_flags, found.pdfa1_flags);
    failures.aggregate(rules::pdfa2_flags, found.pdfa2_flags);
    failures.aggregate(rules::flags_present, found.flags_missing);
    failures.aggregate(rules::appearance_required, found.appearance_missing);
    failures.aggregate(rules::appearance_entries, found.appearance_entries);
    failures.aggregate(rules::button_appearance,
                       pdfa1 ? found.pdfa1_button_appearance : found.pdfa2_button_appearance);
    failures.aggregate(rules::normal_appearance, found.normal_appearance);
    // The comparison is against the four-character "RGB " with its trailing space; for that value
    // /C and /IC are not reported at all, matching the row's scope note.
    if (in.output_color_space != "RGB ") failures.aggregate(rules::color, found.color_arrays);
}

void validate_pdfua_annotations(const RuleInputs& in, Failures& failures) {
    const AnnotationSummary& found = in.inspections.annotations;
    failures.aggregate(rules::annot_tag, found.not_tagged_annot);
    failures.aggregate(rules::link_tag, found.link_not_tagged_link);
    failures.aggregate(rules::link_contents, found.link_without_contents);
    failures.aggregate(rules::contents_alt, found.without_contents_or_alt);
    failures.aggregate(rules::trap_net, found.visible_trap_net);
    failures.aggregate(rules::printer_mark, found.printer_mark_in_structure);
    failures.aggregate(rules::page_tabs, found.pages_without_tabs);
}

void validate_pdfua_annotation_language(const RuleInputs& in, Failures& failures) {
    // A catalog /Lang gives every annotation a language, so the per-annotation list is ignored
    // entirely in that case.
    if (in.inspections.document_features.structure_tree.catalog_has_lang) return;
    failures.aggregate(rules::contents_language, in.inspections.annotations.contents_without_language);
}

}  // namespace zezav_ivoridovid
