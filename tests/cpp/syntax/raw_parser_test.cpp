/*
 * Tests RawParser, the byte-level parser of PDF values, through parameterised tables of input,
 * expected text and end position. Values are compared through text_of, and a failed parse shows as
 * FAIL. Further tables check the depth and value-budget limits, and single tests cover budget use
 * across calls, keyword matching, whitespace and comment skipping, a start beyond the input, and
 * duplicate dictionary keys.
 */
#include "zezav_ivoridovid/syntax/raw_parser.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/cpp/syntax/raw_value_text.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::text_of;

constexpr const char* fails = "FAIL";

struct ParseCase {
    std::string input;
    std::string expected;  // text_of the value, or FAIL
    std::size_t end;       // position after the parse (unchecked for failures)
};

// Turns a failed parse into the FAIL marker so a failure can sit in the same expected column as
// values.
std::string parse_text(RawParser& parser) {
    const auto value = parser.parse_value();
    return value ? text_of(*value) : fails;
}

class ParseValue : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseValue, GivesValueAndEnd) {
    const auto& c = GetParam();
    // Depth 256 and budget 1000 are high enough that no case here hits a limit.
    RawParser parser(c.input, 0, 256, 1000);
    EXPECT_EQ(parse_text(parser), c.expected) << c.input;
    // After a failure the position isn't checked, which is why failing cases list 0.
    if (c.expected != fails) {
        EXPECT_EQ(parser.pos(), c.end) << c.input;
    }
}

INSTANTIATE_TEST_SUITE_P(Numbers, ParseValue, ::testing::Values(
    ParseCase{"5.", "5r", 2}, ParseCase{".5", "0.5r", 2}, ParseCase{"-.5", "-0.5r", 3}, ParseCase{"+1.25", "1.25r", 5},
    ParseCase{"-", fails, 0}, ParseCase{"+", fails, 0}, ParseCase{".", fails, 0}, ParseCase{"-.", fails, 0},
    ParseCase{"1.2.3", "1.2r", 3}, ParseCase{"12abc", "12", 2}, ParseCase{"-0", "0", 2}, ParseCase{"+17", "17", 3},
    ParseCase{"170141183460469231731687303715884105727", "170141183460469231731687303715884105727", 39},
    ParseCase{"-170141183460469231731687303715884105728", "-170141183460469231731687303715884105728", 40},
    ParseCase{"170141183460469231731687303715884105728 ", "other", 39},
    ParseCase{"1" + std::string(400, '0') + ".0", "infr", 403},
    ParseCase{"-0." + std::string(400, '0') + "1", "-0r", 404}));

INSTANTIATE_TEST_SUITE_P(References, ParseValue, ::testing::Values(
    ParseCase{"1 0 R", "1 0 R", 5}, ParseCase{"4294967295 65535 R", "4294967295 65535 R", 18},
    ParseCase{"4294967296 0 R", "4294967296", 10}, ParseCase{"1 65536 R", "1", 1}, ParseCase{"-1 0 R", "-1", 2},
    ParseCase{"1 0 Rx", "1", 1}, ParseCase{"1 0 0 R", "1", 1}, ParseCase{"1 %a\n0 %b\nR", "1 0 R", 11},
    ParseCase{"1 0 %open", "1", 1}, ParseCase{"1.0 0 R", "1r", 3}, ParseCase{"1 0R", "1", 1},
    ParseCase{"1 +0 R", "1 0 R", 6}));

INSTANTIATE_TEST_SUITE_P(Keywords, ParseValue, ::testing::Values(
    ParseCase{"null", "null", 4}, ParseCase{"null]", "null", 4}, ParseCase{"nullx", "other", 5},
    ParseCase{"true/A", "true", 4}, ParseCase{"false", "false", 5}, ParseCase{"tru", "other", 3},
    ParseCase{"obj", "other", 3}, ParseCase{")", "other", 0}, ParseCase{"}x", "other", 0},
    ParseCase{"", fails, 0}, ParseCase{" \t\r\n", fails, 0}, ParseCase{"%only a comment", fails, 0},
    ParseCase{"% c\n 7", "7", 6}));

INSTANTIATE_TEST_SUITE_P(Names, ParseValue, ::testing::Values(
    ParseCase{"/A#20B", "/A B", 6}, ParseCase{"/A#2", "/A#2", 4}, ParseCase{"/A#2G", "/A#2G", 5},
    ParseCase{"/#4a#4A", "/JJ", 7}, ParseCase{"/", "/", 1}, ParseCase{"/A/B", "/A", 2}, ParseCase{"/A(", "/A", 2}));

INSTANTIATE_TEST_SUITE_P(LiteralStrings, ParseValue, ::testing::Values(
    ParseCase{"(a\\101b)", "(aAb)", 8}, ParseCase{"(a\\\nb)", "(ab)", 6}, ParseCase{"(a\\\r\nb)", "(ab)", 7},
    ParseCase{"(a\r\nb)", "(a\\x0Ab)", 6}, ParseCase{"(a\rb)", "(a\\x0Ab)", 5}, ParseCase{"(\\0053)", "(\\x053)", 7},
    ParseCase{"(\\777)", "(\\xFF)", 6}, ParseCase{"(a(b)c)", "(a(b)c)", 7}, ParseCase{"(a\\)b)", "(a)b)", 6},
    ParseCase{"(\\q\\n\\t)", "(q\\x0A\\x09)", 8}, ParseCase{"(abc", fails, 0}, ParseCase{"(a\\", fails, 0}));

INSTANTIATE_TEST_SUITE_P(HexStrings, ParseValue, ::testing::Values(
    ParseCase{"<4 1 4>", "<A@>3", 7}, ParseCase{"<4G>", "<@>2!", 4}, ParseCase{"<>", "<>0", 2},
    ParseCase{std::string("<\0 41>", 6), "<A>2", 6}, ParseCase{"<41", fails, 0}));

