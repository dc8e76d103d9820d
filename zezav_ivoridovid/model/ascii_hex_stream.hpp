#pragma once

#include <cstddef>
#include <optional>

#include "pdf_reader/document/document.hpp"

namespace zezav_ivoridovid {

// Decodes a stream whose /Filter is exactly the name ASCIIHexDecode from its stored bytes with the
// reader's ASCIIHexDecode filter: white space (NUL included) is skipped, ">" ends the data, any other
// non-digit is an error, and an odd last digit is completed with 0. More than `limit` output bytes
// is DecodeStatus::TooLarge.
// Nothing when the stream has another filter, so that the reader decodes it.
std::optional<pdf_reader::DecodeOutcome> decode_ascii_hex_stream(const pdf_reader::Stream& stream, std::size_t limit);

}  // namespace zezav_ivoridovid
