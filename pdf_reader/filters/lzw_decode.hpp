#pragma once

#include <cstddef>
#include <string_view>

#include "pdf_reader/filters/filter_chain.hpp"

namespace pdf_reader {

// Decodes 9- to 12-bit LZW codes up to the end-of-data code 257 (or the end of
// data). early_change 1 widens the codes one entry early, as PDF writers do by
// default. A code that the table does not define yet fails the step.
DecodeOutcome decode_lzw(std::string_view input, int early_change, std::size_t cap);

}  // namespace pdf_reader
