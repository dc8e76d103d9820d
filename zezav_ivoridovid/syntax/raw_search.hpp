#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zezav_ivoridovid {

// Where the offset of the last `startxref` before the last `%%EOF` is written, and its value.
struct StartxrefParts {
    std::size_t digits_start = 0;
    std::size_t digits_end = 0;
    std::uint64_t offset = 0;
};

std::optional<StartxrefParts> final_startxref_parts(std::string_view bytes);

// The first occurrence of `keyword` at or after `start` that follows white space or a
// delimiter (or the start of the input) and ends properly within the first `length` bytes.
std::optional<std::size_t> find_bounded_keyword(std::string_view bytes, std::size_t length, std::string_view keyword,
                                                std::size_t start);

struct SubsectionHeader {
    std::uint64_t entry_count = 0;
    bool single_space = false;  // the two numbers are separated by exactly one SPACE
};

// A cross-reference subsection header line without its EOL: digits, a separator of non-digits,
// digits up to the end of the line.
std::optional<SubsectionHeader> parse_subsection_header(std::string_view line);

// Decimal digits as an unsigned 64-bit number; nothing when empty or on overflow.
std::optional<std::uint64_t> parse_unsigned_digits(std::string_view digits);

}  // namespace zezav_ivoridovid
