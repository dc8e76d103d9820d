/*
 * Parses an XMP integer from UTF-8 text. An optional sign comes first. next_code_point then
 * decodes one code point at a time, and decimal_digit_value maps each one to a decimal digit of
 * any script. The digits build a 64-bit magnitude that is checked against the 32-bit bound after
 * each digit. A malformed sequence, a non-digit, a lone sign or an overflow yields none.
 */
#include "zezav_ivoridovid/metadata/xmp_integer.hpp"

#include <limits>

#include "zezav_ivoridovid/text/unicode_digits.hpp"

namespace zezav_ivoridovid {
namespace {

// Decodes the UTF-8 sequence at `pos` and advances past it; none for malformed, overlong or
// surrogate sequences.
std::optional<char32_t> next_code_point(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // Checked before any continuation byte is read, so a sequence cut off at the end of the text
    // yields none, e.g. lead byte 0xE2 with only one byte left.
    if (text.size() - pos < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto continuation = static_cast<unsigned char>(text[pos + i]);
        if ((continuation & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (continuation & 0x3F);
    }
    // The minimum rejects overlong forms: the two bytes C0 80 decode to 0, which is below 0x80.
    // Surrogate code points and values past U+10FFFF are rejected too.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    pos += length;
    return value;
}

}  // namespace

std::optional<std::int32_t> xmp_integer_value(std::string_view text) {
    std::size_t pos = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        pos = 1;
    }
    if (pos == text.size()) return std::nullopt;

    // Accumulate the magnitude; -2147483648 is the one value whose magnitude exceeds the maximum.
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    while (pos < text.size()) {
        const auto code_point = next_code_point(text, pos);
        if (!code_point) return std::nullopt;
        const auto digit = decimal_digit_value(*code_point);
        if (!digit) return std::nullopt;
        magnitude = magnitude * 10 + *digit;
        // Checked after every digit, so the magnitude never exceeds limit*10+9. For "+2147483648"
        // the last digit makes 2147483648, which is greater than the limit 2147483647, so the
        // result is none.
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace zezav_ivoridovid
