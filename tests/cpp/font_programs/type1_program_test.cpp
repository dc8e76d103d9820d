/*
 * Tests read_type1_program on fonts from Type1FontBuilder in binary, hexadecimal and segmented
 * form. It checks glyph names, advance widths read from the charstrings and scaled by the
 * FontMatrix, and the built-in encoding. Helpers for PFB segments, eexec ciphertext detection and
 * charset names are tested on their own. Broken input must give nothing.
 */
#include "zezav_ivoridovid/font_programs/type1_program.hpp"

#include <gtest/gtest.h>

#include "tests/cpp/support/type1_font_builder.hpp"

namespace zezav_ivoridovid::font_programs {
namespace {

using testing::Type1FontBuilder;

Type1FontBuilder two_glyphs() { return std::move(Type1FontBuilder().glyph(".notdef", 250).glyph("A", 722)); }

// Widths of a program, or an empty map when it cannot be read, so a following at() throws and the
// test fails.
std::map<std::string, double> widths_of(const std::string& program) {
    const auto read = read_type1_program(program);
    return read ? read->widths : std::map<std::string, double>{};
}

TEST(Type1Program, ReadsNamesAndWidthsInEveryForm) {
    const Type1FontBuilder font = two_glyphs();
    const std::map<std::string, double> expected{{".notdef", 250}, {"A", 722}};
    for (const std::string& program : {font.binary(), font.hexadecimal(), font.segmented()}) {
        const auto read = read_type1_program(program);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->glyph_names, (std::set<std::string>{".notdef", "A"}));
        EXPECT_EQ(read->widths, expected);
    }
}

TEST(Type1Program, CharstringsDecryptWithKey4330) {
    // With any other key no width reads as hsbw.
    EXPECT_EQ(widths_of(two_glyphs().binary()).at("A"), 722);
}

TEST(Type1Program, Byte255StartsA32BitIntegerInType1Charstrings) {
    // 1200 is beyond the two-byte forms, so it is written 255 and four bytes.
    EXPECT_EQ(widths_of(Type1FontBuilder().glyph("W", 1200).glyph("X", 50000).binary()),
              (std::map<std::string, double>{{"W", 1200}, {"X", 50000}}));
}

// sbw takes sbx sby wx wy and yields wx = 600. The divided glyph computes 1000 / 4 = 250 and
// passes it to hsbw as the width.
TEST(Type1Program, SbwAndDivGiveTheWidth) {
    using testing::type1_number;
    const std::string sbw = type1_number(0) + type1_number(0) + type1_number(600) + type1_number(0) + "\x0c\x07";
    const std::string divided = type1_number(0) + type1_number(1000) + type1_number(4) + "\x0c\x0c\x0d";
    EXPECT_EQ(widths_of(Type1FontBuilder().raw_glyph("s", sbw).raw_glyph("d", divided).binary()),
              (std::map<std::string, double>{{"d", 250}, {"s", 600}}));
    // Divisions long enough that the width lies past the first part decrypted.
    std::string far = type1_number(0) + type1_number(1000);
    // Each of the 100 steps divides by 1, so the width stays 1000.
    for (int i = 0; i < 100; ++i) far += type1_number(1) + "\x0c\x0c";
    EXPECT_EQ(widths_of(Type1FontBuilder().raw_glyph("f", far + "\x0d").binary()),
              (std::map<std::string, double>{{"f", 1000}}));
}

// With a 1/2048 matrix, 1024 units become 1024 / 2048 * 1000 = 500. With the usual 1/1000 matrix,
// 500 stays 500.
TEST(Type1Program, WidthsAreScaledByTheFontMatrix) {
    // 2048 units per em, as some converted fonts have.
    EXPECT_EQ(widths_of(Type1FontBuilder().font_matrix("[0.00048828125 0 0 0.00048828125 0 0]").glyph("s", 1024).binary()),
              (std::map<std::string, double>{{"s", 500}}));
    EXPECT_EQ(widths_of(Type1FontBuilder().font_matrix("[0.001 0 0 0.001 0 0]").glyph("s", 500).binary()),
              (std::map<std::string, double>{{"s", 500}}));
}

TEST(Type1Program, DashBarIsTheOtherNameOfRd) {
    const auto read = read_type1_program(two_glyphs().rd_name("-|").binary());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->glyph_names, (std::set<std::string>{".notdef", "A"}));
    EXPECT_EQ(read->widths.at("A"), 722);
}

