#pragma once

#include <optional>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/error.hpp"
#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid {

// The catalog's /Metadata: its structure facts, and the parsed XMP packet or the reason there
// is none. Errors: a decoded packet beyond max_decoded_stream_size (XmpTooLarge) and the depth
// error of a resolution.
std::optional<PdfError> read_metadata(const pdf_reader::Document& document, const pdf_reader::Dictionary& catalog,
                                      const SafetyLimits& limits, DocumentFacts& facts);

}  // namespace zezav_ivoridovid
