/*
 * Decodes hexadecimal text into bytes by pairing digits. The first digit of a pair waits in
 * high_nibble, which is -1 when no digit is waiting, and the second digit completes the byte.
 * Every byte passes through CappedOutput, so output beyond the cap gives TooLarge.
 */
#include "pdf_reader/filters/ascii_hex_decode.hpp"

#include "pdf_reader/filters/capped_output.hpp"
#include "pdf_reader/filters/step_outcome.hpp"
#include "pdf_reader/syntax/bytes.hpp"

namespace pdf_reader {
namespace {

constexpr std::string_view filter_name = "ASCIIHexDecode";

}  // namespace

DecodeOutcome decode_ascii_hex(std::string_view input, std::size_t cap) {
    CappedOutput output(cap);
    int high_nibble = -1;
    for (const char character : input) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte == '>') break;
        if (is_white_space(byte)) continue;
        const int value = hex_value(byte);
        // hex_value marks a non-hex character with a negative value, and such a character fails
        // the whole step.
        if (value < 0) return decode_failed(filter_name, "invalid character in hexadecimal data");
        if (high_nibble < 0) {
            high_nibble = value;
            continue;
        }
        if (!output.push_back(static_cast<char>(high_nibble << 4 | value))) return decode_too_large(filter_name, cap);
        high_nibble = -1;
    }
    // A lone last digit becomes the high half of a byte: "A>" gives 0xA0.
    if (high_nibble >= 0 && !output.push_back(static_cast<char>(high_nibble << 4))) {
        return decode_too_large(filter_name, cap);
    }
    return decoded(output.take());
}

}  // namespace pdf_reader
