/*
 * Walks each cross-reference entry in use at a byte offset and reads its object straight from the
 * bytes. It checks the header and endobj spacing, parses the value to collect findings, and
 * records stream locations. It returns the ids measured this way, so the object model can measure
 * the rest. Bytes parsed and searched are charged to a shared ScanBudget; once that runs out, the
 * walk stops and marks the syntax invalid.
 */
#include "zezav_ivoridovid/syntax/object_walk.hpp"

#include <algorithm>
#include <limits>

#include "zezav_ivoridovid/object_limits/raw_value_findings.hpp"
#include "pdf_reader/syntax/bytes.hpp"
#include "zezav_ivoridovid/syntax/object_header.hpp"
#include "zezav_ivoridovid/syntax/raw_parser.hpp"
#include "zezav_ivoridovid/syntax/raw_search.hpp"
#include "zezav_ivoridovid/syntax/stream_location.hpp"

namespace zezav_ivoridovid {
namespace {

// `endobj` must stand on its own line.
bool endobj_spacing_valid(std::string_view bytes, std::size_t search_start, ScanBudget& budget) {
    constexpr std::string_view keyword = "endobj";
    const auto found = find_bounded_keyword(bytes, bytes.size(), keyword, search_start);
    // The charge runs from the start to the match, or to the end when none is found; min covers a
    // start past the end.
    budget.charge_searched((found ? *found : bytes.size()) - std::min(search_start, bytes.size()));
    if (!found) return false;
    const std::size_t after = *found + keyword.size();
    // `endobj` must follow CR or LF (or begin the file) and be followed by one; `endobj` as the
    // last bytes fails.
    return (*found == 0 || pdf_reader::is_eol_byte(static_cast<unsigned char>(bytes[*found - 1]))) &&
           after < bytes.size() && pdf_reader::is_eol_byte(static_cast<unsigned char>(bytes[after]));
}

}  // namespace

std::set<PdfObjectId> walk_objects(std::string_view bytes, const ObjectTableView& document, const SafetyLimits& limits,
                                   ScanBudget& budget, SyntaxSummary& summary) {
    auto entries = document.offset_entries();
    // A stable sort keeps entries with the same id in their given order, so the first of them is
    // the one walked.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const XrefOffsetEntry& a, const XrefOffsetEntry& b) { return a.id < b.id; });

    const std::uint64_t header_offset = summary.header.header_offset;
    std::set<PdfObjectId> walked;
    std::set<PdfObjectId> measured;
    for (const XrefOffsetEntry& entry : entries) {
        if (!walked.insert(entry.id).second) continue;
        if (budget.exhausted()) {
            // Only objects that overlap each other over and over get here; their spacing is
            // broken, and their values are still measured from the object model.
            summary.indirect_object_syntax_invalid = true;
            break;
        }
        // Entries whose offset plus header offset would wrap are skipped, as are those past the
        // end. For example, a header at 3 and an offset of 100 give a start of 103.
        if (entry.offset > std::numeric_limits<std::uint64_t>::max() - header_offset) continue;
        const std::uint64_t start = entry.offset + header_offset;
        if (start > bytes.size()) continue;

        const ObjectHeader header = read_object_header(bytes, start);
        if (!header.spacing_valid) summary.indirect_object_syntax_invalid = true;

        // The value is parsed under the safety limits, while headers use the parser's fixed
        // limits.
        RawParser parser = RawParser::with_limits(bytes, header.value_position, limits);
        parser.skip_space_and_comments();
        const std::size_t value_start = parser.pos();
        const auto value = parser.parse_value();
        // The charge covers everything from the header start to where parsing ended.
        budget.charge_parsed(parser.pos() - start);
        // An object whose value does not parse is left to the object model's measurement.
        if (!value) continue;
        collect_value_findings(*value, entry.id, summary);
        measured.insert(entry.id);

        if (auto location = locate_stream(bytes, value_start, document, budget)) {
            summary.raw_streams[entry.id] = *location;
        }
        const auto data_end = document.stream_data_end(entry.id);
        // For a stream, the search for `endobj` begins after its data, so bytes inside the data
        // are never matched.
        if (!endobj_spacing_valid(bytes, data_end ? *data_end : parser.pos(), budget)) {
            summary.indirect_object_syntax_invalid = true;
        }
    }
    return measured;
}

}  // namespace zezav_ivoridovid
