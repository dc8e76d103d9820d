/*
 * Checks one Table structure element. It first judges the table's direct children: which kinds are
 * allowed, how many captions, heads and foots there are, and where the caption sits. It then reads
 * the rows, both direct TR kids and the TR kids of THead, TBody and TFoot sections, into a grid of
 * cells. Each cell takes its spans, scope and headers from attribute dictionaries owned by /Table
 * and its ID from the element itself. The grid goes to the table_grid functions. Their failures,
 * like all findings here, are appended to the TableFindings shared through TableContext, and a
 * PdfError ends the inspection at once.
 */
#include "zezav_ivoridovid/structure/table_inspection.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/structure/structure_messages.hpp"

namespace zezav_ivoridovid {
namespace {

namespace messages = structure_messages;

// Spans are kept below this, so that sums over a table's cells cannot overflow; the grid
// budget refuses far smaller layouts anyway.
constexpr std::int64_t span_ceiling = std::int64_t{1} << 40;

using Kids = std::vector<StructureKid>;

// Exact, case-sensitive comparison of the kid's type string.
bool has_type(const StructureKid& kid, std::string_view type) { return kid.type == type; }

// The message is copied into an owned string, so the finding stays valid after the view it came
// from is gone.
void add(std::vector<RuleFailure>& list, std::string_view message, std::optional<PdfObjectId> id) {
    list.push_back({std::string(message), id});
}

// Tables, sections and rows all get their kids through here, so the same role map and limits apply
// to each.
Result<Kids, PdfError> kids_of(const TableContext& context, const pdf_reader::Dictionary& element) {
    return direct_structure_kids(context.document, element, context.role_map, context.limits);
}

// The attribute dictionaries of an element owned by /Table, in order.
Result<std::vector<pdf_reader::Dictionary>, PdfError> table_attributes(const TableContext& context,
                                                                      const pdf_reader::Dictionary& element) {
    std::vector<pdf_reader::Dictionary> found;
    const std::size_t depth = context.limits.max_reference_depth;
    // A missing /A yields an empty list rather than an error; only a failure to resolve ends the
    // read.
    auto attributes = resolve_optional(context.document, element.get("A"), depth);
    if (!attributes) return std::move(attributes).error();
    if (!attributes.value()) return found;
    std::vector<pdf_reader::Object> entries;
    // An array is cut to its first max_object_count entries, and any other single object is
    // treated as a one-entry list.
    if (const pdf_reader::Array* array = attributes.value()->as_array()) {
        entries.assign(array->begin(), array->begin() + std::min(array->size(), context.limits.max_object_count));
    } else {
        entries.push_back(*attributes.value());
    }
    for (const pdf_reader::Object& entry : entries) {
        auto resolved = resolve_optional(context.document, entry, depth);
        if (!resolved) return std::move(resolved).error();
        // Null entries, and entries that are neither dictionaries nor streams, are skipped without
        // a finding.
        if (!resolved.value()) continue;
        const pdf_reader::Dictionary* dictionary = resolved.value()->dictionary_or_stream_dictionary();
        if (!dictionary) continue;
        auto owner = resolved_name(context.document, *dictionary, "O", depth);
        if (!owner) return std::move(owner).error();
        // Order is kept, because table_attribute takes the first dictionary that has a key.
        if (owner.value() == "Table") found.push_back(*dictionary);
    }
    return found;
}

// The value of `key` in the first /Table attribute dictionary that has it, resolved.
Result<std::optional<pdf_reader::Object>, PdfError> table_attribute(const TableContext& context,
                                                                  const std::vector<pdf_reader::Dictionary>& attributes,
                                                                  std::string_view key) {
    // Once a dictionary has the key, its value is returned whatever it resolves to, and later
    // dictionaries are not consulted.
    for (const pdf_reader::Dictionary& attribute : attributes) {
        if (const pdf_reader::Object* value = attribute.find(key))
            return resolve_optional(context.document, *value, context.limits.max_reference_depth);
    }
    // No /Table attribute dictionary has the key.
    return std::optional<pdf_reader::Object>();
}

// A /RowSpan or /ColSpan greater than 0, else 1.
Result<std::int64_t, PdfError> span(const TableContext& context, const std::vector<pdf_reader::Dictionary>& attributes,
                                    std::string_view key) {
    auto value = table_attribute(context, attributes, key);
    if (!value) return std::move(value).error();
    // A missing value, a non-integer, 0 and negatives all give 1, and large values are capped. For
    // example, /RowSpan 3 gives 3, /RowSpan -2 gives 1, and 2^50 gives 2^40.
    const auto integer = value.value() ? value.value()->as_integer() : std::nullopt;
    return integer && *integer > 0 ? std::min(*integer, span_ceiling) : 1;
}

// No /K, a null one or an empty array: the cell holds no content.
Result<bool, PdfError> without_kids(const TableContext& context, const pdf_reader::Dictionary& cell) {
    auto kids = resolve_optional(context.document, cell.get("K"), context.limits.max_reference_depth);
    if (!kids) return std::move(kids).error();
    if (!kids.value() || kids.value()->is_null()) return true;
    // Any non-null /K that is not an array, such as a single integer or a dictionary, counts as
    // content, as does a non-empty array.
    const pdf_reader::Array* array = kids.value()->as_array();
    return array && array->empty();
}

// Builds one grid cell from a TH or TD kid. The attribute list is read once and then shared by the
// span, Scope and Headers lookups.
Result<TableGridCell, PdfError> grid_cell(const TableContext& context, const StructureKid& kid) {
    TableGridCell cell;
    cell.object_id = kid.id;
    // Any kid whose type is not TH is a data cell; the caller passes only TH and TD.
    cell.header = kid.type == "TH";
    auto empty = without_kids(context, kid.dictionary());
    if (!empty) return std::move(empty).error();
    cell.empty = empty.value();
    auto attributes = table_attributes(context, kid.dictionary());
    if (!attributes) return std::move(attributes).error();
    auto row_span = span(context, attributes.value(), "RowSpan");
    if (!row_span) return std::move(row_span).error();
    cell.row_span = row_span.value();
    auto column_span = span(context, attributes.value(), "ColSpan");
    if (!column_span) return std::move(column_span).error();
    cell.column_span = column_span.value();

    auto scope = table_attribute(context, attributes.value(), "Scope");
    if (!scope) return std::move(scope).error();
    // A Scope that is not a name leaves cell.scope unset.
    if (scope.value() && scope.value()->as_name()) cell.scope = *scope.value()->as_name();
    auto headers = table_attribute(context, attributes.value(), "Headers");
    if (!headers) return std::move(headers).error();
    if (const pdf_reader::Array* array = headers.value() ? headers.value()->as_array() : nullptr) {
        // An engaged but possibly empty list marks that /Headers was an array, which differs from
        // having no /Headers at all.
        cell.headers.emplace();
        // At most max_object_count entries are read, and entries that are not strings are dropped.
        for (std::size_t index = 0; index < std::min(array->size(), context.limits.max_object_count); ++index) {
            auto entry = resolve_optional(context.document, (*array)[index], context.limits.max_reference_depth);
            if (!entry) return std::move(entry).error();
            if (entry.value() && entry.value()->as_string()) cell.headers->push_back(entry.value()->as_string()->bytes);
        }
    }
    // The ID comes from the element's own /ID, not from its attributes.
    auto id = resolve_optional(context.document, kid.dictionary().get("ID"), context.limits.max_reference_depth);
    if (!id) return std::move(id).error();
    if (id.value() && id.value()->as_string()) cell.id = id.value()->as_string()->bytes;
    return cell;
}

// Counts the rows and cells read from one table against max_object_count.
class TableReader {
public:
    // Keeps a reference to the context, so the reader must not outlive it. A fresh reader per
    // table starts its count at zero.
    explicit TableReader(const TableContext& context) : context_(context) {}

