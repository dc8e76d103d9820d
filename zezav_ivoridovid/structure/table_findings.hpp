/*
 * Plain aggregate of RuleFailure lists, one per table rule, with no behavior of its own. Each list
 * starts empty, so an empty list means its rule found nothing, and the lists are independent, so
 * one cell may appear in several of them.
 */
#pragma once

#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// One list per table rule: placement, children, spans, overlaps and header association, in
// walk order (table_inspection.hpp).
struct TableFindings {
    std::vector<RuleFailure> tr_parent;
    std::vector<RuleFailure> thead_parent;
    std::vector<RuleFailure> tbody_parent;
    std::vector<RuleFailure> tfoot_parent;
    std::vector<RuleFailure> th_parent;
    std::vector<RuleFailure> td_parent;
    std::vector<RuleFailure> tr_kids;
    std::vector<RuleFailure> table_kids;
    std::vector<RuleFailure> thead_kids;
    std::vector<RuleFailure> tbody_kids;
    std::vector<RuleFailure> tfoot_kids;
    std::vector<RuleFailure> caption_count;
    std::vector<RuleFailure> caption_position;
    std::vector<RuleFailure> thead_count;
    std::vector<RuleFailure> tfoot_count;
    std::vector<RuleFailure> tfoot_without_tbody;
    std::vector<RuleFailure> thead_without_tbody;
    std::vector<RuleFailure> column_row_spans;
    std::vector<RuleFailure> row_column_spans;
    std::vector<RuleFailure> cell_intersections;
    std::vector<RuleFailure> headers_scope;
    std::vector<RuleFailure> headers_undefined;
};

}  // namespace zezav_ivoridovid
