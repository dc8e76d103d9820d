#pragma once

#include <cstddef>
#include <string_view>

#include "pdf_reader/filters/filter_chain.hpp"

namespace pdf_reader {

// Inflates zlib data in chunks, so memory and time stay within the cap however
// far the data would expand.
//
// Damaged data is read the way common PDF readers read it: when the data is cut
// short, or turns to garbage after some output (a bad checksum included), the
// bytes inflated up to that point are the result. Only when not a single byte
// could be inflated is it a failure. Empty input inflates to nothing.
DecodeOutcome decode_flate(std::string_view input, std::size_t cap);

}  // namespace pdf_reader
