#pragma once

#include <string_view>

#include "zezav_ivoridovid/error/error.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/syntax/object_table_view.hpp"
#include "zezav_ivoridovid/syntax/syntax_summary.hpp"

namespace zezav_ivoridovid {

// Measures the file syntax from the input bytes as received: header line, end of file,
// linearization, cross-reference sections and trailers, indirect objects and streams, and the
// implementation limits of every value. The only error is the revision limit.
Result<SyntaxSummary, PdfError> scan_syntax(std::string_view bytes, const ObjectTableView& document,
                                            const SafetyLimits& limits);

}  // namespace zezav_ivoridovid
