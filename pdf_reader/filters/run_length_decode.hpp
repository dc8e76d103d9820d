#pragma once

#include <cstddef>
#include <string_view>

#include "pdf_reader/filters/filter_chain.hpp"

namespace pdf_reader {

// Runs up to the end-of-data byte 128 (or the end of data). Data cut short
// inside a run keeps the bytes that are there.
DecodeOutcome decode_run_length(std::string_view input, std::size_t cap);

}  // namespace pdf_reader
