#pragma once

#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/syntax/raw_value.hpp"
#include "zezav_ivoridovid/syntax/syntax_summary.hpp"

namespace zezav_ivoridovid {

// Measures a value parsed from the bytes, and everything it contains, against the
// implementation limits; `id` names the indirect object holding it (0 0 for a trailer).
// Hexadecimal strings also feed the scanner's two hexadecimal-string flags.
void collect_value_findings(const RawValue& value, PdfObjectId id, SyntaxSummary& summary);

}  // namespace zezav_ivoridovid
