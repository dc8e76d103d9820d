#pragma once

#include <string_view>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"

namespace zezav_ivoridovid::signatures {

// Whether the signature's /ByteRange [0 b c d] covers the whole input but its signature: the
// gap from b to c holds exactly the /Contents string as written, delimiters included, and c + d
// is the input's length. A missing or malformed /ByteRange or /Contents does not cover. Fails
// only with ReferenceDepth.
Result<bool, PdfError> byte_range_covers_input(const pdf_reader::Document& document,
                                               const pdf_reader::Dictionary& signature, std::string_view input,
                                               std::size_t depth);

}  // namespace zezav_ivoridovid::signatures
