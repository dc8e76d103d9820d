#include "zezav_ivoridovid/syntax/syntax_scan.hpp"

#include <cstddef>

#include "zezav_ivoridovid/object_limits/raw_value_findings.hpp"
#include "zezav_ivoridovid/syntax/header_line.hpp"
#include "zezav_ivoridovid/syntax/linearization.hpp"
#include "zezav_ivoridovid/syntax/object_walk.hpp"
#include "zezav_ivoridovid/syntax/revision_walk.hpp"
#include "zezav_ivoridovid/syntax/scan_budget.hpp"
#include "zezav_ivoridovid/syntax/trailer_ids.hpp"

namespace zezav_ivoridovid {
namespace {

// One more than the most indirect objects a file may hold under the PDF/A-1 limit.
constexpr std::size_t too_many_indirect_objects = 8'388'608;

}  // namespace

Result<SyntaxSummary, PdfError> scan_syntax(std::string_view bytes, const ObjectTableView& document,
                                            const SafetyLimits& limits) {
    SyntaxSummary summary;
    measure_header_line(bytes, summary.header);
    summary.header.data_after_eof = has_data_after_eof(bytes);
    summary.header.linearized = is_linearized(bytes);

    ScanBudget budget(bytes.size());
    auto revisions = walk_revisions(bytes, limits, budget);
    if (!revisions) return std::move(revisions).error();
    read_trailer_ids(revisions.value(), summary.header);

    const auto measured = walk_objects(bytes, document, limits, budget, summary);
    document.collect_unmeasured_objects(measured, summary.object_limits);
    if (document.in_use_entry_count() >= too_many_indirect_objects) {
        summary.object_limits.too_many_indirect_objects = true;
    }

    for (const Revision& revision : revisions.value()) {
        if (!revision.subsection_spacing_valid) summary.xref_subsection_spacing_invalid = true;
        if (!revision.xref_eol_valid) summary.xref_eol_invalid = true;
        if (revision.trailer) collect_value_findings(*revision.trailer, PdfObjectId{0, 0}, summary);
    }
    return summary;
}

}  // namespace zezav_ivoridovid
