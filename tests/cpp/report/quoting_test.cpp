/*
 * Checks quoted_text, which wraps text in double quotes and escapes quotes, backslashes and
 * control characters, and quoted_list, which joins quoted items with ", " inside brackets.
 */
#include "zezav_ivoridovid/report/quoting.hpp"

#include <gtest/gtest.h>

namespace zezav_ivoridovid {
namespace {

TEST(Quoting, EscapesQuotesBackslashesAndControls) {
    struct Case { std::string in, out; };
    const Case cases[] = {
        {"", R"("")"},
        {"1", R"("1")"},
        {"a\"b", R"("a\"b")"},
        {"a\\b", R"("a\\b")"},
        {"\n\r\t", R"("\n\r\t")"},
        {std::string("a\0b", 3), R"("a\0b")"},
        {"\x1b\x7f", R"("\u{1b}\u{7f}")"},
        {"\xC2\x85", R"("\u{85}")"},
        {"\xC2\xA0\xE2\x82\xAC", "\"\xC2\xA0\xE2\x82\xAC\""},  // printable non-ASCII stays as it is
        {"\xC2", "\"\xC2\""},                                  // a truncated sequence is kept
    };
    for (const auto& c : cases) EXPECT_EQ(quoted_text(c.in), c.out);
}

TEST(Quoting, Lists) {
    EXPECT_EQ(quoted_list({}), "[]");
    EXPECT_EQ(quoted_list({"1", "2"}), R"(["1", "2"])");
}

}  // namespace
}  // namespace zezav_ivoridovid
