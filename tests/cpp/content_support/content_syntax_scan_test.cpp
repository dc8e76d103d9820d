/*
 * Runs the same balance table against scan_content_syntax, whose second argument is a literal
 * length threshold, and checks the other findings the scan reports: literal strings longer than
 * the threshold, hex strings of odd length and hex strings with a non-hexadecimal character. An
 * unbalanced input yields balanced false with the other findings left empty.
 */
#include "zezav_ivoridovid/content_support/content_syntax_scan.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zezav_ivoridovid {
namespace {

struct BalanceCase {
    std::string bytes;
    bool balanced;

    friend void PrintTo(const BalanceCase& c, std::ostream* os) { *os << testing::PrintToString(c.bytes); }
};

class ContentBalance : public testing::TestWithParam<BalanceCase> {};

// Only balanced is compared here; a threshold of 100 keeps the long-literal list out of the way.
TEST_P(ContentBalance, Judge) { EXPECT_EQ(scan_content_syntax(GetParam().bytes, 100).balanced, GetParam().balanced); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentBalance,
    testing::Values(BalanceCase{"", true}, BalanceCase{"[ 1 2", false}, BalanceCase{"1 2 ]", false},
                    BalanceCase{">> BDC", false}, BalanceCase{"<<>>>>", false}, BalanceCase{"] [", false},
                    BalanceCase{"/P << /MCID 0 >> BDC", true}, BalanceCase{"<<", false},
                    BalanceCase{"[<<>>]", true}, BalanceCase{"(a(b)c)", true}, BalanceCase{"(abc", false},
                    BalanceCase{"(a\\)", false}, BalanceCase{"(a\\\\)", true}, BalanceCase{"([) Tj", true},
                    BalanceCase{"<4142", false}, BalanceCase{"<", false}, BalanceCase{"<4142> Tj", true},
                    BalanceCase{"<< /A <41> /B (>>) >>", true}, BalanceCase{")", true}, BalanceCase{">", true},
                    BalanceCase{"{ } }", true}, BalanceCase{"% [\n", true}, BalanceCase{"[ % ]\n", false},
                    BalanceCase{"% ]", true}, BalanceCase{"[ %", false}, BalanceCase{"[ 1 ] % (", true}));

TEST(ContentSyntaxScan, MeasuresLiteralAndHexStrings) {
    using namespace std::literals;
    // Lengths count between the outer parentheses, nested ones included and an escape as two.
    EXPECT_EQ(scan_content_syntax("(abcd) (ab(cd)e) (a\\)bc) (abc)", 4).long_literal_lengths,
              (std::vector<std::size_t>{7, 5}));
    // <414> has three digits, so the length is odd; the second string holds a NUL byte through the
    // sv literal.
    const ContentSyntaxScan hex = scan_content_syntax("<414> Tj <4 1 \0> Tj <<>>"sv, 100);
    EXPECT_TRUE(hex.hex_odd_length);
    EXPECT_TRUE(hex.hex_invalid_character);  // NUL is no white space in a hexadecimal string
    // White space including a newline is allowed inside a hex string, and the <4> after % lies in
    // a comment so it is not checked.
    const ContentSyntaxScan clean = scan_content_syntax("<41 4\n2> Tj % <4> (x\n"sv, 100);
    EXPECT_FALSE(clean.hex_odd_length || clean.hex_invalid_character);
    // Unbalanced content reports nothing else.
    const ContentSyntaxScan unbalanced = scan_content_syntax("<4> (abcdefgh) [", 4);
    EXPECT_FALSE(unbalanced.balanced);
    EXPECT_TRUE(unbalanced.long_literal_lengths.empty());
    EXPECT_FALSE(unbalanced.hex_odd_length);
}

}  // namespace
}  // namespace zezav_ivoridovid
