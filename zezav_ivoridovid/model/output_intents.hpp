#pragma once

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid {

// The facts of each element of the catalog's /OutputIntents, with the header of each
// destination profile. Errors: a profile that decodes beyond max_decoded_stream_size
// (IccTooLarge) and the depth error of a resolution.
Result<OutputIntentsSummary, PdfError> gather_output_intents(const pdf_reader::Document& document,
                                                             const pdf_reader::Dictionary& catalog,
                                                             const SafetyLimits& limits);

}  // namespace zezav_ivoridovid
