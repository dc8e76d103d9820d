/*
 * Tests UnicodeCmap parsing of bfchar and bfrange sections and the checks that flag malformed
 * sections and forbidden destination values. It also tests the UTF-16BE validity check and
 * glyph-name lookups in the glyph list and the name sets.
 */
#include "zezav_ivoridovid/unicode_mapping/unicode_cmap.hpp"

#include <gtest/gtest.h>

#include "zezav_ivoridovid/unicode_mapping/glyph_list.hpp"
#include "zezav_ivoridovid/unicode_mapping/glyph_name_sets.hpp"

namespace zezav_ivoridovid::unicode_mapping {
namespace {

// Builds a byte string from int values, so codes and UTF-16BE destinations can be written as
// numbers.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int v : values) out.push_back(static_cast<char>(v));
    return out;
}

// Parses the program again for each lookup and returns the destination bytes for one source code.
std::optional<std::string> lookup(std::string_view program, const std::string& code) {
    return UnicodeCmap::parse(program).destination(code);
}

// R is 0x52, two past the range start 0x50, so it maps to 0x00E0 + 2 = 0x00E2. In the array form,
// 0x61 takes the second entry, a surrogate pair. No section covers B.
TEST(UnicodeCmap, CharsAndRanges) {
    const std::string program =
        "1 beginbfchar <41> <0041> endbfchar\n"
        "2 beginbfrange <50> <52> <00E0> <60> <61> [<0066> <D835DC00>] endbfrange";
    EXPECT_EQ(lookup(program, "A"), bytes({0x00, 0x41}));
    EXPECT_EQ(lookup(program, "R"), bytes({0x00, 0xE2}));
    EXPECT_EQ(lookup(program, "a"), bytes({0xD8, 0x35, 0xDC, 0x00}));
    EXPECT_FALSE(lookup(program, "B"));
    EXPECT_FALSE(UnicodeCmap::parse(program).malformed());
}

TEST(UnicodeCmap, TokensEndAtDelimiters) {
    // Valid PostScript without spaces between the strings.
    EXPECT_EQ(lookup("1 beginbfchar<41><0041>endbfchar", "A"), bytes({0x00, 0x41}));
    EXPECT_EQ(lookup("1 beginbfrange<41><42>[<0061><0062>]endbfrange", "B"), bytes({0x00, 0x62}));
}

// Code 2 adds 2 to 0x00FF, and the carry reaches the high byte, giving 0x0101.
TEST(UnicodeCmap, RangeIncrementsAsABigEndianNumber) {
    EXPECT_EQ(lookup("1 beginbfrange <00> <02> <00FF> endbfrange", bytes({2})), bytes({0x01, 0x01}));
}

// A range over every four-byte code parses without error, and code 5 maps to 0x00010000 + 5.
TEST(UnicodeCmap, HugeRangesStayRanges) {
    const auto cmap = UnicodeCmap::parse("1 beginbfrange <00000000> <FFFFFFFF> <00010000> endbfrange");
    EXPECT_FALSE(cmap.malformed());
    EXPECT_EQ(cmap.destination(bytes({0, 0, 0, 5})), bytes({0x00, 0x01, 0x00, 0x05}));
}

// Malformed cases: a bfchar with no destination, a name as destination, a range ending below its
// start, range ends of different lengths, an unclosed array, and a section never closed. An empty
// program is not malformed.
TEST(UnicodeCmap, MalformedSections) {
    for (const char* program : {"1 beginbfchar <41> endbfchar", "1 beginbfchar <41> /A endbfchar",
                                "1 beginbfrange <42> <41> <0041> endbfrange", "1 beginbfrange <41> <0042> <0041> endbfrange",
                                "1 beginbfrange <41> <42> [<0041> endbfrange", "1 beginbfchar <41> <0041>"})
        EXPECT_TRUE(UnicodeCmap::parse(program).malformed()) << program;
    EXPECT_FALSE(UnicodeCmap::parse("").malformed());
}

// A range from FEF0 over codes 00 to 10 reaches FEFF and is flagged. The same range from FEE0 ends
// at FEF0 and is not.
TEST(UnicodeCmap, ForbiddenValues) {
    for (const char* program : {"1 beginbfchar <41> <0000> endbfchar", "1 beginbfchar <41> <FEFF> endbfchar",
                                "1 beginbfchar <41> <0041FFFE> endbfchar",
                                "1 beginbfrange <00> <10> <FEF0> endbfrange",
                                "1 beginbfrange <00> <01> [<0041> <0000>] endbfrange"})
        EXPECT_TRUE(UnicodeCmap::parse(program).forbidden_value()) << program;
    EXPECT_FALSE(UnicodeCmap::parse("1 beginbfrange <00> <10> <FEE0> endbfrange").forbidden_value());
}

// Valid means non-empty UTF-16BE made of whole code units with every surrogate paired. A single
// byte, a lone high surrogate and a leading low surrogate all fail.
TEST(UnicodeCmap, ValidUnicodeBytes) {
    EXPECT_TRUE(valid_unicode_bytes(bytes({0x00, 0x41})));
    EXPECT_TRUE(valid_unicode_bytes(bytes({0xD8, 0x35, 0xDC, 0x00})));
    EXPECT_FALSE(valid_unicode_bytes(""));
    EXPECT_FALSE(valid_unicode_bytes(bytes({0x41})));
    EXPECT_FALSE(valid_unicode_bytes(bytes({0xD8, 0x00})));
    EXPECT_FALSE(valid_unicode_bytes(bytes({0xDC, 0x00, 0x00, 0x41})));
}

// uni and u prefixes take upper-case hexadecimal digits, and a suffix after a dot is dropped.
// Surrogate values and unknown names give nothing.
TEST(GlyphList, NamesToUnicode) {
    EXPECT_EQ(glyph_name_unicode("A"), U'A');
    EXPECT_EQ(glyph_name_unicode("Lslash"), U'\u0141');
    EXPECT_EQ(glyph_name_unicode("afii10017"), U'\u0410');
    EXPECT_EQ(glyph_name_unicode("uni0416"), U'\u0416');
    EXPECT_EQ(glyph_name_unicode("u1F600"), U'\U0001F600');
    EXPECT_EQ(glyph_name_unicode("A.sc"), U'A');
    EXPECT_FALSE(glyph_name_unicode("uniD800"));
    EXPECT_FALSE(glyph_name_unicode("uni004a"));  // lower-case hexadecimal
    EXPECT_FALSE(glyph_name_unicode("g123"));
    EXPECT_FALSE(glyph_name_unicode(".notdef"));
}

TEST(GlyphNameSets, AdobeAndSymbolNames) {
    EXPECT_TRUE(is_adobe_glyph_name("Lslash"));
    EXPECT_TRUE(is_adobe_glyph_name("afii10017"));  // in the glyph list, in no predefined encoding
    EXPECT_FALSE(is_adobe_glyph_name("g123"));
    EXPECT_TRUE(is_symbol_glyph_name("summation"));
    EXPECT_FALSE(is_symbol_glyph_name("A"));
    EXPECT_TRUE(is_standard_encoding_glyph_name("quotesingle"));
    EXPECT_FALSE(is_standard_encoding_glyph_name("Euro"));
    EXPECT_TRUE(is_latin_glyph_name("Euro"));
    EXPECT_FALSE(is_latin_glyph_name("afii10017"));
}

}  // namespace
}  // namespace zezav_ivoridovid::unicode_mapping
