#pragma once

#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// One list per element rule on lists, tables of contents, headings, notes, figures, formulas,
// forms, names and languages, in walk order (element_inspection.hpp).
struct StructureElementFindings {
    // Per language-tag grammar: the document catalog's /Lang first, then the elements'.
    std::vector<RuleFailure> language_tag_rfc1766;
    std::vector<RuleFailure> language_tag_pdfa23;
    std::vector<RuleFailure> language_tag_pdfua1;
    std::vector<RuleFailure> toci_parent;
    std::vector<RuleFailure> li_parent;
    std::vector<RuleFailure> lbody_parent;
    std::vector<RuleFailure> form_children;
    std::vector<RuleFailure> toc_kids;
    std::vector<RuleFailure> toc_caption;
    std::vector<RuleFailure> l_caption;
    std::vector<RuleFailure> l_kids;
    std::vector<RuleFailure> li_kids;
    std::vector<RuleFailure> figure_alternative_text;
    std::vector<RuleFailure> formula_alternative_text;
    std::vector<RuleFailure> note_id;
    std::vector<RuleFailure> note_id_unique;
    std::vector<RuleFailure> heading_nesting;
    std::vector<RuleFailure> heading_child_count;
    std::vector<RuleFailure> heading_structure;  // H elements beside numbered headings
    std::vector<RuleFailure> structure_type_not_utf8;
    std::vector<RuleFailure> actual_text_language;
    std::vector<RuleFailure> alt_text_language;
    std::vector<RuleFailure> e_text_language;
};

}  // namespace zezav_ivoridovid
