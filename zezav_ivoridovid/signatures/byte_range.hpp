#pragma once

#include <cstdint>
#include <set>
#include <string_view>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"

namespace zezav_ivoridovid::signatures {

// Whether the signature's /ByteRange [0 b c d] covers the revision it signed but its signature:
// the gap from b to c holds exactly the /Contents string as written, delimiters included, and
// c + d is the input's length or the end of a revision before the newest one of `revision_ends`
// (the incremental updates after it are not signed by it). A missing or malformed /ByteRange or
// /Contents does not cover. Fails only with ReferenceDepth.
Result<bool, PdfError> byte_range_covers_revision(const pdf_reader::Document& document,
                                                  const pdf_reader::Dictionary& signature, std::string_view input,
                                                  const std::set<std::uint64_t>& revision_ends, std::size_t depth);

}  // namespace zezav_ivoridovid::signatures
