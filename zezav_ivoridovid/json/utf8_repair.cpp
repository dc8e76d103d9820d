/*
 * Copies bytes through as UTF-8 and replaces every byte sequence that cannot begin or complete a
 * well-formed character with U+FFFD. Each non-ASCII byte is classified as a lead byte together
 * with the range its first continuation byte may take.
 */
#include "zezav_ivoridovid/json/utf8_repair.hpp"

namespace zezav_ivoridovid {
namespace {

// U+FFFD encoded as UTF-8.
constexpr std::string_view replacement_character = "\xEF\xBF\xBD";

struct LeadByte {
    std::size_t continuation_count = 0;  // 0: not a valid lead byte
    unsigned char first_low = 0x80;      // allowed range of the first continuation byte
    unsigned char first_high = 0xBF;
};

// Lead bytes with the narrowed first-continuation ranges that exclude overlong forms,
// surrogates and code points above U+10FFFF.
LeadByte classify(unsigned char byte) {
    // C0 and C1 are left out because they could only start overlong two-byte forms.
    if (byte >= 0xC2 && byte <= 0xDF) return {1};
    // E0 needs a first continuation from A0 upward; a lower one would encode a code point that
    // fits in fewer bytes.
    if (byte == 0xE0) return {2, 0xA0, 0xBF};
    // ED is limited to 80–9F, which excludes the UTF-16 surrogates.
    if (byte == 0xED) return {2, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF) return {2};
    // F0 below 90 would be overlong; F4 above 8F would exceed U+10FFFF.
    if (byte == 0xF0) return {3, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3) return {3};
    if (byte == 0xF4) return {3, 0x80, 0x8F};
    return {};
}

}  // namespace

std::string replace_invalid_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        const LeadByte lead = classify(byte);
        std::size_t end = i + 1;
        std::size_t matched = 0;
        unsigned char low = lead.first_low;
        unsigned char high = lead.first_high;
        // Only the first continuation uses the narrowed range; the following ones accept 80–BF.
        while (matched < lead.continuation_count && end < bytes.size()) {
            const auto next = static_cast<unsigned char>(bytes[end]);
            if (next < low || next > high) break;
            low = 0x80;
            high = 0xBF;
            ++end;
            ++matched;
        }
        // A lead byte of count 0 (a stray continuation, C0, C1, F5–FF) always takes the
        // replacement path and consumes one byte.
        if (lead.continuation_count != 0 && matched == lead.continuation_count)
            out.append(bytes.substr(i, end - i));
        else
            out += replacement_character;
        // The byte that broke a sequence is not consumed, so it is read again as a new start; for
        // example, E2 82 41 gives one U+FFFD, then "A".
        i = end;
    }
    return out;
}

}  // namespace zezav_ivoridovid
