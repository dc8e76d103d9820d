/*
 * Checks three text renderings. decode_pdf_string_text picks UTF-16 big-endian, UTF-8 or
 * PDFDocEncoding by a leading byte-order mark. decode_utf8_lossy replaces invalid UTF-8.
 * object_string formats any pdf_reader Object as one line of text, and its string case reuses the
 * mark-based decoding.
 */
#include <gtest/gtest.h>

#include <string>

#include "zezav_ivoridovid/model/object_string.hpp"
#include "zezav_ivoridovid/model/pdf_text.hpp"
#include "zezav_ivoridovid/text/utf8_text.hpp"

namespace zezav_ivoridovid {
namespace {

using pdf_reader::Object;

// A mark with nothing after it gives an empty string. After the UTF-16 mark, bytes are read in
// pairs, and each faulty unit or leftover byte becomes one replacement. A two-byte prefix of the
// UTF-8 mark is not a mark, so those bytes go through PDFDocEncoding.
TEST(DecodePdfStringText, ChoosesTheEncodingByItsMarks) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"", ""},
        {std::string("\xFE\xFF\x00\x41\x00", 5), "A\xEF\xBF\xBD"},              // odd trailing byte
        {std::string("\xFE\xFF\xD8\x3D\xDE\x00", 6), "\xF0\x9F\x98\x80"},        // surrogate pair
        {std::string("\xFE\xFF\xD8\x3D\x00\x41", 6), "\xEF\xBF\xBD" "A"},        // lone high surrogate
        {std::string("\xFE\xFF\xDE\x00", 4), "\xEF\xBF\xBD"},                    // lone low surrogate
        {"\xFE\xFF", ""},
        {"\xEF\xBB\xBF" "caf\xC3\xA9", "caf\xC3\xA9"},
        {"\xEF\xBB\xBF" "a\xFF" "b", "a\xEF\xBF\xBD" "b"},
        {"\xEF\xBB", "\xC3\xAF\xC2\xBB"},  // too short for the mark: PDFDocEncoding
        {"\x18\x1F", "\xCB\x98\xCB\x9C"},
        {"\x80\x93\x9E\xA0", "\xE2\x80\xA2\xEF\xAC\x81\xC5\xBE\xE2\x82\xAC"},
        {"\x7F\x9F", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xE9\xFF", "\xC3\xA9\xC3\xBF"},  // Latin-1 elsewhere
    };
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(decode_pdf_string_text(bytes), expected) << bytes;
}

// Overlong, surrogate and beyond-range sequences are replaced byte by byte, while a truncated
// prefix of a valid sequence is replaced once.
TEST(DecodeUtf8Lossy, ReplacesEachMaximalInvalidSubsequenceOnce) {
    const std::pair<std::string, std::string> cases[] = {
        {"ok", "ok"},
        {"\xE2\x82" "A", "\xEF\xBF\xBD" "A"},
        {"\xE0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // overlong: two replacements
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // encoded surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // beyond U+10FFFF
        {"\xF0\x9F\x98", "\xEF\xBF\xBD"},  // truncated at the end
    };
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(decode_utf8_lossy(bytes), expected);
}

// Booleans render as a fixed class-and-identity text, not true or false. Reals use plain decimal
// notation and keep at least one fractional digit ("2.0"). They show at most six decimal places,
// so 1e-7 becomes "0.0". Names keep spaces and replace invalid UTF-8. Arrays join their items with
// ", ". Dictionaries and streams show only their size: the null-valued entry still counts, and the
// stream reports its 5 data bytes.
TEST(ObjectString, RendersEveryKind) {
    pdf_reader::Dictionary two_entries;
    two_entries.set("A", Object::integer(1));
    two_entries.set("B", Object());
    const std::string data = "12345";
    const auto stream = Object::stream(pdf_reader::Stream({}, data, nullptr, std::nullopt, data.size()));
    const std::pair<Object, std::string> cases[] = {
        {Object(), "null"},
        {Object::boolean(true), "org.example.pdf.PdfBoolean@<identity>"},
        {Object::boolean(false), "org.example.pdf.PdfBoolean@<identity>"},
        {Object::integer(-42), "-42"},
        {Object::real(1.5f), "1.5"},
        {Object::real(2.0f), "2.0"},
        {Object::real(0.000001f), "0.000001"},
        {Object::real(1e-7f), "0.0"},
        {Object::real(-0.25f), "-0.25"},
        {Object::name("A B"), "/A B"},
        {Object::name("bad\xFF"), "/bad\xEF\xBF\xBD"},
        {Object::string(std::string("\xFE\xFF\x00\x41", 4)), "A"},
        {Object::array({Object::integer(1), Object::name("N"), Object::array({})}), "[1, /N, []]"},
        {Object::dictionary(two_entries), "dictionary(size = 2)"},
        {stream, "stream(size = 5)"},
        {Object::reference({12, 3}), "12 3 R"},
    };
    for (const auto& [object, expected] : cases) EXPECT_EQ(object_string(object), expected);
}

}  // namespace
}  // namespace zezav_ivoridovid
