#pragma once

#include <optional>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/error.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/structure/direct_structure_kids.hpp"
#include "zezav_ivoridovid/structure/role_map.hpp"
#include "zezav_ivoridovid/structure/table_findings.hpp"
#include "zezav_ivoridovid/structure/table_grid.hpp"

namespace zezav_ivoridovid {

// What the table rules read besides the element.
struct TableContext {
    const pdf_reader::Document& document;
    const RoleMap& role_map;
    const SafetyLimits& limits;
    GridBudget& budget;
    TableFindings& findings;
};

// A Table element as a whole: its children, then the regularity of its rows and columns, cell
// intersections and the header association of its TD cells. A table with more rows and cells
// than max_object_count ends the run with TooManyObjects, as the walk over them would; one
// whose layout passes the grid budget is recorded as having rows of different widths.
std::optional<PdfError> inspect_table(const TableContext& context, const pdf_reader::Dictionary& table,
                                      std::optional<PdfObjectId> id);

// The kids of a THead, TBody or TFoot (`kids_finding` names which) must all be TR.
std::optional<PdfError> inspect_table_section_kids(const TableContext& context, const pdf_reader::Dictionary& section,
                                                   std::optional<PdfObjectId> id, std::vector<RuleFailure>& list,
                                                   std::string_view kids_finding);

// The kids of a TR must all be TH or TD.
std::optional<PdfError> inspect_table_row_kids(const TableContext& context, const pdf_reader::Dictionary& row,
                                               std::optional<PdfObjectId> id);

}  // namespace zezav_ivoridovid
