/*
 * Tests the table-grid functions on rows of TableGridCell. They check whether rows and columns
 * line up, whether cells overlap, and which data cells lack headers or name unknown header ids.
 * table_grid_spans feeds the unequal-span checks, while table_grid feeds the intersection and
 * header checks. Each call draws from a GridBudget that stays spent across calls and fails a table
 * instead of allocating for huge spans.
 */
#include "zezav_ivoridovid/structure/table_grid.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zezav_ivoridovid {
namespace {

// Far above what any case needs, except the huge-span one, which exceeds it on purpose.
constexpr std::size_t generous = 1'000'000;

// Cells written as "D" (TD) or "H" (TH), with optional spans "D2x1" (rows x columns).
TableGridCell cell(const std::string& text, std::uint32_t object = 0) {
    TableGridCell c;
    c.header = text[0] == 'H';
    // "D2x1" gives row_span 2 and column_span 1: the digits before x are the row span and those
    // after are the column span. A bare "D" or "H" keeps the defaults.
    if (text.size() > 1) {
        const auto x = text.find('x');
        c.row_span = std::stoll(text.substr(1, x - 1));
        c.column_span = std::stoll(text.substr(x + 1));
    }
    // Object 0 means no id at all.
    if (object) c.object_id = PdfObjectId{object, 0};
    return c;
}

TableGridRows rows_of(const std::vector<std::vector<std::string>>& texts) {
    TableGridRows rows;
    // Cells are numbered 10, 11, ... row by row, so {{"D","D2x1"},{"D1x2"}} gives 10, 11 and 12.
    std::uint32_t object = 10;
    for (const auto& row : texts) {
        auto& cells = rows.emplace_back();
        for (const auto& text : row) cells.push_back(cell(text, object++));
    }
    return rows;
}

struct SpanCase {
    const char* label;
    std::vector<std::vector<std::string>> rows;
    bool unequal_widths;
    bool unequal_heights;
};

// In {{D,D,D},{D1x2,D}}, the second row covers 2 + 1 = 3 columns, so its width matches the first
// row. A row span past the last row leaves the heights unequal but not the widths.
TEST(TableGrid, RegularityOfRowsAndColumns) {
    const SpanCase cases[] = {
        {"no rows", {}, false, false},
        {"two by two", {{"D", "D"}, {"D", "D"}}, false, false},
        {"three then two", {{"D", "D", "D"}, {"D", "D"}}, true, true},
        {"column span evens it", {{"D", "D", "D"}, {"D1x2", "D"}}, false, false},
        {"row span fills the row below", {{"D2x1", "D"}, {"D"}}, false, false},
        {"row span past the last row", {{"D2x1", "D"}}, false, true},
        {"staggered spans", {{"D1x2", "D"}, {"D", "D1x2"}}, false, false},
    };
    for (const auto& c : cases) {
        GridBudget budget(generous);
        const auto spans = table_grid_spans(rows_of(c.rows), budget);
        ASSERT_TRUE(spans) << c.label;
        EXPECT_EQ(table_has_unequal_row_column_spans(*spans), c.unequal_widths) << c.label;
        EXPECT_EQ(table_has_unequal_column_row_spans(*spans), c.unequal_heights) << c.label;
    }
}

TEST(TableGrid, HugeSpansPassTheBudgetInsteadOfAllocating) {
    GridBudget budget(generous);
    const auto rows = rows_of({{"D1x2147483647"}, {"D"}});
    // A column span of 2147483647 must fail against the budget in both functions.
    EXPECT_FALSE(table_grid_spans(rows, budget));
    GridBudget grid_budget(generous);
    EXPECT_FALSE(table_grid(rows, grid_budget));
    // What one table spends is gone for the next.
    EXPECT_TRUE(table_grid_spans(rows_of({{"D1x600000"}}), budget));
    EXPECT_FALSE(table_grid_spans(rows_of({{"D1x600000"}}), budget));
}

TEST(TableGrid, IntersectingCellsInObjectOrder) {
    GridBudget budget(generous);
    // The row span of 11 runs into the second row, whose cell spans both columns.
    auto rows = rows_of({{"D", "D2x1"}, {"D1x2"}});
    // Clears the id of cell 12, so its failure carries no id and is expected before the failure
    // for 11.
    rows[1][0].object_id.reset();
    const auto grid = table_grid(rows, budget);
    ASSERT_TRUE(grid);
    const auto failures = table_cell_intersection_failures(*grid);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].message, "a table cell has an intersection with another table cell");
    EXPECT_EQ(failures[0].object_id, std::nullopt);
    EXPECT_EQ(failures[1].object_id, (PdfObjectId{11, 0}));

    GridBudget regular_budget(generous);
    // A regular 2×2 grid has no overlapping cells.
    EXPECT_TRUE(table_cell_intersection_failures(*table_grid(rows_of({{"D", "D"}, {"D", "D"}}), regular_budget)).empty());
}

