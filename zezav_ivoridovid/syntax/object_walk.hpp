#pragma once

#include <set>
#include <string_view>

#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/syntax/object_table_view.hpp"
#include "zezav_ivoridovid/syntax/scan_budget.hpp"
#include "zezav_ivoridovid/syntax/syntax_summary.hpp"

namespace zezav_ivoridovid {

// Reads every object at its cross-reference offset: the spacing of its header and `endobj`, its
// value (measured against the implementation limits) and its stream location. Returns the ids
// whose value was measured here. Needs the header offset already in `summary`.
std::set<PdfObjectId> walk_objects(std::string_view bytes, const ObjectTableView& document, const SafetyLimits& limits,
                                   ScanBudget& budget, SyntaxSummary& summary);

}  // namespace zezav_ivoridovid
