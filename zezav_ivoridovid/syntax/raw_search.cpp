/*
 * Byte-level searches used on the file tail and on cross-reference tables. One checked decimal
 * converter serves the others. final_startxref_parts locates the offset written after the last
 * `startxref` before the last `%%EOF`. find_bounded_keyword runs the reader's keyword search on a
 * clipped prefix, and parse_subsection_header splits a subsection header line.
 */
#include "zezav_ivoridovid/syntax/raw_search.hpp"

#include <algorithm>
#include <limits>

#include "pdf_reader/syntax/bytes.hpp"
#include "pdf_reader/syntax/keywords.hpp"

namespace zezav_ivoridovid {

std::optional<std::uint64_t> parse_unsigned_digits(std::string_view digits) {
    // Any non-digit rejects the whole text. The overflow test stops at 18446744073709551615: value
    // 1844674407370955161 accepts d = 5 but rejects d = 6.
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    for (const char digit : digits) {
        if (!pdf_reader::is_digit(static_cast<unsigned char>(digit))) return std::nullopt;
        const auto d = static_cast<std::uint64_t>(digit - '0');
        if (value > (max - d) / 10) return std::nullopt;
        value = value * 10 + d;
    }
    return value;
}

std::optional<StartxrefParts> final_startxref_parts(std::string_view bytes) {
    constexpr std::string_view keyword = "startxref";
    const std::size_t eof = bytes.rfind("%%EOF");
    // Searching back from eof − 9 means the keyword must end at or before the start of `%%EOF`.
    // The size guard keeps that subtraction from wrapping around.
    if (eof == std::string_view::npos || eof < keyword.size()) return std::nullopt;
    const std::size_t found = bytes.rfind(keyword, eof - keyword.size());
    if (found == std::string_view::npos) return std::nullopt;

    std::size_t digits_start = found + keyword.size();
    while (digits_start < bytes.size() && pdf_reader::is_white_space(static_cast<unsigned char>(bytes[digits_start])))
        ++digits_start;
    std::size_t digits_end = digits_start;
    while (digits_end < bytes.size() && pdf_reader::is_digit(static_cast<unsigned char>(bytes[digits_end]))) {
        ++digits_end;
    }

    // No digits after the keyword means an empty text, which fails, so the function gives nothing.
    // Nothing is checked between the digits and `%%EOF`.
    const auto offset = parse_unsigned_digits(bytes.substr(digits_start, digits_end - digits_start));
    if (!offset) return std::nullopt;
    return StartxrefParts{digits_start, digits_end, *offset};
}

std::optional<std::size_t> find_bounded_keyword(std::string_view bytes, std::size_t length, std::string_view keyword,
                                                std::size_t start) {
    // A `length` beyond the input is clamped to the input size.
    return pdf_reader::find_bounded_keyword(bytes.substr(0, std::min(length, bytes.size())), keyword, start);
}

std::optional<SubsectionHeader> parse_subsection_header(std::string_view line) {
    const auto is_digit_char = [](char c) { return pdf_reader::is_digit(static_cast<unsigned char>(c)); };
    const auto first_end = std::find_if_not(line.begin(), line.end(), is_digit_char);
    const auto separator_end = std::find_if(first_end, line.end(), is_digit_char);
    // The line must start with digits, have a non-empty separator, and have something after the
    // separator. The first number's value is never parsed.
    if (first_end == line.begin() || separator_end == first_end || separator_end == line.end()) return std::nullopt;

    const std::string_view count_text(separator_end, line.end());
    // The rest must be all digits, so "0 6" gives count 6 and "0 6 " fails. "0  6" parses but has
    // single_space false.
    const auto count = parse_unsigned_digits(count_text);
    if (!count) return std::nullopt;
    const std::string_view separator(first_end, separator_end);
    return SubsectionHeader{*count, separator == " "};
}

}  // namespace zezav_ivoridovid
