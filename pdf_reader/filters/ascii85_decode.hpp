#pragma once

#include <cstddef>
#include <string_view>

#include "pdf_reader/filters/filter_chain.hpp"

namespace pdf_reader {

// Base-85 groups up to '~>' (or the end of data): 'z' stands for four zero bytes,
// whitespace is skipped, a final group of n characters gives n - 1 bytes. A
// leading "<~", which some producers write, is skipped.
DecodeOutcome decode_ascii85(std::string_view input, std::size_t cap);

}  // namespace pdf_reader
