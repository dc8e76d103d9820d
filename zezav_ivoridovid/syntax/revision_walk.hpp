#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "zezav_ivoridovid/error/error.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/syntax/raw_value.hpp"
#include "zezav_ivoridovid/syntax/scan_budget.hpp"

namespace zezav_ivoridovid {

// One cross-reference section reached from `startxref`.
struct Revision {
    std::optional<std::uint64_t> prev;
    std::optional<std::uint64_t> xref_stm;
    std::optional<RawValue> trailer;  // a table's trailer or the dictionary of a stream section
    std::uint64_t offset = 0;         // where the section was read
    bool subsection_spacing_valid = true;
    bool xref_eol_valid = true;
};

// The sections reached from the last `startxref` through /Prev and /XRefStm, in walk order.
// A section that cannot be read ends the walk; only exceeding `max_xref_revisions` is an error.
Result<std::vector<Revision>, PdfError> walk_revisions(std::string_view bytes, const SafetyLimits& limits,
                                                       ScanBudget& budget);

}  // namespace zezav_ivoridovid
