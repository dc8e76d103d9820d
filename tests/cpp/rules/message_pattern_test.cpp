/*
 * Checks filled, which puts values into a message pattern's placeholders, and wording, which picks
 * one alternative of a row by index.
 */
#include "zezav_ivoridovid/rules/message_pattern.hpp"

#include <gtest/gtest.h>

namespace zezav_ivoridovid {
namespace {

TEST(MessagePattern, FillsPlaceholdersInOrder) {
    struct Case {
        std::string_view pattern;
        std::initializer_list<std::string_view> values;
        std::string_view filled;
    };
    // Values fill placeholders left to right, an empty value just vanishes, and placeholders left
    // over stay as {}. {/Not} is kept as literal text while {placeholder} is filled. The bracketed
    // text before {} is removed, but "a [bracket] inside" is unchanged.
    const Case cases[] = {
        {"no placeholder", {}, "no placeholder"},
        {"annotation {} on page {} has /CA", {"0", "3"}, "annotation 0 on page 3 has /CA"},
        {"{font} uses subtype /{name}", {"font /F1", "OpenType"}, "font /F1 uses subtype /OpenType"},
        {"a{colorant} halftone", {""}, "a halftone"},
        {"{} and {} left", {"one"}, "one and {} left"},
        {"braces {/Not} a {placeholder} here", {"x"}, "braces {/Not} a x here"},
        {"[direct space: ]{} uses", {"page 1"}, "page 1 uses"},  // the evaluation adds the bracketed text
        {"a [bracket] inside", {}, "a [bracket] inside"},
    };
    for (const Case& c : cases) EXPECT_EQ(filled(c.pattern, c.values), c.filled) << c.pattern;
}

// Alternatives are split on " | " with the surrounding spaces removed; filled without an index
// uses wording 0.
TEST(MessagePattern, PicksAWordingOfTheRow) {
    constexpr std::string_view message = "first {} | second | third {}";
    EXPECT_EQ(wording(message, 0), "first {}");
    EXPECT_EQ(wording(message, 1), "second");
    EXPECT_EQ(wording(message, 2), "third {}");
    EXPECT_EQ(wording("only one", 0), "only one");
    EXPECT_EQ(filled(message, 2, {"x"}), "third x");
    EXPECT_EQ(filled(message, {"x"}), "first x");
}

}  // namespace
}  // namespace zezav_ivoridovid
