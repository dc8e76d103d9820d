/*
 * Turns raw XMP packet bytes into UTF-8. `decode_xmp_text` picks an encoding from the first four
 * or two bytes and hands the bytes to the UTF-32, UTF-16 or UTF-8 path. The UTF-8 path falls back
 * to rebuilding stray bytes as Windows-1252, followed by a lossy UTF-8 decode and control repair.
 * `packet_is_utf8` is a separate test that looks at only two bytes.
 */
#include "zezav_ivoridovid/metadata/xmp_text_decoding.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

#include "zezav_ivoridovid/metadata/xml_controls.hpp"
#include "zezav_ivoridovid/text/utf8_text.hpp"

namespace zezav_ivoridovid {
namespace {

std::uint8_t byte_at(std::string_view bytes, std::size_t index) { return static_cast<std::uint8_t>(bytes[index]); }

bool is_surrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

std::string decode_utf32(std::string_view bytes, bool big_endian) {
    std::string text;
    std::size_t i = 0;
    for (; i + 4 <= bytes.size(); i += 4) {
        char32_t unit = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // In big-endian order, byte 0 is the highest: the bytes 00 00 00 41 get shifts 24, 16,
            // 8 and 0 and give the unit 0x41.
            const std::size_t shift = 8 * (big_endian ? 3 - k : k);
            unit |= static_cast<char32_t>(byte_at(bytes, i + k)) << shift;
        }
        // Values above 0x10FFFF and surrogate values have no UTF-8 form, so each becomes U+FFFD.
        append_utf8(text, unit > 0x10FFFF || is_surrogate(unit) ? replacement_character : unit);
    }
    // One to three leftover bytes give a single U+FFFD.
    if (i < bytes.size()) append_utf8(text, replacement_character);
    return text;
}

std::string decode_utf16(std::string_view bytes, bool big_endian) {
    auto unit_at = [&](std::size_t i) -> char32_t {
        const char32_t first = byte_at(bytes, i);
        const char32_t second = byte_at(bytes, i + 1);
        return big_endian ? (first << 8 | second) : (second << 8 | first);
    };
    std::string text;
    std::size_t i = 0;
    while (i + 2 <= bytes.size()) {
        const char32_t unit = unit_at(i);
        i += 2;
        // A high surrogate is paired only when a whole second unit remains and that unit is a low
        // surrogate. D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 2 <= bytes.size()) {
            const char32_t low = unit_at(i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                append_utf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        append_utf8(text, is_surrogate(unit) ? replacement_character : unit);
    }
    if (i < bytes.size()) append_utf8(text, replacement_character);
    return text;
}

// Windows-1252 for the bytes 80 to 9F; zero marks the five undefined bytes.
constexpr std::array<char16_t, 32> windows_1252_high_controls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char32_t windows_1252_character(std::uint8_t byte) {
    // Bytes outside 0x80 to 0x9F map to the code point of the same number. Inside that range the
    // index is byte - 0x80, so 0x80 reads slot 0 and 0x9F reads slot 31; a zero slot is read as a
    // space.
    if (byte < 0x80 || byte >= 0xA0) return byte;
    const char16_t mapped = windows_1252_high_controls[byte - 0x80];
    return mapped == 0 ? U' ' : mapped;
}

// The sequence length a lead byte of C0 or more announces: its count of leading one bits.
std::size_t announced_length(std::uint8_t lead) {
    std::size_t length = 0;
    while (length < 8 && (lead & (0x80 >> length))) ++length;
    return length;
}

// Keeps well-formed multi-byte runs as they are and reads every other byte as Windows-1252.
std::string rebuild_from_windows_1252(std::string_view bytes) {
    std::string rebuilt;
    rebuilt.reserve(bytes.size() + bytes.size() / 2);
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t byte = byte_at(bytes, i);
        if (byte >= 0xC0) {
            const std::size_t length = announced_length(byte);
            // The whole announced run must fit in the input, and each byte after the lead must lie
            // in 0x80 to 0xBF. Otherwise only the lead byte is reinterpreted, and the bytes after
            // it are examined one by one.
            bool continued = i + length <= bytes.size();
            for (std::size_t k = 1; continued && k < length; ++k) {
                const std::uint8_t next = byte_at(bytes, i + k);
                continued = next >= 0x80 && next <= 0xBF;
            }
            if (continued) {
                rebuilt.append(bytes.substr(i, length));
                i += length;
                continue;
            }
        }
        append_utf8(rebuilt, windows_1252_character(byte));
        ++i;
    }
    return rebuilt;
}

std::string decode_utf8_or_windows_1252(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    if (is_valid_utf8(bytes)) return std::string(bytes);
    // Well-formed multi-byte runs pass through the rebuild unchanged, so only stray bytes are
    // altered before the lossy decode and control repair.
    return repair_xml_controls(decode_utf8_lossy(rebuild_from_windows_1252(bytes)));
}

}  // namespace

std::string decode_xmp_text(std::string_view bytes) {
    if (bytes.size() >= 4) {
        const std::uint8_t b0 = byte_at(bytes, 0), b1 = byte_at(bytes, 1), b2 = byte_at(bytes, 2),
                           b3 = byte_at(bytes, 3);
        // UTF-32 marks are tested first, because the UTF-32LE mark FF FE 00 00 begins with the
        // UTF-16LE mark FF FE.
        if (b0 == 0x00 && b1 == 0x00 && b2 == 0xFE && b3 == 0xFF) return decode_utf32(bytes.substr(4), true);
        if (b0 == 0xFF && b1 == 0xFE && b2 == 0x00 && b3 == 0x00) return decode_utf32(bytes.substr(4), false);
        // Without a mark, zero bytes give the width: '<' is 3C 00 00 00 in UTF-32LE and 00 00 00
        // 3C in UTF-32BE.
        if (b0 != 0 && b1 == 0 && b2 == 0) return decode_utf32(bytes, false);
        if (b0 == 0 && b1 == 0 && b2 == 0) return decode_utf32(bytes, true);
    }
    if (bytes.size() >= 2) {
        const std::uint8_t b0 = byte_at(bytes, 0), b1 = byte_at(bytes, 1);
        if (b0 == 0xFE && b1 == 0xFF) return decode_utf16(bytes.substr(2), true);
        if (b0 == 0xFF && b1 == 0xFE) return decode_utf16(bytes.substr(2), false);
        // '<?' in UTF-16LE is 3C 00 3F 00: byte 2 is not zero, so the UTF-32 tests fail and this
        // test matches.
        if (b0 != 0 && b1 == 0) return decode_utf16(bytes, false);
        if (b0 == 0 && b1 != 0) return decode_utf16(bytes, true);
    }
    return decode_utf8_or_windows_1252(bytes);
}

bool packet_is_utf8(std::string_view bytes) {
    if (bytes.size() < 2) return true;
    const std::uint8_t first = byte_at(bytes, 0);
    if (first == 0) return false;
    // A high first byte counts as UTF-8 only when it is 0xEF, the first byte of the UTF-8 mark;
    // the UTF-16 marks FE and FF give false.
    if (first >= 0x80) return first == 0xEF;
    // An ASCII first byte followed by zero, such as 3C 00, means UTF-16LE or UTF-32LE.
    return byte_at(bytes, 1) != 0;
}

}  // namespace zezav_ivoridovid
