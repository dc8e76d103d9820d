/*
 * Tests the CFF parsing helpers on hand-built bytes. They cover operand decoding for DICT data and
 * Type 2 charstrings, the rule for a charstring's leading width, and INDEX and FDSelect reading.
 * They also cover the glyph width of a whole CID-keyed program built by CidCffBuilder. Each parser
 * returns an empty result on short or inconsistent input, and the tests check that next to the
 * good cases.
 */
#include "zezav_ivoridovid/font_programs/cff_program.hpp"

#include <gtest/gtest.h>

#include "tests/cpp/support/cff_font_builder.hpp"

namespace zezav_ivoridovid::font_programs {
namespace {

using testing::CidCffBuilder;
using testing::cff_operand;
using testing::hmoveto_charstring;

// Reads one DICT operand and keeps only its number, for cases that are expected to parse.
double dict_number(const std::string& bytes) { return cff_dict_number(bytes).value().value; }

// Worked examples: 0x8b is 139-139 = 0. 0xf7 0x00 is (247-247)*256+0+108 = 108. 0x1c 0xff 0x38 is
// the signed 16-bit value -200. In the 0x1e real form, the nibbles e,2,a,2,5,f read as -2.25. 0xff
// starts no DICT operand at all.
TEST(CffNumbers, DictOperands) {
    EXPECT_EQ(dict_number("\x8b"), 0);
    EXPECT_EQ(dict_number(std::string("\xf7\x00", 2)), 108);
    EXPECT_EQ(dict_number(std::string("\xfb\x00", 2)), -108);
    EXPECT_EQ(dict_number(std::string("\x1c\xff\x38", 3)), -200);
    EXPECT_EQ(dict_number(std::string("\x1d\x00\x01\x00\x00", 5)), 65536);
    EXPECT_DOUBLE_EQ(dict_number(testing::cff_real_thousandth), 0.001);
    EXPECT_DOUBLE_EQ(dict_number("\x1e\xe2\xa2\x5f"), -2.25);
    EXPECT_DOUBLE_EQ(dict_number("\x1e\x1c\x2f"), 1e-2);  // 1E-2
    EXPECT_FALSE(cff_dict_number("\x1e\x12"));           // no end nibble
    EXPECT_FALSE(cff_dict_number("\x1d\x00"));
    EXPECT_FALSE(cff_dict_number("\xff\x00\x01\x00\x00"));
}

TEST(CffNumbers, CharstringFixedPoint) {
    // In charstrings 0xff starts a 16.16 fixed value: 0x00018000 / 65536 = 1.5.
    EXPECT_DOUBLE_EQ(cff_charstring_number(std::string("\xff\x00\x01\x80\x00", 5))->value, 1.5);
}

struct WidthCase {
    std::string charstring;
    std::optional<double> width;
};

// Both width arguments are 500. An extra operand before the first operator is read as a width and
// added to 500, so 100 gives 600; with no extra operand the width is 500. A callsubr reached
// first, or bytes ending inside a number, give nullopt.
TEST(CffCharstringWidth, OperandCountDecides) {
    const WidthCase cases[] = {
        {hmoveto_charstring(100), 600},                                            // width dx hmoveto
        {cff_operand(10) + "\x16\x0e", 500},                                        // dx hmoveto: default
        {cff_operand(100) + cff_operand(1) + cff_operand(2) + "\x15\x0e", 600},     // width dx dy rmoveto
        {cff_operand(1) + cff_operand(2) + "\x15\x0e", 500},                        // dx dy rmoveto
        {cff_operand(100) + "\x0e", 600},                                           // width endchar
        {"\x0e", 500},                                                              // endchar
        {cff_operand(100) + cff_operand(1) + cff_operand(2) + "\x01", 600},         // width y dy hstem
        {cff_operand(100) + "\x0a", std::nullopt},                                  // callsubr first
        {"\x1c\x01", std::nullopt},                                                 // ends inside a number
    };
    for (const WidthCase& c : cases) EXPECT_EQ(cff_charstring_width(c.charstring, 500, 500), c.width);
}

// The valid INDEX has count 2, offSize 1, offsets 1, 2 and 3, then the data "ab", so its objects
// are "a" and "b" and end is 8. An empty INDEX is just its two count bytes. Rejected cases: a
// count of 65535 with almost no data, offSize 5, a last offset past the data, and decreasing
// offsets.
TEST(CffIndex, CountsPastTheDataAreRejected) {
    EXPECT_FALSE(cff_index(std::string("\xff\xff\x01\x01", 4), 0));
    EXPECT_FALSE(cff_index(std::string("\x00\x01\x05", 3), 0));              // offSize 5
    EXPECT_FALSE(cff_index(std::string("\x00\x01\x01\x01\x09" "ab", 7), 0));  // last offset past the end
    EXPECT_FALSE(cff_index(std::string("\x00\x02\x01\x01\x03\x02" "ab", 8), 0));  // decreasing
    const std::string data("\x00\x02\x01\x01\x02\x03" "ab", 8);
    const auto index = cff_index(data, 0);
    ASSERT_TRUE(index);
    EXPECT_EQ(index->objects, (std::vector<std::string_view>{"a", "b"}));
    EXPECT_EQ(index->end, 8u);
    EXPECT_EQ(cff_index(std::string(2, '\0'), 0)->end, 2u);
}

// Format 0 holds one FD byte per glyph, so glyph 2 maps to FD 2 and glyph 3 is past the data. The
// format 3 bytes hold two ranges, starting at glyphs 0 and 5 with FDs 0 and 1, then a sentinel of
// 9. So glyph 4 is in FD 0, glyph 5 is in FD 1, and glyph 9 is in none.
TEST(CffFdSelect, Formats) {
    const std::string format0("\x00\x00\x01\x02", 4);
    EXPECT_EQ(cff_fd_select(format0, 0, 2), 2u);
    EXPECT_FALSE(cff_fd_select(format0, 0, 3));
    const std::string format3("\x03\x00\x02\x00\x00\x00\x00\x05\x01\x00\x09", 11);
    EXPECT_EQ(cff_fd_select(format3, 0, 4), 0u);
    EXPECT_EQ(cff_fd_select(format3, 0, 5), 1u);
    EXPECT_FALSE(cff_fd_select(format3, 0, 9));
}

// Glyph 0 has only endchar and takes the 1000 width. Glyph index 1, stored at CID 5, adds 222 to
// 500 for 722. Index 2 does not exist. All three results must hold whether the matrix sits in the
// top dict, in the font dict, or is absent.
TEST(CffCidGlyphWidth, ScalesByTheRealFontMatrixWherevereItIs) {
    for (const auto where : {CidCffBuilder::Matrix::Top, CidCffBuilder::Matrix::FontDict, CidCffBuilder::Matrix::None}) {
        const std::string program = CidCffBuilder()
                                        .widths(1000, 500)
                                        .matrix(where)
                                        .glyph(0, "\x0e")
                                        .glyph(5, hmoveto_charstring(222))
                                        .build();
        EXPECT_EQ(cff_cid_glyph_width(program, 0), 1000);
        EXPECT_EQ(cff_cid_glyph_width(program, 1), 722);
        EXPECT_FALSE(cff_cid_glyph_width(program, 2));
    }
}

TEST(CffCidGlyphWidth, DamagedProgramsGiveNothing) {
    const std::string program = CidCffBuilder().glyph(0, "\x0e").build();
    // Every prefix cut at a multiple of 7 bytes must give nothing rather than read past the data.
    for (std::size_t size = 0; size < program.size(); size += 7)
        EXPECT_FALSE(cff_cid_glyph_width(program.substr(0, size), 0));
}

}  // namespace
}  // namespace zezav_ivoridovid::font_programs
