/*
 * Tests walk_revisions, which starts at the startxref offset, reads each cross-reference section
 * (classic table or xref stream) and follows /Prev and /XRefStm to older ones. It gives one
 * Revision per section, newest first, with its offset, EOL and spacing flags, trailer presence,
 * /Prev and trailer ID. The helpers append a startxref to a body and walk it with a budget sized
 * to the input. The last test checks trailer_id directly on parsed values.
 */
#include "zezav_ivoridovid/syntax/revision_walk.hpp"

#include <gtest/gtest.h>

#include <string>

#include "zezav_ivoridovid/syntax/raw_parser.hpp"
#include "zezav_ivoridovid/syntax/trailer_ids.hpp"

namespace zezav_ivoridovid {
namespace {

// `body` followed by startxref pointing at its first `xref` (or at `start` when given).
std::string with_startxref(const std::string& body, std::optional<std::size_t> start = std::nullopt) {
    return body + "startxref\n" + std::to_string(start.value_or(body.find("xref"))) + "\n%%EOF\n";
}

// Fails the test on an error but returns an empty list, so a caller's size check fails instead of
// reading a missing value; the trailer findings are discarded.
std::vector<Revision> walk(const std::string& bytes, SafetyLimits limits = {}) {
    ScanBudget budget(bytes.size());
    SyntaxSummary trailer_findings;
    auto revisions = walk_revisions(bytes, limits, budget, trailer_findings);
    EXPECT_TRUE(revisions.ok()) << bytes;
    return revisions.ok() ? std::move(revisions).value() : std::vector<Revision>{};
}

// A 20-byte free entry for object 0 ending in CR LF, so every table below has a well-formed entry.
const std::string entry = "0000000000 65535 f\r\n";

struct TableCase {
    std::string name;
    std::string section;  // from `xref` up to and including the trailer dictionary
    std::size_t revisions;
    bool eol_valid = true;
    bool spacing_valid = true;
};

TEST(RevisionWalk, MeasuresTableSections) {
    // Space or tab padding after the EOL of xref is accepted. A space before that EOL, two EOLs or
    // LF CR clear eol_valid. Two spaces, or a blank line followed by a tab-separated subsection,
    // clear spacing_valid. A space ending the subsection line, a missing entry or no trailer
    // yields no revision at all.
    const TableCase cases[] = {
        {"crlf after xref", "xref\r\n0 1\n" + entry + "trailer\n<<>>\n", 1},
        {"space before eol", "xref \n0 1\n" + entry + "trailer\n<<>>\n", 1, false},
        {"two eols", "xref\n\n0 1\n" + entry + "trailer\n<<>>\n", 1, false},
        {"lf cr", "xref\n\r0 1\n" + entry + "trailer\n<<>>\n", 1, false},
        {"padding after eol", "xref\n \t0 1\n" + entry + "trailer\n<<>>\n", 1},
        {"two spaces", "xref\n0  1\n" + entry + "trailer\n<<>>\n", 1, true, false},
        {"second subsection", "xref\n0 1\n" + entry + "\n3\t1\n" + entry + "trailer\n<<>>\n", 1, true, false},
        {"trailing space", "xref\n0 1 \n" + entry + "trailer\n<<>>\n", 0},
        {"missing entry eol", "xref\n0 2\n" + entry + "trailer <<>>", 0},
        {"no trailer", "xref\n0 1\n" + entry, 0},
        {"empty table", "xref\ntrailer<<>>", 1, true, true},
    };
    for (const auto& c : cases) {
        const auto revisions = walk(with_startxref(c.section));
        ASSERT_EQ(revisions.size(), c.revisions) << c.name;
        // Cases that expect no revision stop after the count check.
        if (revisions.empty()) continue;
        EXPECT_EQ(revisions[0].xref_eol_valid, c.eol_valid) << c.name;
        EXPECT_EQ(revisions[0].subsection_spacing_valid, c.spacing_valid) << c.name;
        EXPECT_TRUE(revisions[0].has_trailer) << c.name;
    }
}

TEST(RevisionWalk, StartxrefIsReadPastWhiteSpace) {
    // The three bytes before xref are white space, so startxref 0 still finds the table, and the
    // revision records offset 3, where xref begins.
    const std::string body = "\r\n xref\n0 1\n" + entry + "trailer\n<< /Size 1 >>\n";
    const auto revisions = walk(with_startxref(body, 0));
    ASSERT_EQ(revisions.size(), 1u);
    EXPECT_EQ(revisions[0].offset, 3u);
}

TEST(RevisionWalk, FollowsPrevAndXRefStmOnce) {
    // Sections at 0 (xref stream), at `older` and at `newer`; the newest names both.
    const std::string stream = "7 0 obj\n<< /Type /XRef /ID [(s)] >>\nstream\n\nendstream\nendobj\n";
    const std::string older = "xref\n0 1\n" + entry + "trailer\n<< /Prev 1000 /Prev " + "0" + " >>\n";
    // prefix holds the stream at offset 0 and the older table at stream.size(), so the newer table
    // starts at prefix.size().
    const std::string prefix = stream + older;
    const std::string newer = "xref\n0 1\n" + entry + "trailer\n<< /Prev " + std::to_string(stream.size()) +
                              " /XRefStm 0 >>\n";
    const auto revisions = walk(with_startxref(prefix + newer, prefix.size()));
    ASSERT_EQ(revisions.size(), 3u);
    EXPECT_EQ(revisions[0].offset, prefix.size());
    EXPECT_EQ(revisions[1].offset, 0u);  // the stream of the hybrid section comes first
    EXPECT_EQ(revisions[1].trailer_id, "s");
    EXPECT_EQ(revisions[2].offset, stream.size());
    EXPECT_EQ(revisions[2].prev, 0u);  // the last /Prev counts; offset 0 was visited, the walk ends
}

TEST(RevisionWalk, LoopingPrevEndsWithoutError) {
    std::string first = "xref\n0 1\n" + entry + "trailer\n<< /Prev XX >>\n";
    // first is 52 bytes and XX is two characters, so writing 52 in its place keeps the size
    // unchanged. first then points at second, which starts at 52, and second points back to 0,
    // closing a loop that the walk must leave after two revisions.
    first.replace(first.find("XX"), 2, std::to_string(first.size()));
    const std::string second = "xref\n0 1\n" + entry + "trailer\n<< /Prev 0 >>\n";
    EXPECT_EQ(walk(with_startxref(first + second, first.size())).size(), 2u);
}

TEST(RevisionWalk, ChainBeyondTheLimitIsAnError) {
    std::string body;
    std::optional<std::size_t> previous;
    // The first section has no /Prev and each later one points at the section before it, giving a
    // chain three sections long.
    for (int i = 0; i < 3; ++i) {
        const std::size_t offset = body.size();
        const std::string prev = previous ? "/Prev " + std::to_string(*previous) : "";
        body += "xref\n0 1\n" + entry + "trailer\n<< " + prev + " >>\n";
        previous = offset;
    }
    // previous now holds the offset of the last, newest section, so the walk starts there.
    const std::string bytes = with_startxref(body, previous);
    SafetyLimits limits;
    limits.max_xref_revisions = 3;
    EXPECT_EQ(walk(bytes, limits).size(), 3u);

    // Two allowed sections are fewer than the chain, so the walk fails instead of returning a
    // shortened list. It is called directly because walk expects success.
    limits.max_xref_revisions = 2;
    ScanBudget budget(bytes.size());
    SyntaxSummary trailer_findings;
    const auto revisions = walk_revisions(bytes, limits, budget, trailer_findings);
    ASSERT_FALSE(revisions.ok());
    EXPECT_EQ(revisions.error().display(), "reference chain exceeds the configured depth of 2");
}

struct OddSectionCase {
    std::string name;
    std::string bytes;
    bool has_trailer;
    std::optional<std::uint64_t> prev;
};

TEST(RevisionWalk, OddSectionsGiveRevisionsWithoutTrailer) {
    // Every case still gives a revision. An offset beyond the input or not at a digit, a stream
    // that is not /XRef or has no value, and an unfinished trailer each give one without a
    // trailer. A /Type /XRef dictionary counts as a trailer with its /Prev, while a negative or
    // real /Prev leaves prev empty.
    const OddSectionCase cases[] = {
        {"beyond input", "startxref\n999\n%%EOF", false, std::nullopt},
        {"not a digit", with_startxref("x\n", 0), false, std::nullopt},
        {"stream of another type", with_startxref("3 0 obj\n<< /Type /ObjStm /Prev 5 >>\n", 0), false, std::nullopt},
        {"stream without value", with_startxref("3 0 obj\n", 0), false, std::nullopt},
        {"stream section", with_startxref("3 0 obj\n<< /Type /XRef /Prev 99 >>\n", 0), true, 99},
        {"unparsable trailer", with_startxref("xref\n0 1\n" + entry + "trailer\n<< /Prev 5 "), false, std::nullopt},
        {"negative prev", with_startxref("xref\n0 1\n" + entry + "trailer\n<< /Prev -5 >>\n"), true, std::nullopt},
        {"real prev", with_startxref("xref\n0 1\n" + entry + "trailer\n<< /Prev 5.0 >>\n"), true, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto revisions = walk(c.bytes);
        ASSERT_FALSE(revisions.empty()) << c.name;
        EXPECT_EQ(revisions[0].has_trailer, c.has_trailer) << c.name;
        EXPECT_EQ(revisions[0].prev, c.prev) << c.name;
        EXPECT_TRUE(revisions[0].xref_eol_valid && revisions[0].subsection_spacing_valid) << c.name;
    }
    // Without a startxref the walk expects no revisions and no error.
    EXPECT_TRUE(walk("no startxref at all").empty());
}

TEST(TrailerId, ConcatenatesTheStringsOfTheLastId) {
    // The hex and literal strings of the last /ID array are concatenated and other values are
    // skipped. An array holding no strings gives an empty string, while an /ID that is not an
    // array, or a value that is not a dictionary, gives none.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"<< /ID [<AB> (cd)] >>", "\xAB" "cd"},
        {"<< /ID [<01>] /ID [(x) 5 (y)] >>", "xy"},
        {"<< /ID [1 2] >>", ""},
        {"<< /ID (x) >>", std::nullopt},
        {"<< >>", std::nullopt},
        {"[ /ID [(x)] ]", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        RawParser parser(text, 0, 10, 100);
        const auto value = parser.parse_value();
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(trailer_id(*value), expected) << text;
    }
}

}  // namespace
}  // namespace zezav_ivoridovid
