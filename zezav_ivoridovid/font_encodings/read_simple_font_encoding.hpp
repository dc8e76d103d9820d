#pragma once

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/font_encodings/simple_font_encoding.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid {

// Reads a simple font's /Encoding: a name selects a predefined base encoding; a dictionary gives
// /BaseEncoding and /Differences. Anything unresolvable or of another kind gives neither; only
// the depth error of a resolution is returned.
Result<SimpleFontEncoding, PdfError> read_simple_font_encoding(const pdf_reader::Document& document,
                                                              const pdf_reader::Dictionary& font,
                                                              const SafetyLimits& limits);

}  // namespace zezav_ivoridovid
