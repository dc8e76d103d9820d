#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"
#include "zezav_ivoridovid/structure/structure_messages.hpp"

namespace zezav_ivoridovid {

// The PDF/UA-1 rules on what the structure tree says: tables, lists, tables of contents,
// headings, notes, figures, formulas, forms and the language of alternate texts. Each reports
// the first finding of its list (aggregated); the row holds that finding's text.
namespace structure_content_rules {
using enum FailureCategory;
using namespace profile_sets;
namespace m = structure_messages;
inline constexpr std::string_view without_catalog_lang = "only without a catalog /Lang";

inline constexpr Rule metadata_language{
    "PDFUA1-METADATA-LANGUAGE-001", Metadata, pdfua1,
    "natural language for document metadata must be determinable from an x-default language alternative or the "
    "catalog /Lang",
    "only without a catalog /Lang, for XMP with a language alternative lacking x-default"};

// Tables.
inline constexpr Rule tr_parent{"PDFUA1-TR-PARENT-001", Conformance, pdfua1, m::tr_parent};
inline constexpr Rule thead_parent{"PDFUA1-THEAD-PARENT-001", Conformance, pdfua1, m::thead_parent};
inline constexpr Rule tbody_parent{"PDFUA1-TBODY-PARENT-001", Conformance, pdfua1, m::tbody_parent};
inline constexpr Rule tfoot_parent{"PDFUA1-TFOOT-PARENT-001", Conformance, pdfua1, m::tfoot_parent};
inline constexpr Rule th_parent{"PDFUA1-TH-PARENT-001", Conformance, pdfua1, m::th_parent};
inline constexpr Rule td_parent{"PDFUA1-TD-PARENT-001", Conformance, pdfua1, m::td_parent};
inline constexpr Rule tr_kids{"PDFUA1-TR-KIDS-001", Conformance, pdfua1, m::tr_kids};
inline constexpr Rule table_kids{"PDFUA1-TABLE-KIDS-001", Conformance, pdfua1, m::table_kids};
inline constexpr Rule thead_kids{"PDFUA1-THEAD-KIDS-001", Conformance, pdfua1, m::thead_kids};
inline constexpr Rule tbody_kids{"PDFUA1-TBODY-KIDS-001", Conformance, pdfua1, m::tbody_kids};
inline constexpr Rule tfoot_kids{"PDFUA1-TFOOT-KIDS-001", Conformance, pdfua1, m::tfoot_kids};
inline constexpr Rule caption_count{"PDFUA1-TABLE-CAPTION-COUNT-001", Conformance, pdfua1, m::caption_count};
inline constexpr Rule caption_position{"PDFUA1-TABLE-CAPTION-POSITION-001", Conformance, pdfua1, m::caption_position};
inline constexpr Rule thead_count{"PDFUA1-TABLE-THEAD-COUNT-001", Conformance, pdfua1, m::thead_count};
inline constexpr Rule tfoot_count{"PDFUA1-TABLE-TFOOT-COUNT-001", Conformance, pdfua1, m::tfoot_count};
inline constexpr Rule tfoot_without_tbody{"PDFUA1-TABLE-TFOOT-TBODY-001", Conformance, pdfua1, m::tfoot_without_tbody};
inline constexpr Rule thead_without_tbody{"PDFUA1-TABLE-THEAD-TBODY-001", Conformance, pdfua1, m::thead_without_tbody};
inline constexpr Rule column_row_spans{"PDFUA1-TABLE-COLUMN-ROWSPAN-001", Conformance, pdfua1, m::column_row_spans};
inline constexpr Rule row_column_spans{"PDFUA1-TABLE-ROW-COLUMNSPAN-001", Conformance, pdfua1, m::row_column_spans};
inline constexpr Rule cell_intersection{"PDFUA1-TABLE-CELL-INTERSECTION-001", Conformance, pdfua1,
                                        m::cell_intersection};
inline constexpr Rule headers_scope{"PDFUA1-TABLE-HEADERS-SCOPE-001", Conformance, pdfua1, m::headers_scope};
inline constexpr Rule headers_undefined{"PDFUA1-TABLE-HEADERS-UNDEFINED-001", Conformance, pdfua1,
                                        m::headers_undefined};

// Forms, lists, tables of contents, figures, formulas, notes and headings.
inline constexpr Rule form_children{"PDFUA1-FORM-CHILDREN-001", Conformance, pdfua1, m::form_children};
inline constexpr Rule toci_parent{"PDFUA1-TOCI-PARENT-001", Conformance, pdfua1, m::toci_parent};
inline constexpr Rule li_parent{"PDFUA1-LI-PARENT-001", Conformance, pdfua1, m::li_parent};
inline constexpr Rule lbody_parent{"PDFUA1-LBODY-PARENT-001", Conformance, pdfua1, m::lbody_parent};
inline constexpr Rule toc_kids{"PDFUA1-TOC-KIDS-001", Conformance, pdfua1, m::toc_kids};
inline constexpr Rule toc_caption{"PDFUA1-TOC-CAPTION-001", Conformance, pdfua1, m::toc_caption};
inline constexpr Rule l_caption{"PDFUA1-L-CAPTION-001", Conformance, pdfua1, m::l_caption};
inline constexpr Rule l_kids{"PDFUA1-L-KIDS-001", Conformance, pdfua1, m::l_kids};
inline constexpr Rule li_kids{"PDFUA1-LI-KIDS-001", Conformance, pdfua1, m::li_kids};
inline constexpr Rule figure_alternative_text{"PDFUA1-FIGURE-ALTERNATIVE-TEXT-001", Conformance, pdfua1,
                                              m::figure_alternative_text};
inline constexpr Rule formula_alternative_text{"PDFUA1-FORMULA-ALTERNATIVE-TEXT-001", Conformance, pdfua1,
                                               m::formula_alternative_text};
inline constexpr Rule note_id{"PDFUA1-NOTE-ID-001", Conformance, pdfua1, m::note_id};
inline constexpr Rule note_id_unique{"PDFUA1-NOTE-ID-UNIQUE-001", Conformance, pdfua1, m::note_id_unique};
inline constexpr Rule heading_nesting{"PDFUA1-HEADING-NESTING-001", Conformance, pdfua1, m::heading_nesting};
inline constexpr Rule heading_child_count{"PDFUA1-HEADING-CHILD-COUNT-001", Conformance, pdfua1,
                                          m::heading_child_count};
inline constexpr Rule heading_structure{"PDFUA1-HEADING-STRUCTURE-001", Conformance, pdfua1, m::heading_structure,
                                        "only when H1 to H6 are present as well"};

// The language of outline entries (from the outline walk of the action inspection) and of
// alternate texts of structure elements.
inline constexpr Rule outline_language{"PDFUA1-OUTLINE-LANGUAGE-001", Conformance, pdfua1,
                                       "{label} has a title whose language cannot be determined: the catalog has "
                                       "no /Lang",
                                       without_catalog_lang};
inline constexpr Rule actual_text_language{"PDFUA1-ACTUAL-TEXT-LANGUAGE-001", Conformance, pdfua1,
                                           m::actual_text_language, without_catalog_lang};
inline constexpr Rule alt_text_language{"PDFUA1-ALT-TEXT-LANGUAGE-001", Conformance, pdfua1, m::alt_text_language,
                                        without_catalog_lang};
inline constexpr Rule e_text_language{"PDFUA1-E-TEXT-LANGUAGE-001", Conformance, pdfua1, m::e_text_language,
                                      without_catalog_lang};

inline constexpr const Rule* table[] = {
    &metadata_language, &tr_parent, &thead_parent, &tbody_parent, &tfoot_parent, &th_parent, &td_parent, &tr_kids,
    &table_kids, &thead_kids, &tbody_kids, &tfoot_kids, &caption_count, &caption_position, &thead_count,
    &tfoot_count, &tfoot_without_tbody, &thead_without_tbody, &column_row_spans, &row_column_spans,
    &cell_intersection, &headers_scope, &headers_undefined, &form_children, &toci_parent, &li_parent,
    &lbody_parent, &toc_kids, &toc_caption, &l_caption, &l_kids, &li_kids, &figure_alternative_text,
    &formula_alternative_text, &note_id, &note_id_unique, &heading_nesting, &heading_child_count,
    &heading_structure, &outline_language, &actual_text_language, &alt_text_language, &e_text_language,
};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace structure_content_rules

// PDF/UA-1, its own group after the title rule: XMP language alternatives without x-default
// when the catalog names no language.
void validate_pdfua_metadata_language(const RuleInputs& inputs, Failures& failures);
// PDF/UA-1, in the last group: the table rules, then those on forms, lists, tables of contents,
// figures, formulas, notes and headings.
void validate_pdfua_structure_elements(const RuleInputs& inputs, Failures& failures);
// PDF/UA-1, in the last group after the language tags: outline entries and alternate texts
// without a language.
void validate_pdfua_structure_language(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