// A lenIV of -1 leaves the charstrings unencrypted. A lenIV of 0 decrypts them with no lead bytes
// to skip. Both must still yield 722.
TEST(Type1Program, LenIvMinusOneMeansPlainCharstrings) {
    EXPECT_EQ(widths_of(two_glyphs().len_iv(-1).binary()).at("A"), 722);
    EXPECT_EQ(widths_of(two_glyphs().len_iv(0).binary()).at("A"), 722);
}

// A font without its own Encoding array reads as StandardEncoding. An explicit array comes back as
// a map from code to name.
TEST(Type1Program, BuiltInEncoding) {
    EXPECT_EQ(read_type1_program(two_glyphs().binary())->encoding, Type1Encoding(StandardEncodingName{}));
    const auto own = read_type1_program(two_glyphs().encoding({{65, "A"}, {66, "B"}}).binary());
    EXPECT_EQ(own->encoding, Type1Encoding(std::map<std::uint8_t, std::string>{{65, "A"}, {66, "B"}}));
}

// The second PFB segment header claims 0x0fffffff bytes, far more than follow. type1_pfb_payload
// keeps only the clear text before it, and without the eexec part the program cannot be read.
TEST(Type1Program, SegmentLyingAboutItsLengthIsDropped) {
    const Type1FontBuilder font = two_glyphs();
    std::string lying = Type1FontBuilder::segment(1, font.clear_text());
    lying += std::string("\x80\x02\xff\xff\xff\x0f", 6) + font.eexec_portion();
    EXPECT_EQ(type1_pfb_payload(lying), font.clear_text());
    EXPECT_FALSE(read_type1_program(lying));
}

// Leading whitespace is skipped. Four hexadecimal digits select the hexadecimal form, whose inner
// whitespace is dropped when decoding. Otherwise the bytes are taken as binary, unchanged.
TEST(Type1Program, EexecFormsAreToldApart) {
    EXPECT_EQ(type1_eexec_ciphertext("\r\nD9D6 41"), std::string("\xd9\xd6\x41", 3));
    EXPECT_EQ(type1_eexec_ciphertext("\n\xd9xyz"), "\xd9xyz");
    EXPECT_EQ(type1_eexec_ciphertext("ABC"), "ABC");  // fewer than four digits: binary
}

TEST(Type1Program, HostileProgramsGiveNothingOrTheReadablePart) {
    for (const std::string& program : {std::string(), std::string("eexec"), std::string("%!PS-AdobeFont eexec \x01\x02"),
                                      std::string("\x80\x01\x05\x00\x00\x00", 6), std::string(1000, '\x80')})
        EXPECT_FALSE(read_type1_program(program));
    // A charstring length beyond the end stops the scan without a width.
    const std::string truncated = two_glyphs().binary().substr(0, two_glyphs().clear_text().size() + 300);
    // Cutting 300 bytes into the eexec part may or may not leave a readable program. If it does,
    // no more widths than the two glyphs built may appear.
    const auto read = read_type1_program(truncated);
    if (read) {
        EXPECT_LE(read->widths.size(), 2u);
    }
}

// Each name starts after a slash and ends at whitespace or the next slash. A bare trailing slash
// adds nothing, and text before the first slash is skipped. A byte above 0x7F empties the whole
// result.
TEST(Type1Program, CharSetNames) {
    EXPECT_EQ(type1_charset_names("/A/B /C\n/"), (std::set<std::string>{"A", "B", "C"}));
    EXPECT_EQ(type1_charset_names("junk/A"), (std::set<std::string>{"A"}));
    EXPECT_TRUE(type1_charset_names("/A\xff").empty());
}

}  // namespace
}  // namespace zezav_ivoridovid::font_programs
