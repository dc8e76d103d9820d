/*
 * Lays out the TH and TD cells of one table in two ways and judges them. table_grid_spans tracks,
 * for each column, the first row free of cells spanning from above, and yields row widths and
 * column heights for the regularity rules. table_grid places each cell at its first free slot on a
 * grid sized by the first row and records cells that claim the same slot. table_header_failures
 * then scans that grid for TH cells with a fitting /Scope above or to the left of each TD. Every
 * layout draws from one shared GridBudget and gives up with none once the budget runs out.
 */
#include "zezav_ivoridovid/structure/table_grid.hpp"

#include <algorithm>
#include <set>

#include "zezav_ivoridovid/model/pdf_text.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"
#include "zezav_ivoridovid/structure/structure_messages.hpp"

namespace zezav_ivoridovid {
namespace {

namespace messages = structure_messages;

// True for an empty or one-element list, so a table with zero or one row is never judged unequal.
bool all_equal(const std::vector<std::int64_t>& values) {
    return std::adjacent_find(values.begin(), values.end(), std::not_equal_to<>()) == values.end();
}

// A null cell (an unclaimed or out-of-grid slot) or a TD never matches; a scope of Both fits
// either direction.
bool has_scope(const TableGridCell* cell, std::string_view direction) {
    return cell && cell->header && cell->scope && (*cell->scope == direction || *cell->scope == "Both");
}

// For each slot: whether scanning from the slot before it (above, or to the left) finds a TH
// with a fitting /Scope: cells other than TH are passed over up to the first TH, and the run of
// TH cells that starts there is searched. `slot(i, k)` is the cell at step k along line i.
template <typename SlotAt>
std::vector<char> scope_connections(std::size_t lines, std::size_t steps, std::string_view direction,
                                    SlotAt&& slot) {
    // Each line has steps + 1 results: index 0 is always false, and index steps answers for a cell
    // beyond the line's end. For example, a row of TH with /Scope /Row, TD, TD, TH without /Scope,
    // TD gives 0,1,1,1,0,0: each slot keeps the result of the nearest TH run before it, whatever
    // non-TH slots lie between.
    std::vector<char> connected(lines * (steps + 1), 0);
    for (std::size_t line = 0; line < lines; ++line) {
        bool found = false;      // the result for the current step
        bool in_run = false;     // the step before is a TH
        bool run_found = false;  // the TH run ending at the step before has a fitting scope
        for (std::size_t step = 1; step <= steps; ++step) {
            const TableGridCell* before = slot(line, step - 1);
            if (before && before->header) {
                // A TH spanning several slots repeats along the line, so it forms a run with
                // itself and with any adjacent TH.
                run_found = (in_run && run_found) || has_scope(before, direction);
                in_run = true;
                found = run_found;
            } else {
                in_run = false;
            }
            connected[line * (steps + 1) + step] = found;
        }
    }
    return connected;
}

std::string joined_texts(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) {
        if (!text.empty()) text += ", ";
        // Each /Headers id is decoded as PDF string text before being joined with commas.
        text += decode_pdf_string_text(id);
    }
    return text;
}

}  // namespace

bool GridBudget::spend(std::size_t slots) {
    // All or nothing: a request larger than what remains takes nothing, so remaining_ never wraps
    // below zero.
    if (slots > remaining_) return false;
    remaining_ -= slots;
    return true;
}

std::optional<TableSpans> table_grid_spans(const TableGridRows& rows, GridBudget& budget) {
    TableSpans spans;
    std::vector<std::int64_t>& occupancy = spans.column_heights;  // first row at which a column is free
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto row = static_cast<std::int64_t>(index);
        // Each row first pays for a scan of every column known so far.
        if (!budget.spend(occupancy.size())) return std::nullopt;
        std::int64_t width = 0;
        // width starts one past the rightmost column still held from a row above, so spanning
        // cells count in the widths of the rows they reach.
        for (std::size_t column = occupancy.size(); column-- > 0;) {
            if (occupancy[column] > row) {
                width = static_cast<std::int64_t>(column) + 1;
                break;
            }
        }
        std::size_t end = 0;  // the previous cell's end
        for (const TableGridCell& cell : rows[index]) {
            const auto span = static_cast<std::size_t>(cell.column_span);
            std::size_t start = end;
            std::size_t free_run = 0;
            // Looks from the previous cell's end for span consecutive free columns. Columns past
            // the known ones count as free, so a run cut off by the end still starts at `start`,
            // and the missing columns are added below.
            for (std::size_t column = end; column < occupancy.size() && free_run < span; ++column) {
                if (!budget.spend(1)) return std::nullopt;
                if (occupancy[column] > row) {
                    free_run = 0;
                    start = column + 1;
                } else {
                    ++free_run;
                }
            }
            // The span is paid for before the resize, so a huge /ColSpan fails the budget instead
            // of allocating.
            if (!budget.spend(span)) return std::nullopt;
            end = start + span;
            if (end > occupancy.size()) occupancy.resize(end, 0);
            for (std::size_t column = start; column < end; ++column)
                occupancy[column] = std::max(occupancy[column], row + cell.row_span);
            width = std::max(width, static_cast<std::int64_t>(end));
        }
        spans.row_widths.push_back(width);
    }
    return spans;
}

bool table_has_unequal_row_column_spans(const TableSpans& spans) { return !all_equal(spans.row_widths); }

// column_heights hold the row after each column's last cell, so a column that stops early makes
// the heights unequal.
bool table_has_unequal_column_row_spans(const TableSpans& spans) { return !all_equal(spans.column_heights); }

