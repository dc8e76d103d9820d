#include "zezav_ivoridovid/font_encodings/lossy_utf8.hpp"

#include <cstddef>

namespace zezav_ivoridovid {
namespace {

constexpr std::string_view replacement_character = "\xEF\xBF\xBD";

struct SequenceShape {
    std::size_t length = 0;  // 0: the byte cannot start a sequence
    unsigned char second_low = 0x80;
    unsigned char second_high = 0xBF;
};

// Lead bytes and the range of the byte after them that keeps the sequence well formed
// (no overlong forms, no surrogates, nothing above U+10FFFF).
SequenceShape shape_of(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return {2};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {};
}

struct Sequence {
    std::size_t length = 1;
    bool well_formed = true;
};

// The well-formed sequence at `start`, or else its maximal ill-formed prefix (at least one byte).
Sequence measure_sequence(std::string_view bytes, std::size_t start) {
    const auto lead = static_cast<unsigned char>(bytes[start]);
    if (lead < 0x80) return {1, true};
    const SequenceShape shape = shape_of(lead);
    if (shape.length == 0) return {1, false};
    for (std::size_t offset = 1; offset < shape.length; ++offset) {
        if (start + offset >= bytes.size()) return {offset, false};
        const auto byte = static_cast<unsigned char>(bytes[start + offset]);
        const unsigned char low = offset == 1 ? shape.second_low : 0x80;
        const unsigned char high = offset == 1 ? shape.second_high : 0xBF;
        if (byte < low || byte > high) return {offset, false};
    }
    return {shape.length, true};
}

}  // namespace

std::string lossy_utf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t position = 0;
    while (position < bytes.size()) {
        const Sequence sequence = measure_sequence(bytes, position);
        if (sequence.well_formed) {
            text.append(bytes.substr(position, sequence.length));
        } else {
            text.append(replacement_character);
        }
        position += sequence.length;
    }
    return text;
}

}  // namespace zezav_ivoridovid
