/*
 * Decodes PDF text strings to UTF-8 by looking at a leading byte-order mark. UTF-16BE and UTF-8
 * content are decoded after their mark is dropped, and any other bytes are mapped one by one
 * through PDFDocEncoding.
 */
#include "zezav_ivoridovid/model/pdf_text.hpp"

#include <array>
#include <cstddef>

#include "zezav_ivoridovid/text/utf8_text.hpp"

namespace zezav_ivoridovid {
namespace {

// PDFDocEncoding where it departs from Latin-1: 0x18-0x1F, 0x7F-0xA0.
constexpr std::array<char32_t, 8> accents_18_to_1f = {0x02D8, 0x02C7, 0x02C6, 0x02D9, 0x02DD, 0x02DB, 0x02DA, 0x02DC};
constexpr std::array<char32_t, 34> punctuation_7f_to_a0 = {
    replacement_character,                                   // 0x7F undefined
    0x2022, 0x2020, 0x2021, 0x2026, 0x2014, 0x2013, 0x0192,  // 0x80-0x86
    0x2044, 0x2039, 0x203A, 0x2212, 0x2030, 0x201E, 0x201C,  // 0x87-0x8D
    0x201D, 0x2018, 0x2019, 0x201A, 0x2122, 0xFB01, 0xFB02,  // 0x8E-0x94
    0x0141, 0x0152, 0x0160, 0x0178, 0x017D, 0x0131, 0x0142,  // 0x95-0x9B
    0x0153, 0x0161, 0x017E,                                  // 0x9C-0x9E
    replacement_character,                                   // 0x9F undefined
    0x20AC,                                                  // 0xA0
};

// Maps a byte through the two tables, and otherwise to the code point with the same value. For
// example, 0x80 indexes punctuation_7f_to_a0[1] and gives U+2022, while 0x41 stays U+0041.
char32_t pdf_doc_encoding(unsigned char byte) {
    if (byte >= 0x18 && byte <= 0x1F) return accents_18_to_1f[byte - 0x18];
    if (byte >= 0x7F && byte <= 0xA0) return punctuation_7f_to_a0[byte - 0x7F];
    return byte;
}

std::string decode_utf16be(std::string_view bytes) {
    std::string text;
    std::size_t i = 0;
    const auto unit_at = [&](std::size_t at) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]));
    };
    // Reads big-endian pairs while two bytes remain. A high surrogate followed by a low one is
    // combined and consumes four bytes: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t unit = unit_at(i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit_at(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                append_utf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        append_utf8(text, unit);  // a lone surrogate becomes U+FFFD there
    }
    // An odd trailing byte cannot form a unit and becomes U+FFFD.
    if (i < bytes.size()) append_utf8(text, replacement_character);
    return text;
}

}  // namespace

std::string decode_pdf_string_text(std::string_view bytes) {
    if (bytes.starts_with("\xFE\xFF")) return decode_utf16be(bytes.substr(2));
    if (bytes.starts_with("\xEF\xBB\xBF")) return decode_utf8_lossy(bytes.substr(3));
    std::string text;
    // The reserve is only a lower bound, since bytes mapped above U+007F take two or three UTF-8
    // bytes.
    text.reserve(bytes.size());
    for (const char byte : bytes) append_utf8(text, pdf_doc_encoding(static_cast<unsigned char>(byte)));
    return text;
}

}  // namespace zezav_ivoridovid