const TableGridCell* TableGrid::at(std::size_t row, std::size_t column) const {
    // Out-of-range positions and unclaimed slots both read as no cell.
    if (row >= height || column >= width) return nullptr;
    const auto& slot = slots[row * width + column];
    return slot ? cells[*slot] : nullptr;
}

std::optional<TableGrid> table_grid(const TableGridRows& rows, GridBudget& budget) {
    TableGrid grid;
    grid.height = rows.size();
    std::size_t width = 0;
    if (!rows.empty()) {
        // The width comes from the first row alone; later rows that span more columns are cut at
        // its edge.
        for (const TableGridCell& cell : rows.front()) width += static_cast<std::size_t>(cell.column_span);
    }
    grid.width = width;
    if (grid.height > 0 && grid.width > 0) {
        // The division test rejects a height times width product that would overflow before it is
        // spent.
        if (grid.width > SIZE_MAX / grid.height || !budget.spend(grid.height * grid.width)) return std::nullopt;
        grid.slots.assign(grid.height * grid.width, std::nullopt);
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        std::size_t end = 0;
        for (const TableGridCell& cell : rows[row]) {
            const std::size_t index = grid.cells.size();
            grid.cells.push_back(&cell);
            std::size_t column = end;
            while (column < grid.width && grid.slots[row * grid.width + column]) ++column;
            grid.placements.push_back({row, static_cast<std::int64_t>(column)});
            end = column + static_cast<std::size_t>(cell.column_span);
            // A cell that starts at or beyond the right edge keeps its placement for the header
            // checks but claims no slots.
            if (column >= grid.width) continue;
            // Spans are clipped to the grid before paying, so only slots inside the grid cost
            // budget.
            const std::size_t last_row = std::min(grid.height, row + static_cast<std::size_t>(cell.row_span));
            const std::size_t last_column = std::min(grid.width, end);
            if (!budget.spend((last_row - row) * (last_column - column))) return std::nullopt;
            for (std::size_t r = row; r < last_row; ++r) {
                for (std::size_t c = column; c < last_column; ++c) {
                    auto& slot = grid.slots[r * grid.width + c];
                    if (!slot) {
                        slot = index;
                    } else if (*slot != index) {
                        grid.intersecting.insert(grid.cells[*slot]->object_id);
                        grid.intersecting.insert(cell.object_id);
                    }
                }
            }
        }
    }
    return grid;
}

std::vector<RuleFailure> table_cell_intersection_failures(const TableGrid& grid) {
    std::vector<RuleFailure> failures;
    // The set orders the ids, so findings come in object-id order, not in cell order.
    for (const auto& id : grid.intersecting) failures.push_back({std::string(messages::cell_intersection), id});
    return failures;
}

std::optional<TableHeaderFindings> table_header_failures(const TableGrid& grid, GridBudget& budget) {
    std::set<std::string, std::less<>> header_ids;
    for (const TableGridCell* cell : grid.cells) {
        // Only TH cells with an /ID can be matched by /Headers.
        if (cell->header && cell->id) header_ids.insert(*cell->id);
    }
    // Upward along each column, and leftward along each row.
    const auto from_above = scope_connections(grid.width, grid.height, "Column", [&](std::size_t column, std::size_t row) {
        return grid.at(row, column);
    });
    const auto from_left = scope_connections(grid.height, grid.width, "Row", [&](std::size_t row, std::size_t column) {
        return grid.at(row, column);
    });

    TableHeaderFindings findings;
    for (std::size_t index = 0; index < grid.cells.size(); ++index) {
        const TableGridCell& cell = *grid.cells[index];
        // TH cells and TDs without kids need no header.
        if (cell.header || cell.empty) continue;
        const auto& placement = grid.placements[index];
        const auto first_column = static_cast<std::size_t>(placement.column);
        // left_of is clipped to the width, so a cell placed past the right edge checks no columns
        // above and reads the end of its rows, that is, whatever TH run lies last along each row.
        const std::size_t left_of = std::min(grid.width, first_column);
        const std::size_t last_column =
            std::min(grid.width, first_column + static_cast<std::size_t>(cell.column_span));
        const std::size_t last_row = std::min(grid.height, placement.row + static_cast<std::size_t>(cell.row_span));
        // Pays one unit for each column and each row to be checked.
        if (!budget.spend((last_column - left_of) + (last_row - placement.row))) return std::nullopt;

        bool connected = false;
        // A connection through any spanned column from above or any spanned row from the left is
        // enough.
        for (std::size_t column = left_of; column < last_column && !connected; ++column)
            connected = from_above[column * (grid.height + 1) + placement.row];
        for (std::size_t row = placement.row; row < last_row && !connected; ++row)
            connected = from_left[row * (grid.width + 1) + left_of];

        // With /Headers, a finding arises only when some named id is not the /ID of a TH in this
        // table and no scoped TH connects; if every id is defined, or the list is empty, there is
        // no finding even without a scope connection.
        if (cell.headers) {
            std::vector<std::string> undefined;
            for (const std::string& id : *cell.headers) {
                if (!header_ids.contains(id)) undefined.push_back(id);
            }
            if (!undefined.empty() && !connected)
                findings.undefined_headers.push_back(
                    {filled(messages::headers_undefined, {joined_texts(undefined)}), cell.object_id});
        } else if (!connected) {
            // Without /Headers, the cell can only be reached through a TH with a fitting /Scope.
            findings.without_headers.push_back({std::string(messages::headers_scope), cell.object_id});
        }
    }
    return findings;
}

}  // namespace zezav_ivoridovid
