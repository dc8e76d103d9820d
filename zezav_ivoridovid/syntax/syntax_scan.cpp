/*
 * Runs the raw syntax scan in a fixed order. Header facts come first, then the cross-reference
 * walk, whose revisions supply the trailer ids and, once the object walk has filled the raw
 * streams, the revision ends. One ScanBudget sized from the input length is shared by the revision
 * walk and the object walk. Trailer findings are gathered in a separate summary and appended after
 * the objects', and the only early return is a failed revision walk.
 */
#include "zezav_ivoridovid/syntax/syntax_scan.hpp"

#include <cstddef>
#include <vector>

#include "zezav_ivoridovid/syntax/header_line.hpp"
#include "zezav_ivoridovid/syntax/linearization.hpp"
#include "zezav_ivoridovid/syntax/object_walk.hpp"
#include "zezav_ivoridovid/syntax/revision_ends.hpp"
#include "zezav_ivoridovid/syntax/revision_walk.hpp"
#include "zezav_ivoridovid/syntax/scan_budget.hpp"

namespace zezav_ivoridovid {
namespace {

// One more than the most indirect objects a file may hold under the PDF/A-1 limit.
constexpr std::size_t too_many_indirect_objects = 8'388'608;

// Appends each per-kind id list of `from` to `to` in order, using a table of member pointers, and
// ORs the two hex-string flags together. Other fields of `from` are not copied.
void append_findings(const SyntaxSummary& from, SyntaxSummary& to) {
    using List = std::vector<PdfObjectId> ObjectLimitsSummary::*;
    for (const List list : {&ObjectLimitsSummary::integers_out_of_range, &ObjectLimitsSummary::reals_beyond_pdfa1,
                            &ObjectLimitsSummary::reals_beyond_pdfa2, &ObjectLimitsSummary::reals_below_minimum,
                            &ObjectLimitsSummary::strings_beyond_65535, &ObjectLimitsSummary::strings_beyond_32767,
                            &ObjectLimitsSummary::names_beyond_127, &ObjectLimitsSummary::arrays_beyond_8191,
                            &ObjectLimitsSummary::dictionaries_beyond_4095}) {
        const auto& source = from.object_limits.*list;
        auto& target = to.object_limits.*list;
        target.insert(target.end(), source.begin(), source.end());
    }
    to.hex_string_odd_length = to.hex_string_odd_length || from.hex_string_odd_length;
    to.hex_string_invalid_character = to.hex_string_invalid_character || from.hex_string_invalid_character;
}

}  // namespace

Result<SyntaxSummary, PdfError> scan_syntax(std::string_view bytes, const ObjectTableView& document,
                                            const SafetyLimits& limits) {
    SyntaxSummary summary;
    measure_header_line(bytes, summary.header);
    summary.header.data_after_eof = has_data_after_eof(bytes);
    summary.header.linearized = is_linearized(bytes);

    ScanBudget budget(bytes.size());
    SyntaxSummary trailer_findings;
    auto revisions = walk_revisions(bytes, limits, budget, trailer_findings);
    // A revision walk error ends the scan with no partial summary.
    if (!revisions) return std::move(revisions).error();
    read_trailer_ids(revisions.value(), summary.header);

    const auto measured = walk_objects(bytes, document, limits, budget, summary);
    // This step must follow walk_objects, because it reads the raw streams that the object walk
    // recorded in the summary.
    summary.revision_ends = find_revision_ends(bytes, revisions.value(), summary.raw_streams);
    // Passes what the walk measured to the object table, which adds its own findings to
    // object_limits.
    document.collect_unmeasured_objects(measured, summary.object_limits);
    if (document.in_use_entry_count() >= too_many_indirect_objects) {
        summary.object_limits.too_many_indirect_objects = true;
    }

    // A single revision with bad subsection spacing or a bad EOL is enough to set the file-wide
    // flag.
    for (const Revision& revision : revisions.value()) {
        if (!revision.subsection_spacing_valid) summary.xref_subsection_spacing_invalid = true;
        if (!revision.xref_eol_valid) summary.xref_eol_invalid = true;
    }
    // The trailers were measured during the revision walk; their findings come after the objects'.
    append_findings(trailer_findings, summary);
    return summary;
}

}  // namespace zezav_ivoridovid
