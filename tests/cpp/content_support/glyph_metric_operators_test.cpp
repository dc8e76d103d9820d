/*
 * Checks normalize_digit_suffixed_operators. The cases show that it turns each standalone d0 or d1
 * operator into n and keeps every other byte, and that it returns nullopt when nothing changed.
 * Names, strings, comments, longer words, other digits and capital letters are left alone.
 */
#include "zezav_ivoridovid/content_support/glyph_metric_operators.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zezav_ivoridovid {
namespace {

// A rewritten value of nullopt means the input must come back unchanged.
struct RewriteCase {
    std::string bytes;
    std::optional<std::string> rewritten;

    // Prints only the input bytes, so a failing case is reported by its content stream.
    friend void PrintTo(const RewriteCase& c, std::ostream* os) { *os << testing::PrintToString(c.bytes); }
};

class GlyphMetricOperators : public testing::TestWithParam<RewriteCase> {};

TEST_P(GlyphMetricOperators, Rewrite) {
    EXPECT_EQ(normalize_digit_suffixed_operators(GetParam().bytes), GetParam().rewritten);
}

// "[d0]d1/x" shows that the delimiters [, ] and / end an operator. "/d0", "(d0) Tj" and "% d0"
// show that a name, a string or a comment is never rewritten. "dd0", "d0d", "D0" and "d2" show
// that only the exact tokens d0 and d1 match.
INSTANTIATE_TEST_SUITE_P(
    Cases, GlyphMetricOperators,
    testing::Values(RewriteCase{"0 0 d0", "0 0 n"}, RewriteCase{"d0", "n"},
                    RewriteCase{"750 0 0 0 750 750 d1\n0 0 m f", "750 0 0 0 750 750 n\n0 0 m f"},
                    RewriteCase{"d0 d1", "n n"}, RewriteCase{"[d0]d1/x", "[n]n/x"}, RewriteCase{"", std::nullopt},
                    RewriteCase{"d2", std::nullopt}, RewriteCase{"dd0", std::nullopt},
                    RewriteCase{"d0d", std::nullopt}, RewriteCase{"/d0", std::nullopt},
                    RewriteCase{"(d0) Tj", std::nullopt}, RewriteCase{"% d0", std::nullopt},
                    RewriteCase{"D0", std::nullopt}));

}  // namespace
}  // namespace zezav_ivoridovid
