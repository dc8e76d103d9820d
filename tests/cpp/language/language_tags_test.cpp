/*
 * Checks three language-tag predicates against one shared table. Each TagCase holds a string and
 * the verdict expected from is_language_tag, is_language_tag_pdfa23 and is_language_tag_pdfua1,
 * and the single parameterized test calls all three on the same text.
 */
#include "zezav_ivoridovid/language/language_tags.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zezav_ivoridovid {
namespace {

struct TagCase {
    std::string text;
    bool rfc1766;
    bool pdfa23;
    bool pdfua1;
};

class LanguageTags : public testing::TestWithParam<TagCase> {};

TEST_P(LanguageTags, EachGrammar) {
    const auto& c = GetParam();
    EXPECT_EQ(is_language_tag(c.text), c.rfc1766);
    EXPECT_EQ(is_language_tag_pdfa23(c.text), c.pdfa23);
    EXPECT_EQ(is_language_tag_pdfua1(c.text), c.pdfua1);
}

// The rows show where the grammars differ. The empty string passes the first two but not the
// PDF/UA one. "de-1996", with an all-digit subtag, is refused only by is_language_tag. Eight
// letters pass and nine do not.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageTags,
                         testing::Values(TagCase{"en-US", true, true, true}, TagCase{"en-", false, false, false},
                                         TagCase{"-en", false, false, false}, TagCase{"en--US", false, false, false},
                                         TagCase{"x-klingon", true, true, true},
                                         TagCase{"abcdefghi", false, false, false},
                                         TagCase{"abcdefgh", true, true, true}, TagCase{"", true, true, false},
                                         TagCase{"de-1996", false, true, true}, TagCase{"1de", false, false, false},
                                         TagCase{"en US", false, false, false},
                                         TagCase{"fr-\xC3\xA9t\xC3\xA9", false, false, false}));

}  // namespace
}  // namespace zezav_ivoridovid
