/*
 * Checks that read_literal_string and skip_literal_string stop at the same offset with the same
 * stop reason, and that reading yields the decoded bytes; only reading takes a nesting bound.
 */
#include "pdf_reader/syntax/literal_string.hpp"

#include <gtest/gtest.h>

#include <string>

namespace pdf_reader {
namespace {

// end is one past the last byte consumed: past the closing parenthesis, the data length when
// unterminated, and past the parenthesis that would open a level beyond max_nesting.
struct Case {
    std::string bytes;  // the string opens at offset 0
    std::size_t max_nesting;
    LiteralStringStop stop;
    std::size_t end;
    std::string text;
};

// Skipping and decoding must agree on where every string ends.
TEST(LiteralString, SkipAndReadStopAtTheSamePlace) {
    // "\0053" reads three octal digits and then a plain 3, and "\777" keeps only the low byte, so
    // 511 becomes 255.
    const Case cases[] = {
        {"(a(b)c) x", unlimited_nesting, LiteralStringStop::Closed, 7, "a(b)c"},
        {"(a\\)b) )", unlimited_nesting, LiteralStringStop::Closed, 6, "a)b"},
        {"(\\101\\\r\nB\r\nC\\n)", unlimited_nesting, LiteralStringStop::Closed, 15, "AB\nC\n"},
        {"(\\0053\\777)", unlimited_nesting, LiteralStringStop::Closed, 11, "\x05" "3\xFF"},
        {"(abc", unlimited_nesting, LiteralStringStop::Unterminated, 4, "abc"},
        {"(a\\", unlimited_nesting, LiteralStringStop::Unterminated, 3, "a"},
        {"(a(b(c)))", 2, LiteralStringStop::TooDeep, 5, "a(b"},
        {"(a(b)c)", 2, LiteralStringStop::Closed, 7, "a(b)c"},
    };
    for (const auto& c : cases) {
        std::string text;
        const LiteralStringScan read = read_literal_string(c.bytes, 0, text, c.max_nesting);
        EXPECT_EQ(read.stop, c.stop) << c.bytes;
        EXPECT_EQ(read.end, c.end) << c.bytes;
        EXPECT_EQ(text, c.text) << c.bytes;
        // Skipping has no nesting bound, so it is compared only where reading had none.
        if (c.max_nesting == unlimited_nesting) {
            const LiteralStringScan skipped = skip_literal_string(c.bytes, 0);
            EXPECT_EQ(skipped.stop, c.stop) << c.bytes;
            EXPECT_EQ(skipped.end, c.end) << c.bytes;
        }
    }
}

}  // namespace
}  // namespace pdf_reader