    // The rows: TR kids of the table, and the TR kids of its sections at the section's place.
    Result<TableGridRows, PdfError> rows(const Kids& table_kids) {
        // Rows follow the order of the table's kids, so section rows sit at the section's place
        // among direct rows. Captions and other kids are ignored.
        TableGridRows rows;
        for (const StructureKid& kid : table_kids) {
            if (has_type(kid, "TR")) {
                if (auto error = add_row(kid, rows)) return std::move(*error);
            } else if (has_type(kid, "THead") || has_type(kid, "TBody") || has_type(kid, "TFoot")) {
                auto section_kids = kids_of(context_, kid.dictionary());
                if (!section_kids) return std::move(section_kids).error();
                for (const StructureKid& row : section_kids.value()) {
                    // Non-TR section kids are skipped here; inspect_table_section_kids is what
                    // flags them.
                    if (!has_type(row, "TR")) continue;
                    if (auto error = add_row(row, rows)) return std::move(*error);
                }
            }
        }
        return rows;
    }

private:
    // The row is counted before its kids are read, and it is added to the grid even if it has no
    // TH or TD cells.
    std::optional<PdfError> add_row(const StructureKid& row, TableGridRows& rows) {
        if (auto error = count()) return error;
        auto kids = kids_of(context_, row.dictionary());
        if (!kids) return std::move(kids).error();
        auto& cells = rows.emplace_back();
        for (const StructureKid& kid : kids.value()) {
            if (!has_type(kid, "TH") && !has_type(kid, "TD")) continue;
            // Each cell is counted too. For example, with max_object_count 3, one row of three
            // cells counts 1, 2, 3 and then 4, which fails with TooManyObjects.
            if (auto error = count()) return error;
            auto cell = grid_cell(context_, kid);
            if (!cell) return std::move(cell).error();
            cells.push_back(std::move(cell).value());
        }
        return std::nullopt;
    }

