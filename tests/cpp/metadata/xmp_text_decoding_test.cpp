/*
 * Checks decode_xmp_text, which turns raw packet bytes into UTF-8 text, and packet_is_utf8. For
 * UTF-8 input, the cases check that the byte order mark is dropped. They cover UTF-16 and UTF-32
 * found either by a mark or by the pattern of zero bytes around ASCII text. They expect
 * replacement characters for surrogates, values beyond Unicode and trailing partial units, and a
 * fallback that reads bytes outside valid UTF-8 as Windows-1252.
 */
#include "zezav_ivoridovid/metadata/xmp_text_decoding.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zezav_ivoridovid {
namespace {

using namespace std::string_literals;

// name becomes the test's parameter name, so each name must be unique and a valid identifier.
struct DecodingCase {
    const char* name;
    std::string bytes;
    std::string text;
};

class DecodeXmpText : public ::testing::TestWithParam<DecodingCase> {};

TEST_P(DecodeXmpText, YieldsUtf8Text) { EXPECT_EQ(decode_xmp_text(GetParam().bytes), GetParam().text); }

// Undefined Windows-1252 bytes, DEL, a raw control byte and a numeric reference to a control
// character each come out as a space, as the expected texts show.
INSTANTIATE_TEST_SUITE_P(
    Encodings, DecodeXmpText,
    ::testing::Values(
        DecodingCase{"Empty", ""s, ""s},
        DecodingCase{"SingleByte", "a"s, "a"s},
        DecodingCase{"Utf8", "<a>\xC3\xA9</a>"s, "<a>\xC3\xA9</a>"s},
        DecodingCase{"Utf8MarkDropped", "\xEF\xBB\xBF<a/>"s, "<a/>"s},
        DecodingCase{"Utf16BigEndianMark", "\xFE\xFF\0<\0a"s, "<a"s},
        DecodingCase{"Utf16LittleEndianMark", "\xFF\xFE<\0a\0"s, "<a"s},
        DecodingCase{"Utf16BigEndianByZeroBytes", "\0<\0a"s, "<a"s},
        DecodingCase{"Utf16LittleEndianByZeroBytes", "<\0a\0"s, "<a"s},
        DecodingCase{"Utf16SurrogatePair", "\xFE\xFF\xD8\x3D\xDE\x00"s, "\xF0\x9F\x98\x80"s},
        DecodingCase{"Utf16UnpairedSurrogate", "\xFE\xFF\xD8\x3D\0a"s, "\xEF\xBF\xBD" "a"s},
        DecodingCase{"Utf16OddTrailingByte", "\xFE\xFF\0a\0"s, "a\xEF\xBF\xBD"s},
        DecodingCase{"Utf32BigEndianMark", "\0\0\xFE\xFF\0\0\0a"s, "a"s},
        DecodingCase{"Utf32LittleEndianMark", "\xFF\xFE\0\0a\0\0\0"s, "a"s},
        DecodingCase{"Utf32BigEndianByZeroBytes", "\0\0\0<\0\0\0a"s, "<a"s},
        DecodingCase{"Utf32LittleEndianByZeroBytes", "<\0\0\0a\0\0\0"s, "<a"s},
        DecodingCase{"Utf32BeyondUnicode", "\0\0\0a\0\x11\0\0"s, "a\xEF\xBF\xBD"s},
        DecodingCase{"Utf32Surrogate", "\0\0\xFE\xFF\0\0\xD8\0\0\0\0a"s, "\xEF\xBF\xBD" "a"s},
        DecodingCase{"Utf32TrailingBytes", "\0\0\0a\0\0"s, "a\xEF\xBF\xBD"s},
        // Stray bytes are read as Windows-1252 while valid sequences around them stay intact.
        DecodingCase{"Windows1252Quotes", "\x93x\x94 \xC3\xA9"s, "\xE2\x80\x9Cx\xE2\x80\x9D \xC3\xA9"s},
        DecodingCase{"Windows1252Undefined", "a\x81" "b\x9D"s, "a b "s},
        DecodingCase{"Windows1252Latin1", "caf\xE9!"s, "caf\xC3\xA9!"s},
        DecodingCase{"Windows1252EuroAndDel", "\x80\x7F"s, "\xE2\x82\xAC "s},
        DecodingCase{"Windows1252ControlsRepaired", "\x93\x01&#1;"s, "\xE2\x80\x9C  "s},
        DecodingCase{"Windows1252MarkDropped", "\xEF\xBB\xBF\x93"s, "\xE2\x80\x9C"s},
        // A lead byte with fitting continuation bytes is copied, then fails as UTF-8.
        DecodingCase{"OverlongSequenceReplaced", "\xC0\x80\x93"s, "\xEF\xBF\xBD\xEF\xBF\xBD\xE2\x80\x9C"s},
        DecodingCase{"TruncatedSequenceAsWindows1252", "\xE2\x82"s, "\xC3\xA2\xE2\x80\x9A"s}),
    [](const auto& info) { return std::string(info.param.name); });

// Only an empty or ASCII start, or a UTF-8 byte order mark, counts as UTF-8. A packet that opens
// with a two-byte UTF-8 sequence is judged not UTF-8, as are zero bytes and UTF-16 marks.
TEST(PacketIsUtf8, JudgesTheFirstTwoBytes) {
    const struct {
        std::string bytes;
        bool utf8;
    } cases[] = {
        {""s, true},          {"<"s, true},         {"<?"s, true},        {"\xEF\xBB\xBF<"s, true},
        {"\0<"s, false},      {"<\0"s, false},      {"\xFE\xFF"s, false}, {"\xFF\xFE"s, false},
        {"\xC3\xA9"s, false},
    };
    // PrintToString shows the bytes when a case fails, including zero bytes that would cut a plain
    // C string short.
    for (const auto& c : cases) EXPECT_EQ(packet_is_utf8(c.bytes), c.utf8) << testing::PrintToString(c.bytes);
}

}  // namespace
}  // namespace zezav_ivoridovid
