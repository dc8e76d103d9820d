/*
 * Turns the findings gathered during the structure walk into reported rule failures. Each
 * validator reads the structure summary from the inspections' document features. It then either
 * reports one failure or passes each rule its list of failures through Failures.
 */
#include "zezav_ivoridovid/structure/structure_content_rules.hpp"

namespace zezav_ivoridovid {
namespace {

namespace rules = structure_content_rules;

const StructureTreeSummary& structure_of(const RuleInputs& in) {
    return in.inspections.document_features.structure_tree;
}

}  // namespace

void validate_pdfua_metadata_language(const RuleInputs& in, Failures& failures) {
    const auto& xmp = in.document.xmp;
    // Reported only when the catalog has no /Lang, XMP metadata exists, and it holds a language
    // alternative without x-default.
    if (structure_of(in).catalog_has_lang || !xmp || !xmp->has_lang_alt_without_x_default) return;
    failures.report(rules::metadata_language, in.document.metadata_id);
}

void validate_pdfua_structure_elements(const RuleInputs& in, Failures& failures) {
    const TableFindings& tables = structure_of(in).table_findings;
    const StructureElementFindings& elements = structure_of(in).element_findings;
    // Pairs each rule with the list the inspections fill; a finding list left out of this table is
    // never reported. Rules are aggregated in table order.
    const std::pair<const Rule&, const std::vector<RuleFailure>&> lists[] = {
        {rules::tr_parent, tables.tr_parent},
        {rules::thead_parent, tables.thead_parent},
        {rules::tbody_parent, tables.tbody_parent},
        {rules::tfoot_parent, tables.tfoot_parent},
        {rules::th_parent, tables.th_parent},
        {rules::td_parent, tables.td_parent},
        {rules::tr_kids, tables.tr_kids},
        {rules::table_kids, tables.table_kids},
        {rules::thead_kids, tables.thead_kids},
        {rules::tbody_kids, tables.tbody_kids},
        {rules::tfoot_kids, tables.tfoot_kids},
        {rules::caption_count, tables.caption_count},
        {rules::caption_position, tables.caption_position},
        {rules::thead_count, tables.thead_count},
        {rules::tfoot_count, tables.tfoot_count},
        {rules::tfoot_without_tbody, tables.tfoot_without_tbody},
        {rules::thead_without_tbody, tables.thead_without_tbody},
        {rules::column_row_spans, tables.column_row_spans},
        {rules::row_column_spans, tables.row_column_spans},
        {rules::cell_intersection, tables.cell_intersections},
        {rules::headers_scope, tables.headers_scope},
        {rules::headers_undefined, tables.headers_undefined},
        {rules::form_children, elements.form_children},
        {rules::toci_parent, elements.toci_parent},
        {rules::li_parent, elements.li_parent},
        {rules::lbody_parent, elements.lbody_parent},
        {rules::toc_kids, elements.toc_kids},
        {rules::toc_caption, elements.toc_caption},
        {rules::l_caption, elements.l_caption},
        {rules::l_kids, elements.l_kids},
        {rules::li_kids, elements.li_kids},
        {rules::figure_alternative_text, elements.figure_alternative_text},
        {rules::formula_alternative_text, elements.formula_alternative_text},
        {rules::note_id, elements.note_id},
        {rules::note_id_unique, elements.note_id_unique},
        {rules::heading_nesting, elements.heading_nesting},
        {rules::heading_child_count, elements.heading_child_count},
        {rules::heading_structure, elements.heading_structure},
    };
    for (const auto& [rule, list] : lists) failures.aggregate(rule, list);
}

void validate_pdfua_structure_language(const RuleInputs& in, Failures& failures) {
    const StructureTreeSummary& structure = structure_of(in);
    // A catalog /Lang supplies the default language, so none of the four language rules applies.
    if (structure.catalog_has_lang) return;
    // The outline entries gathered by the action inspection are all passed to the outline language
    // rule.
    failures.aggregate(rules::outline_language, in.inspections.actions.outline_entries);
    const StructureElementFindings& elements = structure.element_findings;
    failures.aggregate(rules::actual_text_language, elements.actual_text_language);
    failures.aggregate(rules::alt_text_language, elements.alt_text_language);
    failures.aggregate(rules::e_text_language, elements.e_text_language);
}

}  // namespace zezav_ivoridovid
