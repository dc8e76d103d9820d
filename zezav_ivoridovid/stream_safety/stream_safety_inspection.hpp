#pragma once

#include <string_view>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/stream_safety/stream_safety_summary.hpp"
#include "zezav_ivoridovid/syntax/syntax_summary.hpp"

namespace zezav_ivoridovid::stream_safety {

// Measures every stream of the object model and every stream the raw scan found, and records
// external data, forbidden filters, cross-reference streams, the signatures and the raw-syntax
// flags. Nothing is decoded. Fails only with the depth error of a resolution.
Result<StreamSafetySummary, PdfError> inspect(const pdf_reader::Document& document, const SafetyLimits& limits,
                                              std::string_view input, const SyntaxSummary& syntax);

}  // namespace zezav_ivoridovid::stream_safety
