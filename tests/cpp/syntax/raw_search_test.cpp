/*
 * Tests three low-level searches on raw file bytes: final_startxref_parts, find_bounded_keyword
 * and parse_subsection_header. Each is driven by a table; cases expected to fail carry no values
 * beyond the missing result.
 */
#include "zezav_ivoridovid/syntax/raw_search.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zezav_ivoridovid {
namespace {

struct StartxrefCase {
    std::string input;
    std::optional<std::uint64_t> offset;
    // Digit positions stay 0 in failing cases, where they aren't checked.
    std::size_t digits_start = 0;
    std::size_t digits_end = 0;
};

TEST(FinalStartxrefParts, ReadsTheLastStartxrefBeforeTheLastEof) {
    const StartxrefCase cases[] = {
        {"startxref\n123\n%%EOF", 123, 10, 13},
        {"startxref\n1\n%%EOF\nstartxref 2\n", 1, 10, 11},
        {"startxref\n1\n%%EOF startxref\n22\n%%EOF\n", 22, 28, 30},
        {"startxref\r\n \t7%%EOF", 7, 13, 14},
        {"startxref\n123\n", std::nullopt},
        {"startxref\n\n%%EOF", std::nullopt},
        {"startxref abc\n%%EOF", std::nullopt},
        {"startxref 99999999999999999999999\n%%EOF", std::nullopt},
        {"%%EOF startxref 5", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parts = final_startxref_parts(c.input);
        ASSERT_EQ(parts.has_value(), c.offset.has_value()) << c.input;
        if (!parts) continue;
        EXPECT_EQ(parts->offset, *c.offset) << c.input;
        EXPECT_EQ(parts->digits_start, c.digits_start) << c.input;
        EXPECT_EQ(parts->digits_end, c.digits_end) << c.input;
    }
}

struct KeywordSearchCase {
    std::string input;
    // Only the first `length` bytes are searched, so "endobjx" with length 6 has a boundary after
    // the keyword.
    std::size_t length;
    std::string keyword;
    std::size_t start;
    std::optional<std::size_t> found;
};

TEST(FindBoundedKeyword, NeedsABoundaryOnBothSides) {
    const KeywordSearchCase cases[] = {
        {"x endobj", 8, "endobj", 0, 2},
        {"xendobj endobj", 14, "endobj", 0, 8},
        {"endobj", 6, "endobj", 0, 0},
        {"endobjx", 7, "endobj", 0, std::nullopt},
        {"endobjx", 6, "endobj", 0, 0},
        {" endobj", 4, "endobj", 0, std::nullopt},
        {"/endobj]", 8, "endobj", 0, 1},
        {"endobj endobj", 13, "endobj", 1, 7},
        {"endobj", 6, "endobj", 9, std::nullopt},
        {"a stream\r\n", 10, "stream", 0, 2},
        {"endstream", 9, "stream", 0, std::nullopt},
        {"endstream", 9, "endstream", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(find_bounded_keyword(c.input, c.length, c.keyword, c.start), c.found) << c.input << " @" << c.start;
    }
}

struct SubsectionCase {
    std::string line;
    std::optional<std::uint64_t> count;
    // Defaults to false so the failing cases need not give it.
    bool single_space = false;
};

TEST(ParseSubsectionHeader, ReadsCountAndSeparator) {
    const SubsectionCase cases[] = {
        {"0 6", 6, true},
        {"10 3", 3, true},
        {"0  6", 6, false},
        {"0\t6", 6, false},
        {"0 x6", 6, false},
        {"0 6 ", std::nullopt},
        {" 0 6", std::nullopt},
        {"06", std::nullopt},
        {"0 ", std::nullopt},
        {"", std::nullopt},
        {"0 99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto header = parse_subsection_header(c.line);
        ASSERT_EQ(header.has_value(), c.count.has_value()) << '"' << c.line << '"';
        if (!header) continue;
        EXPECT_EQ(header->entry_count, *c.count) << c.line;
        EXPECT_EQ(header->single_space, c.single_space) << c.line;
    }
}

}  // namespace
}  // namespace zezav_ivoridovid
