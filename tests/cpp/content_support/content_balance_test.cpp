/*
 * Table-driven check of content_syntax_is_balanced, which tells whether the arrays, dictionaries,
 * literal strings and hex strings in content bytes all open and close in order. The cases show
 * that strings and comments hide delimiters, that an escaped closing parenthesis does not end a
 * string while an escaped backslash does not escape it, that a stray ), > or braces leave the
 * bytes balanced, and that a comment runs only to the end of its line.
 */
#include "zezav_ivoridovid/content_support/content_balance.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zezav_ivoridovid {
namespace {

struct BalanceCase {
    std::string bytes;
    bool balanced;

    // Prints the bytes so a failing case is identified by its input.
    friend void PrintTo(const BalanceCase& c, std::ostream* os) { *os << testing::PrintToString(c.bytes); }
};

class ContentBalance : public testing::TestWithParam<BalanceCase> {};

TEST_P(ContentBalance, Judge) { EXPECT_EQ(content_syntax_is_balanced(GetParam().bytes), GetParam().balanced); }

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

}  // namespace
}  // namespace zezav_ivoridovid
