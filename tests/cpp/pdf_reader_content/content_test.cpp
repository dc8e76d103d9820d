/*
 * Tests parse_content, which turns a content stream into a list of operations, each with its
 * operand objects, plus an error flag. names() renders operations as name(operand count), so one
 * string compares the whole sequence. The cases cover ordinary operators, recovery from stray or
 * malformed tokens, the nesting limit and inline images.
 */
#include <gtest/gtest.h>

#include <string>

#include "pdf_reader/content/content_parser.hpp"

namespace pdf_reader {
namespace {

std::string names(const ContentParse& parse) {
    std::string text;
    for (const auto& operation : parse.operations) {
        text += operation.name + "(" + std::to_string(operation.operands.size()) + ") ";
    }
    return text;
}

TEST(ContentParser, OperatorsAndTheirOperands) {
    // cm takes six numbers, TJ takes one three-element array, and BDC here takes only the property
    // dictionary.
    const auto parse = parse_content("q 1 0 0 1 10.5 20 cm /F1 12 Tf [(A) -120 (B)] TJ <<  /MCID 3 >> BDC EMC Q");
    EXPECT_EQ(names(parse), "q(0) cm(6) Tf(2) TJ(1) BDC(1) EMC(0) Q(0) ");
    EXPECT_FALSE(parse.error);
    EXPECT_TRUE(parse.operations[2].operands[0].is_name("F1"));
    EXPECT_EQ(parse.operations[3].operands[0].as_array()->size(), 3u);
    EXPECT_EQ(parse.operations[4].operands[0].as_dictionary()->get("MCID").as_integer(), 3);
}

TEST(ContentParser, GarbageIsSkipped) {
    struct Case {
        std::string content, expected;
    };
    // A stray ) discards the pending operands, so m gets 0. An unterminated array or string ends
    // the parse with nothing. A bad hex string leaves Tj with no operand, but parsing resumes at
    // "3 w". "1 0 R" yields an operator R with two operands, because references are not read in
    // content.
    const Case cases[] = {
        {"1 2 ) m", "m(0) "},                 // a stray delimiter drops the operands before it
        {"} { 5 w", "w(1) "},
        {"[1 2 3 w", ""},                     // unterminated array
        {"(unterminated Tj", ""},
        {"<41GG> Tj 3 w", "Tj(0) w(1) "},     // bad hex string
        {"] >> 0 g", "g(1) "},
        {"true false null d0", "d0(3) "},
        {"1 0 R", "R(2) "},                   // no references in content
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(names(parse_content(c.content)), c.expected) << c.content;
}

TEST(ContentParser, NestingBeyondTheLimitStopsWithAnError) {
    // A hundred nested brackets pass the limit of 64, so parsing stops after q, sets the error,
    // and never reaches x or Q.
    const auto parse = parse_content("q " + std::string(100, '[') + std::string(100, ']') + " x Q", 64);
    EXPECT_EQ(names(parse), "q(0) ");
    ASSERT_TRUE(parse.error);
}

TEST(ContentParser, InlineImages) {
    // /W 4 /H 1 /BPC 8 gives 4 × 1 × 8 / 8 = 4 data bytes, so "\x01 EI" is taken whole even though
    // it contains " EI". The following EI ends the image.
    const auto sized = parse_content("BI /W 4 /H 1 /BPC 8 /CS /G ID \x01 EI\nEI Q");
    ASSERT_EQ(names(sized), "BI(2) Q(0) ");
    EXPECT_EQ(sized.operations[0].operands[0].as_dictionary()->get("W").as_integer(), 4);
    EXPECT_EQ(sized.operations[0].operands[1].as_string()->bytes, "\x01 EI");

    // With /F /AHx the byte count is not taken from the image size. The data runs until the EI,
    // giving "00ff>".
    const auto searched = parse_content("q BI /W 4 /H 4 /F /AHx ID 00ff>\nEI Q");
    ASSERT_EQ(names(searched), "q(0) BI(2) Q(0) ");
    EXPECT_EQ(searched.operations[1].operands[1].as_string()->bytes, "00ff>");

    // Without an EI, the image data runs to the end of the content.
    const auto unterminated = parse_content("BI /W 1 /H 1 ID abc");
    ASSERT_EQ(names(unterminated), "BI(2) ");
    EXPECT_EQ(unterminated.operations[0].operands[1].as_string()->bytes, "abc");

    // A BI without dictionary and ID (as left after inline images were cut out) stands alone.
    EXPECT_EQ(names(parse_content(" BI  Q")), "BI(0) Q(0) ");
    // A dictionary that breaks at ] also leaves BI standing alone with no operands.
    EXPECT_EQ(names(parse_content("BI /W ] Q")), "BI(0) Q(0) ");
}

}  // namespace
}  // namespace pdf_reader
