#pragma once

#include <cstddef>
#include <string_view>

#include "pdf_reader/filters/filter_chain.hpp"

namespace pdf_reader {

// Hexadecimal digit pairs up to '>' (or the end of data); whitespace is skipped
// and an odd final digit is completed with 0.
DecodeOutcome decode_ascii_hex(std::string_view input, std::size_t cap);

}  // namespace pdf_reader
