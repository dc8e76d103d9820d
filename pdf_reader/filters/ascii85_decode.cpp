/*
 * Decodes base-85 text into bytes, five characters to four bytes, in one pass that keeps the
 * pending group in a 64-bit accumulator and a digit count. Complete groups and 'z' are written as
 * soon as they are read. After the loop, a partial group is padded and then truncated. Every write
 * goes through CappedOutput, so going past the cap ends the step with TooLarge, and malformed text
 * ends it with Failed.
 */
#include "pdf_reader/filters/ascii85_decode.hpp"

#include <cstdint>

#include "pdf_reader/filters/capped_output.hpp"
#include "pdf_reader/filters/step_outcome.hpp"
#include "pdf_reader/syntax/bytes.hpp"

namespace pdf_reader {
namespace {

constexpr std::string_view filter_name = "ASCII85Decode";

// Writes the first `count` bytes of a group value, most significant first.
bool emit_group(CappedOutput& output, std::uint32_t value, int count) {
    // The shifts take bytes from the high end, so a count of 2 keeps only the top two bytes of the
    // value.
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    return output.append(std::string_view(bytes, static_cast<std::size_t>(count)));
}

}  // namespace

DecodeOutcome decode_ascii85(std::string_view input, std::size_t cap) {
    if (input.starts_with("<~")) input.remove_prefix(2);
    CappedOutput output(cap);
    std::uint64_t value = 0;  // 85^5 exceeds 32 bits, so overflow is detected in 64
    int digits = 0;
    for (const char character : input) {
        const auto byte = static_cast<unsigned char>(character);
        // '~' ends the data whether or not '>' follows it, and everything after it is ignored.
        if (byte == '~') break;
        if (is_white_space(byte)) continue;
        if (byte == 'z') {
            if (digits != 0) return decode_failed(filter_name, "'z' inside a group");
            if (!output.append_repeated('\0', 4)) return decode_too_large(filter_name, cap);
            continue;
        }
        if (byte < '!' || byte > 'u') return decode_failed(filter_name, "invalid character in base-85 data");
        // Each digit is the character minus '!', which gives 0 to 84.
        value = value * 85 + (byte - '!');
        if (++digits < 5) continue;
        // Five 'u' characters give 85^5 - 1 = 4437053124, which is above 4294967295, so such a
        // group fails here.
        if (value > UINT32_MAX) return decode_failed(filter_name, "group value exceeds 32 bits");
        if (!emit_group(output, static_cast<std::uint32_t>(value), 4)) return decode_too_large(filter_name, cap);
        value = 0;
        digits = 0;
    }
    // One leftover character cannot encode a byte, because n characters give n - 1 bytes.
    if (digits == 1) return decode_failed(filter_name, "final group has a single character");
    if (digits > 1) {
        // A partial group is completed with the highest digit 'u' and gives digits - 1 bytes.
        for (int padding = digits; padding < 5; ++padding) value = value * 85 + 84;
        // Padding with 84 rounds up, so truncation keeps the encoded bytes: "!!" leaves 0, then
        // three paddings give 84, 7224 and 614124, whose top byte is 0, so the result is one zero
        // byte.
        if (value > UINT32_MAX) return decode_failed(filter_name, "group value exceeds 32 bits");
        if (!emit_group(output, static_cast<std::uint32_t>(value), digits - 1)) {
            return decode_too_large(filter_name, cap);
        }
    }
    return decoded(output.take());
}

}  // namespace pdf_reader
