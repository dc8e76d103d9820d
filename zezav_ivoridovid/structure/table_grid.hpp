#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// One TH or TD of a table row, with what its /Table attributes and /ID say.
struct TableGridCell {
    std::optional<PdfObjectId> object_id;
    bool header = false;          // TH, else TD
    bool empty = false;           // no kids: nothing in it needs a header
    std::int64_t row_span = 1;     // at least 1
    std::int64_t column_span = 1;  // at least 1
    std::optional<std::string> id;                    // the /ID string (bytes)
    std::optional<std::string> scope;                 // the /Scope name
    std::optional<std::vector<std::string>> headers;  // the /Headers strings (bytes)
};

// The rows of a table in document order, each with its cells in order.
using TableGridRows = std::vector<std::vector<TableGridCell>>;

// How many grid slots the layouts of one walk may still touch. Spans are bounded only by the
// integers a file writes, so a single /ColSpan could otherwise ask for billions of columns:
// a table whose layout would pass the budget is judged irregular instead of laid out.
class GridBudget {
public:
    explicit GridBudget(std::size_t slots) : remaining_(slots) {}

    // Takes `slots` from the budget; false (taking nothing) when fewer remain.
    bool spend(std::size_t slots);

private:
    std::size_t remaining_;
};

// The regularity layout: each row's width in columns and each column's height in rows.
struct TableSpans {
    std::vector<std::int64_t> row_widths;
    std::vector<std::int64_t> column_heights;
};

// Places the cells row by row at the first columns free of cells spanning from above. None when
// the layout would pass the budget.
std::optional<TableSpans> table_grid_spans(const TableGridRows& rows, GridBudget& budget);
bool table_has_unequal_row_column_spans(const TableSpans& spans);
bool table_has_unequal_column_row_spans(const TableSpans& spans);

// The cells laid out on a grid as many rows high as the table has rows and as wide as its first
// row's cells span. A slot holds the first cell that claimed it.
struct TableGrid {
    struct Placement {
        std::size_t row = 0;
        std::int64_t column = 0;  // may lie right of the grid when the cell did not fit
    };
    std::size_t height = 0;
    std::size_t width = 0;
    std::vector<const TableGridCell*> cells;  // in row order
    std::vector<Placement> placements;        // one per cell
    std::vector<std::optional<std::size_t>> slots;  // row-major, index into `cells`
    std::set<std::optional<PdfObjectId>> intersecting;  // cells sharing a slot

    const TableGridCell* at(std::size_t row, std::size_t column) const;
};

// None when the grid would pass the budget. `rows` must outlive the grid.
std::optional<TableGrid> table_grid(const TableGridRows& rows, GridBudget& budget);

// One finding per cell that shares a slot with another, in object-id order.
std::vector<RuleFailure> table_cell_intersection_failures(const TableGrid& grid);

// A TD whose headers can be found neither through /Headers naming TH /IDs of the table nor
// through a TH with a fitting /Scope above it or to its left; an empty TD needs no header.
// Findings in cell order: the headers-scope finding (first) and the undefined-headers finding
// (second).
struct TableHeaderFindings {
    std::vector<RuleFailure> without_headers;
    std::vector<RuleFailure> undefined_headers;
};
std::optional<TableHeaderFindings> table_header_failures(const TableGrid& grid, GridBudget& budget);

}  // namespace zezav_ivoridovid
