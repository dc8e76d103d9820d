#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zezav_ivoridovid/error/error.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/syntax/scan_budget.hpp"
#include "zezav_ivoridovid/syntax/syntax_summary.hpp"

namespace zezav_ivoridovid {

// One cross-reference section reached from `startxref`. Its trailer (a table's trailer or the
// dictionary of a stream section) is measured as it is read and only its /ID is kept, so that
// the memory of a walk does not grow with the sizes of the trailers.
struct Revision {
    std::optional<std::uint64_t> prev;
    std::optional<std::uint64_t> xref_stm;
    std::optional<std::string> trailer_id;  // see `trailer_id`
    std::uint64_t offset = 0;               // where the section was read
    bool has_trailer = false;
    bool subsection_spacing_valid = true;
    bool xref_eol_valid = true;
};

// The sections reached from the last `startxref` through /Prev and /XRefStm, in walk order.
// Their trailers go to the value-limit collector under the id 0 0 in `trailer_findings`.
// A section that cannot be read ends the walk; only exceeding `max_xref_revisions` is an error.
Result<std::vector<Revision>, PdfError> walk_revisions(std::string_view bytes, const SafetyLimits& limits,
                                                       ScanBudget& budget, SyntaxSummary& trailer_findings);

// The last revision in file order gives `last_trailer_id`; for a linearized file the first gives
// `first_page_trailer_id`.
void read_trailer_ids(const std::vector<Revision>& revisions, HeaderSummary& header);

}  // namespace zezav_ivoridovid
