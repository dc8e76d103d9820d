#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "zezav_ivoridovid/syntax/syntax_summary.hpp"

namespace zezav_ivoridovid {

// The first `%PDF-` of the input and the first CR or LF at or after it.
struct HeaderLine {
    std::size_t offset = 0;
    std::optional<std::size_t> eol;
};

std::optional<HeaderLine> find_header_line(std::string_view bytes);

// Fills the header offset, the two header-line flags and the binary-comment flag.
void measure_header_line(std::string_view bytes, HeaderSummary& header);

// Whether anything but nothing, CR, LF or CR LF follows the last `%%EOF` (true without one).
bool has_data_after_eof(std::string_view bytes);

}  // namespace zezav_ivoridovid
