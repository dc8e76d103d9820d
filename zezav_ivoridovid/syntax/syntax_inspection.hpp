#pragma once

#include <string_view>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/error.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/syntax/syntax_summary.hpp"

namespace zezav_ivoridovid {

// The raw syntax scan of the input bytes as received, with the loaded document answering for
// its cross-reference entries and objects. Fails only when the cross-reference sections reached
// from `startxref` outnumber `max_xref_revisions`.
Result<SyntaxSummary, PdfError> inspect(std::string_view bytes, const pdf_reader::Document& document,
                                        const SafetyLimits& limits);

}  // namespace zezav_ivoridovid
