/*
 * Encodes code points as UTF-8 and checks or repairs UTF-8 byte strings. valid_sequence_length is
 * the single validator: it accepts only well-formed sequences, and on failure it reports how many
 * bytes form the maximal invalid prefix. decode_utf8_lossy copies valid sequences and writes one
 * U+FFFD per invalid prefix, while is_valid_utf8 stops at the first failure.
 */
#include "zezav_ivoridovid/text/utf8_text.hpp"

#include <algorithm>
#include <cstddef>

namespace zezav_ivoridovid {
namespace {

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the valid sequence starting at `i`, or 0 with `invalid_length` set to the
// number of bytes that one replacement character stands for.
std::size_t valid_sequence_length(std::string_view bytes, std::size_t i, std::size_t& invalid_length) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    invalid_length = 1;
    if (byte < 0x80) return 1;
    std::size_t length = 0;
    // Only the first continuation byte's range narrows, for E0, ED, F0 and F4, which excludes
    // overlong forms, surrogates and values past U+10FFFF. Later continuation bytes need only be
    // 80 to BF.
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (byte >= 0xC2 && byte <= 0xDF) {
        length = 2;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        length = 3;
        if (byte == 0xE0) low = 0xA0;
        if (byte == 0xED) high = 0x9F;  // no surrogates
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        length = 4;
        if (byte == 0xF0) low = 0x90;
        if (byte == 0xF4) high = 0x8F;
    } else {
        // Bytes 80 to C1 and F5 to FF never start a valid sequence; C0 and C1 could only start
        // overlong forms.
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        // A sequence cut off by the end of the input keeps the count of bytes that fit, so a final
        // `E2 82` becomes one replacement.
        if (i + k >= bytes.size()) return 0;
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        const bool fits = k == 1 ? next >= low && next <= high : is_continuation(next);
        if (!fits) return 0;
        // Each fitting byte extends the invalid prefix. For `E2 82 41`, the result is 0 with a
        // count of 2, so E2 82 become one U+FFFD and 41 is decoded next.
        invalid_length = k + 1;
    }
    return length;
}

}  // namespace

void append_utf8(std::string& text, char32_t code_point) {
    // Swapping happens before encoding, so a bad value always takes the three-byte branch as
    // U+FFFD.
    if ((code_point >= 0xD800 && code_point <= 0xDFFF) || code_point > 0x10FFFF) code_point = replacement_character;
    if (code_point < 0x80) {
        text += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        text += static_cast<char>(0xC0 | (code_point >> 6));
        text += static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        text += static_cast<char>(0xE0 | (code_point >> 12));
        text += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        // Reached only for U+10000 to U+10FFFF, so the first byte is F0 to F4.
        text += static_cast<char>(0xF0 | (code_point >> 18));
        text += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}

std::string decode_utf8_lossy(std::string_view bytes) {
    // Most text is ASCII, which is UTF-8 as it stands.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(bytes);
    std::string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t invalid_length = 1;
        if (const std::size_t length = valid_sequence_length(bytes, i, invalid_length)) {
            text.append(bytes.substr(i, length));
            i += length;
        } else {
            append_utf8(text, replacement_character);
            i += invalid_length;
        }
    }
    return text;
}

// An empty string is valid.
bool is_valid_utf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::size_t invalid_length = 1;
        const std::size_t length = valid_sequence_length(bytes, i, invalid_length);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

}  // namespace zezav_ivoridovid