INSTANTIATE_TEST_SUITE_P(Containers, ParseValue, ::testing::Values(
    ParseCase{"[1 /A (x) [true]]", "[1 /A (x) [true]]", 17}, ParseCase{"[1 0 R 2]", "[1 0 R 2]", 9},
    ParseCase{"[]", "[]", 2}, ParseCase{"[1 )]", fails, 0}, ParseCase{"[", fails, 0}, ParseCase{"[1 %c", fails, 0},
    ParseCase{"<< /Length 5 /Length 6 >>", "<</Length 5;/Length 6;>>", 25},
    ParseCase{"<</A<</B[]>>>>", "<</A <</B [];>>;>>", 14}, ParseCase{"<< /A >>", "<</A other;>>", 8},
    ParseCase{"<< 1 2 >>", fails, 0}, ParseCase{"<</A 1", fails, 0}, ParseCase{"<</A )>>", fails, 0}));

struct LimitCase {
    std::string input;
    std::size_t max_depth;
    std::size_t value_budget;
    bool parses;
};

class ParserLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ParserLimits, BoundTheParse) {
    const auto& c = GetParam();
    RawParser parser(c.input, 0, c.max_depth, c.value_budget);
    EXPECT_EQ(parser.parse_value().has_value(), c.parses) << c.input;
}

// Removes both limits so only the parser's own nesting_ceiling can stop a parse.
constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();

INSTANTIATE_TEST_SUITE_P(Nesting, ParserLimits, ::testing::Values(
    LimitCase{"[1]", 1, 100, true}, LimitCase{"[[1]]", 1, 100, false}, LimitCase{"[[]]", 1, 100, true},
    LimitCase{"<</A [1]>>", 1, 100, false}, LimitCase{"<</A 1>>", 1, 100, true}, LimitCase{"1", 0, 100, true},
    LimitCase{"(a(b)c)", 2, 100, true}, LimitCase{"(a(b(c)))", 2, 100, false},
    LimitCase{std::string(100000, '['), unlimited, unlimited, false},
    LimitCase{std::string(RawParser::nesting_ceiling, '[') + std::string(RawParser::nesting_ceiling, ']'),
              unlimited, unlimited, true}));

INSTANTIATE_TEST_SUITE_P(Budget, ParserLimits, ::testing::Values(
    LimitCase{"[1 2]", 10, 3, true}, LimitCase{"[1 2 3]", 10, 3, false}, LimitCase{"<</A 1>>", 10, 2, true},
    LimitCase{"7", 10, 0, false}));

// The budget is spent across calls: two integers use 2 of 3, so [3] fails.
TEST(RawParser, CountsValueParsesAcrossCalls) {
    RawParser parser("1 2 [3]", 0, 10, 3);
    EXPECT_TRUE(parser.parse_value());
    EXPECT_TRUE(parser.parse_value());
    EXPECT_EQ(parser.values_parsed(), 2u);
    EXPECT_FALSE(parser.parse_value());  // the array and its element would need 4
}

struct KeywordCase {
    std::string input;
    std::string keyword;
    bool consumed;
    std::size_t end;
};

TEST(RawParser, ConsumesKeywordsThatEndProperly) {
    // A keyword needs a delimiter or the end right after it, and leading whitespace is not
    // skipped.
    for (const auto& c : {KeywordCase{"obj\n", "obj", true, 3}, KeywordCase{"obj", "obj", true, 3},
                          KeywordCase{"obj<<", "obj", true, 3}, KeywordCase{"objx", "obj", false, 0},
                          KeywordCase{"ob", "obj", false, 0}, KeywordCase{" obj", "obj", false, 0}}) {
        RawParser parser(c.input, 0, 10, 10);
        EXPECT_EQ(parser.consume_keyword(c.keyword), c.consumed) << c.input;
        EXPECT_EQ(parser.pos(), c.end) << c.input;
    }
}

TEST(RawParser, SkipsSpaceAndCommentsUpToTheEol) {
    // Comments run to the CRLF and the whitespace after them is skipped too, stopping at x, offset
    // 7.
    RawParser parser(" %a\r\n\t x", 0, 10, 10);
    EXPECT_TRUE(parser.skip_space_and_comments());
    EXPECT_EQ(parser.pos(), 7u);

    RawParser open_comment("  %runs to the end", 0, 10, 10);
    // A comment reaching the end of the input returns false, with the parser left at the end.
    EXPECT_FALSE(open_comment.skip_space_and_comments());
    EXPECT_TRUE(open_comment.at_end());
}

TEST(RawParser, StartBeyondTheInputParsesNothing) {
    RawParser parser("1", 5, 10, 10);
    // Start 5 is past the one-byte input, so nothing parses and no keyword matches.
    EXPECT_FALSE(parser.parse_value());
    EXPECT_FALSE(parser.consume_keyword("1"));
}

TEST(RawValue, DictionaryValueIsTheLastDuplicate) {
    RawParser parser("<</Length 5 /Type /X /Length 6>>", 0, 10, 10);
    const auto value = parser.parse_value();
    ASSERT_TRUE(value);
    ASSERT_NE(value->dictionary_value("Length"), nullptr);
    EXPECT_EQ(text_of(*value->dictionary_value("Length")), "6");
    EXPECT_EQ(value->dictionary_value("Missing"), nullptr);
    // A value that isn't a dictionary has no entries and returns null.
    EXPECT_EQ(RawValue{RawInteger{1}}.dictionary_value("Length"), nullptr);
}

}  // namespace
}  // namespace zezav_ivoridovid
