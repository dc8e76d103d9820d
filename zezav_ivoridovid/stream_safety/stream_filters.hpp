#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"

namespace zezav_ivoridovid {

// True when the /Filter value (resolved, nested arrays searched) names LZWDecode. The
// abbreviation LZW does not count in a stream dictionary.
Result<bool, PdfError> filter_contains_lzw_decode(const pdf_reader::Document& document,
                                                  const pdf_reader::Object& filter, std::size_t depth);

// One filter name with its (resolved) parameters; Crypt is allowed only as the Identity filter.
bool pdfa2_filter_is_allowed(std::string_view name, const std::optional<pdf_reader::Object>& parameters);

// True when the /Filter value holds a filter outside the permitted set, or is not a name or an
// array of names. `parameters` is the unresolved /DecodeParms value.
Result<bool, PdfError> filter_contains_invalid_pdfa2_filter(const pdf_reader::Document& document,
                                                            const pdf_reader::Object& filter,
                                                            const pdf_reader::Object& parameters, std::size_t depth);

}  // namespace zezav_ivoridovid