    // Pre-increment then compare, so exactly max_object_count rows and cells pass. The error
    // reports the count reached (limit + 1) and the limit.
    std::optional<PdfError> count() {
        if (++read_ > context_.limits.max_object_count)
            return PdfError{PdfError::TooManyObjects{read_, context_.limits.max_object_count}};
        return std::nullopt;
    }

    const TableContext& context_;
    std::size_t read_ = 0;
};

// Each rule adds at most one failure per table, whatever number of kids breaks it.
void inspect_table_children(const Kids& kids, std::optional<PdfObjectId> id, TableFindings& findings) {
    const auto count = [&](std::string_view type) {
        return std::count_if(kids.begin(), kids.end(), [&](const StructureKid& kid) { return has_type(kid, type); });
    };
    // Any kid other than TR, THead, TBody, TFoot or Caption makes the children invalid.
    const bool invalid = std::any_of(kids.begin(), kids.end(), [](const StructureKid& kid) {
        return !(has_type(kid, "TR") || has_type(kid, "THead") || has_type(kid, "TBody") || has_type(kid, "TFoot") ||
                 has_type(kid, "Caption"));
    });
    if (invalid) add(findings.table_kids, messages::table_kids, id);
    // Two captions at the first and last places pass the position check but still fail this count.
    if (count("Caption") > 1) add(findings.caption_count, messages::caption_count, id);
    // Only the inner positions are scanned: a Caption that is neither first nor last fails. For
    // example, [TR, Caption, TR] fails at index 1, while with fewer than three kids the loop never
    // runs.
    for (std::size_t index = 1; index + 1 < kids.size(); ++index) {
        if (has_type(kids[index], "Caption")) {
            add(findings.caption_position, messages::caption_position, id);
            break;
        }
    }
    if (count("THead") > 1) add(findings.thead_count, messages::thead_count, id);
    if (count("TFoot") > 1) add(findings.tfoot_count, messages::tfoot_count, id);
    const bool has_body = count("TBody") > 0;
    // This counts sections only; the order of THead, TBody and TFoot is not checked here.
    if (count("TFoot") > 0 && !has_body) add(findings.tfoot_without_tbody, messages::tfoot_without_tbody, id);
    if (count("THead") > 0 && !has_body) add(findings.thead_without_tbody, messages::thead_without_tbody, id);
}

// Regularity, intersections and headers; a layout past the budget counts as irregular rows.
void inspect_table_grid(const TableContext& context, const TableGridRows& rows, std::optional<PdfObjectId> id) {
    // Each step runs only if the one before it produced a value: spans, then the grid, then the
    // header failures. All three draw on the same GridBudget.
    TableFindings& findings = context.findings;
    const auto spans = table_grid_spans(rows, context.budget);
    const auto grid = spans ? table_grid(rows, context.budget) : std::nullopt;
    const auto headers = grid ? table_header_failures(*grid, context.budget) : std::nullopt;
    // When any step yields nothing, one row_column_spans failure is the only grid finding for this
    // table.
    if (!headers) {
        add(findings.row_column_spans, messages::row_column_spans, id);
        return;
    }
    // The two regularity checks are independent, so a table can get both failures.
    if (table_has_unequal_column_row_spans(*spans)) add(findings.column_row_spans, messages::column_row_spans, id);
    if (table_has_unequal_row_column_spans(*spans)) add(findings.row_column_spans, messages::row_column_spans, id);
    const auto intersections = table_cell_intersection_failures(*grid);
    // Failures are appended in the order the grid functions return them; missing headers go to the
    // headers_scope list.
    findings.cell_intersections.insert(findings.cell_intersections.end(), intersections.begin(), intersections.end());
    findings.headers_scope.insert(findings.headers_scope.end(), headers->without_headers.begin(),
                                  headers->without_headers.end());
    findings.headers_undefined.insert(findings.headers_undefined.end(), headers->undefined_headers.begin(),
                                      headers->undefined_headers.end());
}

}  // namespace

// The inspection runs in a fixed order: children first, then rows, then the grid.
std::optional<PdfError> inspect_table(const TableContext& context, const pdf_reader::Dictionary& table,
                                      std::optional<PdfObjectId> id) {
    auto kids = kids_of(context, table);
    if (!kids) return std::move(kids).error();
    // Child findings are recorded before rows are read, so they stay in context.findings even when
    // reading rows ends in an error.
    inspect_table_children(kids.value(), id, context.findings);
    // A new TableReader per table keeps the row and cell count per table.
    auto rows = TableReader(context).rows(kids.value());
    if (!rows) return std::move(rows).error();
    inspect_table_grid(context, rows.value(), id);
    return std::nullopt;
}

// The caller picks the list and the message, so one check serves THead, TBody and TFoot. A section
// gets at most one failure.
std::optional<PdfError> inspect_table_section_kids(const TableContext& context, const pdf_reader::Dictionary& section,
                                                   std::optional<PdfObjectId> id, std::vector<RuleFailure>& list,
                                                   std::string_view kids_finding) {
    auto invalid = any_direct_structure_kid(context.document, section, context.role_map, context.limits,
                                            [](const StructureKid& kid) { return !has_type(kid, "TR"); });
    if (!invalid) return std::move(invalid).error();
    if (invalid.value()) add(list, kids_finding, id);
    return std::nullopt;
}

std::optional<PdfError> inspect_table_row_kids(const TableContext& context, const pdf_reader::Dictionary& row,
                                               std::optional<PdfObjectId> id) {
    // A single kid that is neither TH nor TD is enough for one tr_kids failure.
    auto invalid = any_direct_structure_kid(context.document, row, context.role_map, context.limits,
                                            [](const StructureKid& kid) {
                                                return !has_type(kid, "TH") && !has_type(kid, "TD");
                                            });
    if (!invalid) return std::move(invalid).error();
    if (invalid.value()) add(context.findings.tr_kids, messages::tr_kids, id);
    return std::nullopt;
}

}  // namespace zezav_ivoridovid
