/*
 * Tests the content tokenizer, PDF name decoding and the shared token-boundary test.
 * next_content_token returns the next token at or after a position with its kind and byte offsets,
 * skipping white space (NUL included) and comments; all_tokens walks the input by feeding each
 * token's end back in. Literal strings, hex strings and stray delimiters become Opaque tokens, and
 * "<<" is no dictionary token: it splits into "<", the inner span shaped as a hex string, and ">".
 * may_contain_regular_token looks for a word standing alone as a regular token.
 */
#include "zezav_ivoridovid/content_support/content_token.hpp"
#include "pdf_reader/syntax/bytes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zezav_ivoridovid {
namespace {

using Kind = ContentTokenKind;
using Tokens = std::vector<std::pair<Kind, std::string>>;

Tokens all_tokens(std::string_view bytes) {
    Tokens tokens;
    std::size_t position = 0;
    while (const auto token = next_content_token(bytes, position)) {
        // Each token must be non-empty, so feeding its end back in always advances and the loop
        // ends.
        EXPECT_GT(token->end, token->start);
        tokens.emplace_back(token->kind, std::string(token->text(bytes)));
        position = token->end;
    }
    return tokens;
}

struct TokenCase {
    std::string bytes;
    Tokens expected;

    friend void PrintTo(const TokenCase& c, std::ostream* os) { *os << testing::PrintToString(c.bytes); }
};

class ContentTokens : public testing::TestWithParam<TokenCase> {};

TEST_P(ContentTokens, SplitsAsExpected) { EXPECT_EQ(all_tokens(GetParam().bytes), GetParam().expected); }

// Unterminated strings run to the end of input, even one ending in a lone backslash; a regular
// token ends only at white space, a delimiter or %, so "-1.5.3+x" stays one token and "abc%def"
// loses the comment.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentTokens,
    testing::Values(
        TokenCase{"", {}}, TokenCase{std::string(" \t\r\n\f\0", 6), {}},
        TokenCase{"% only a comment", {}},
        TokenCase{"q%c\rQ%d\nBT", {{Kind::Regular, "q"}, {Kind::Regular, "Q"}, {Kind::Regular, "BT"}}},
        TokenCase{"abc%def", {{Kind::Regular, "abc"}}},
        TokenCase{std::string("BT\0ET", 5), {{Kind::Regular, "BT"}, {Kind::Regular, "ET"}}},
        TokenCase{"/F1 12 Tf", {{Kind::Name, "/F1"}, {Kind::Regular, "12"}, {Kind::Regular, "Tf"}}},
        TokenCase{"/A/B/", {{Kind::Name, "/A"}, {Kind::Name, "/B"}, {Kind::Name, "/"}}},
        TokenCase{"-1.5.3+x", {{Kind::Regular, "-1.5.3+x"}}},
        TokenCase{"[(a) -20 (b)]TJ",
                  {{Kind::ArrayOpen, "["},
                   {Kind::Opaque, "(a)"},
                   {Kind::Regular, "-20"},
                   {Kind::Opaque, "(b)"},
                   {Kind::ArrayClose, "]"},
                   {Kind::Regular, "TJ"}}},
        TokenCase{"(a\\)b(c)d) x", {{Kind::Opaque, "(a\\)b(c)d)"}, {Kind::Regular, "x"}}},
        TokenCase{"(ab", {{Kind::Opaque, "(ab"}}}, TokenCase{"(ab\\", {{Kind::Opaque, "(ab\\"}}},
        TokenCase{"<< /MCID 0 >>",
                  {{Kind::Opaque, "<"}, {Kind::Opaque, "< /MCID 0 >"}, {Kind::Opaque, ">"}}},
        TokenCase{"<4142>Tj", {{Kind::Opaque, "<4142>"}, {Kind::Regular, "Tj"}}},
        TokenCase{"<4142", {{Kind::Opaque, "<4142"}}}, TokenCase{"<", {{Kind::Opaque, "<"}}},
        TokenCase{"{}) >", {{Kind::Opaque, "{"}, {Kind::Opaque, "}"}, {Kind::Opaque, ")"}, {Kind::Opaque, ">"}}}));

