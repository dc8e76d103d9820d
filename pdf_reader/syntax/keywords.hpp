#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace pdf_reader {

// True when `keyword` stands at `position` with a token boundary (white space, a delimiter or the
// edge of the bytes) right before and right after it.
bool is_bounded_keyword_at(std::string_view bytes, std::size_t position, std::string_view keyword);

// The first bounded `keyword` at or after `start`. The one search for `stream`, `endstream` and
// `endobj` keywords in raw bytes.
std::optional<std::size_t> find_bounded_keyword(std::string_view bytes, std::string_view keyword, std::size_t start);

// Where the data of a stream begins: after the `stream` keyword ending at `keyword_end`, any
// SPACE or TAB bytes, and one EOL marker. Nothing when no EOL marker follows.
std::optional<std::size_t> stream_data_start(std::string_view bytes, std::size_t keyword_end);

}  // namespace pdf_reader
