#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid {

// An ExtGState makes what follows transparent: /CA, else /ca, below 1 (as a 32-bit float); else
// an /SMask other than the name None; else a blend mode other than Normal and Compatible among
// those /BM names. Only the depth error of a resolution is returned.
Result<bool, PdfError> extgstate_has_transparency(const pdf_reader::Document& document,
                                                 const pdf_reader::Dictionary& extgstate, const SafetyLimits& limits);

// The blend modes /BM names: one name, or the names of an array of them in order (other
// elements skipped); none for any other value.
Result<std::vector<std::string>, PdfError> blend_mode_names(const pdf_reader::Document& document,
                                                           const pdf_reader::Dictionary& extgstate,
                                                           std::size_t depth);

}  // namespace zezav_ivoridovid