TEST(ContentTokens, OffsetsAndEnd) {
    const std::string_view bytes = "  /Name  ";
    const auto token = next_content_token(bytes, 0);
    ASSERT_TRUE(token);
    // Offsets are half-open: "/Name" spans bytes 2 to 7, and only spaces follow, so from 7 and
    // from far past the end no token is found.
    EXPECT_EQ(*token, (ContentToken{ContentTokenKind::Name, 2, 7}));
    EXPECT_FALSE(next_content_token(bytes, 7));
    EXPECT_FALSE(next_content_token(bytes, 100));
}

TEST(ContentTokens, NameTokenIsDecoded) {
    const std::string_view bytes = "/A#42 /";
    const auto first = next_content_token(bytes, 0);
    ASSERT_TRUE(first);
    // name() drops the leading slash and decodes #42 to B; a lone slash gives an empty name.
    EXPECT_EQ(first->name(bytes), "AB");
    const auto empty = next_content_token(bytes, first->end);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->name(bytes), "");
}

TEST(ContentTokens, RegularTokenTestFindsWholeRunsOnly) {
    // The word must be bounded on both sides by white space, a delimiter, a comment or the ends of
    // the input; inside a hex string or joined to other regular characters it does not count.
    for (const std::string_view bytes : {"BI", "q BI /W 1", "[1]BI(", "Q\nBI\n", "<00>BI%"})
        EXPECT_TRUE(may_contain_regular_token(bytes, "BI")) << bytes;
    for (const std::string_view bytes : {"", "B", "BIX", "xBI", "<00BI>", "1BI 2"})
        EXPECT_FALSE(may_contain_regular_token(bytes, "BI")) << bytes;
    // The first two d0 lie inside a hex string and the last is joined to x, but the middle one
    // stands alone, so the answer is true.
    EXPECT_TRUE(may_contain_regular_token("<d0d0> d0 d0x", "d0"));  // a later occurrence stands alone
}

struct NameCase {
    std::string written;
    std::string decoded;
};

class PdfNames : public testing::TestWithParam<NameCase> {};

TEST_P(PdfNames, Decode) { EXPECT_EQ(decode_pdf_name(GetParam().written), GetParam().decoded); }

// A # decodes when two hex digits of either case follow, and "#+5" decodes as well (A#+5 gives
// byte 5); "#-5", "# 5", "#4g", "#+g1", a trailing "#" or "#4" stay as written, and "##41" keeps
// the first # and decodes the second.
INSTANTIATE_TEST_SUITE_P(Cases, PdfNames,
                         testing::Values(NameCase{"", ""}, NameCase{"A#42", "AB"}, NameCase{"A#4", "A#4"},
                                         NameCase{"A#+5", "A\x05"}, NameCase{"a#2f#2F", "a//"},
                                         NameCase{"A#ff", "A\xff"}, NameCase{"#00", std::string(1, '\0')},
                                         NameCase{"#", "#"}, NameCase{"##41", "#A"}, NameCase{"A#4g", "A#4g"},
                                         NameCase{"#+g1", "#+g1"}, NameCase{"#-5", "#-5"},
                                         NameCase{"# 5", "# 5"}));

struct BoundaryCase {
    std::string bytes;
    std::ptrdiff_t position;
    bool boundary;
};

class PdfBoundaries : public testing::TestWithParam<BoundaryCase> {};

TEST_P(PdfBoundaries, Classify) {
    EXPECT_EQ(pdf_reader::is_token_boundary(GetParam().bytes, GetParam().position), GetParam().boundary);
}

// Positions before the start or at or past the end count as boundaries, as do NUL, form feed, %
// and }; # and a byte above 0x7F are regular characters.
INSTANTIATE_TEST_SUITE_P(Cases, PdfBoundaries,
                         testing::Values(BoundaryCase{"", -1, true}, BoundaryCase{"", 0, true},
                                         BoundaryCase{"a", -1, true}, BoundaryCase{"a", 0, false},
                                         BoundaryCase{"a", 1, true}, BoundaryCase{"a", 9, true},
                                         BoundaryCase{std::string(1, '\0'), 0, true}, BoundaryCase{"\f", 0, true},
                                         BoundaryCase{"%", 0, true}, BoundaryCase{"}", 0, true},
                                         BoundaryCase{"#", 0, false}, BoundaryCase{"\x80", 0, false}));

}  // namespace
}  // namespace zezav_ivoridovid
