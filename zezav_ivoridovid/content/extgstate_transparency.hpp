#pragma once

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid {

// An ExtGState makes what follows transparent: /CA, else /ca, below 1 (as a 32-bit float); else
// an /SMask other than the name None; else a /BM name other than Normal and Compatible (an array
// counts as no blend mode). Only the depth error of a resolution is returned.
Result<bool, PdfError> extgstate_has_transparency(const pdf_reader::Document& document,
                                                 const pdf_reader::Dictionary& extgstate, const SafetyLimits& limits);

}  // namespace zezav_ivoridovid