struct HeaderCase {
    const char* label;
    TableGridRows rows;
    std::vector<std::string> without_headers;  // messages, in cell order
    std::vector<std::string> undefined;
};

TableGridCell with_scope(TableGridCell c, std::string scope) {
    c.scope = std::move(scope);
    return c;
}

TableGridCell with_id(TableGridCell c, std::string id) {
    c.id = std::move(id);
    return c;
}

TableGridCell with_headers(TableGridCell c, std::vector<std::string> headers) {
    c.headers = std::move(headers);
    return c;
}

TableGridCell without_kids(TableGridCell c) {
    c.empty = true;
    return c;
}

const std::string no_headers = "a TD has no /Headers attribute and its headers cannot be determined algorithmically";

std::string undefined(const std::string& ids) {
    return "a TD references undefined header(s) " + ids + " and its headers cannot be determined algorithmically";
}

// A TD without /Headers is covered by a TH above it with scope Column or Both, or one to its left
// with scope Row. Going up, TDs are passed until a TH is met, and then only that contiguous run of
// TH is searched. In the "run ends" case, the lowest TD meets the unscoped TH, and the TD above it
// ends the search before the Column header.
TEST(TableGrid, HeaderAssociation) {
    const auto th = cell("H"), td = cell("D");
    const HeaderCase cases[] = {
        {"column header with scope Both", {{with_scope(th, "Both")}, {td}}, {}, {}},
        {"column header with scope Column", {{with_scope(th, "Column")}, {td}}, {}, {}},
        {"header without scope", {{th}, {td}}, {no_headers}, {}},
        {"row scope does not reach downwards", {{with_scope(th, "Row")}, {td}}, {no_headers}, {}},
        {"row header to the left", {{with_scope(th, "Row"), td}}, {}, {}},
        {"TD between passed over", {{with_scope(th, "Column")}, {td}, {td}}, {}, {}},
        {"run of TH searched upwards", {{with_scope(th, "Column")}, {th}, {td}}, {}, {}},
        {"run ends at the first TD", {{with_scope(th, "Column")}, {td}, {th}, {td}}, {no_headers}, {}},
        {"headers naming known ids", {{with_id(th, "h1")}, {with_headers(td, {"h1"})}}, {}, {}},
        {"headers naming unknown ids",
         {{with_id(th, "h1")}, {with_headers(td, {"x", "h1", "y"})}},
         {},
         {undefined("x, y")}},
        {"unknown ids but connected by scope",
         {{with_scope(th, "Column")}, {with_headers(td, {"x"})}},
         {},
         {}},
        {"empty TD needs no header", {{without_kids(td), with_scope(th, "Column")}, {td, td}}, {no_headers}, {}},
        {"ids decoded as text", {{th}, {with_headers(td, {std::string("\xFE\xFF\x00\x41", 4)})}}, {}, {undefined("A")}},
    };
    for (const auto& c : cases) {
        GridBudget budget(generous);
        const auto grid = table_grid(c.rows, budget);
        ASSERT_TRUE(grid) << c.label;
        // The header check draws on the same budget that built the grid.
        const auto findings = table_header_failures(*grid, budget);
        ASSERT_TRUE(findings) << c.label;
        std::vector<std::string> without, undefined_ids;
        for (const auto& f : findings->without_headers) without.push_back(f.message);
        for (const auto& f : findings->undefined_headers) undefined_ids.push_back(f.message);
        EXPECT_EQ(without, c.without_headers) << c.label;
        EXPECT_EQ(undefined_ids, c.undefined) << c.label;
    }
}

// One 16,000,000 budget serves all three calls. With no TH anywhere, every one of the 100,000
// cells is reported.
TEST(TableGrid, ManyCellsStayWithinTheBudget) {
    // 100,000 cells in 1,000 rows of 100.
    const std::vector<std::string> row(100, "D");
    const auto rows = rows_of(std::vector<std::vector<std::string>>(1000, row));
    GridBudget budget(16'000'000);
    const auto spans = table_grid_spans(rows, budget);
    ASSERT_TRUE(spans);
    EXPECT_FALSE(table_has_unequal_row_column_spans(*spans));
    const auto grid = table_grid(rows, budget);
    ASSERT_TRUE(grid);
    EXPECT_TRUE(table_cell_intersection_failures(*grid).empty());
    const auto headers = table_header_failures(*grid, budget);
    ASSERT_TRUE(headers);
    EXPECT_EQ(headers->without_headers.size(), 100'000u);
}

}  // namespace
}  // namespace zezav_ivoridovid
