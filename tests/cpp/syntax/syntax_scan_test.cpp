/*
 * Tests walk_objects and scan_syntax over TestPdf files read through a FakeObjectTable.
 * walk_objects visits the table's objects, checks the spacing of each obj header and endobj, and
 * locates stream data with its declared /Length and endstream. It passes parsed values to the
 * object limits and leaves to the object model any value it cannot parse or cannot reach within
 * the budget. scan_syntax adds the revision walk, header findings and trailer IDs, and the last
 * test shows that exceeding the revision limit turns the whole scan into an error.
 */
#include "zezav_ivoridovid/syntax/syntax_scan.hpp"

#include <gtest/gtest.h>

#include <string>

#include "zezav_ivoridovid/syntax/object_walk.hpp"
#include "tests/cpp/support/test_pdf.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::TestPdf;

constexpr PdfObjectId first{1, 0};
// Trailer values are reported under object 0 generation 0, as the limits test expects.
constexpr PdfObjectId trailer_id_holder{0, 0};

// Expects success and otherwise returns an empty summary, so later field checks fail plainly.
SyntaxSummary scan(const std::string& bytes, const ObjectTableView& table, SafetyLimits limits = {}) {
    auto summary = scan_syntax(bytes, table, limits);
    EXPECT_TRUE(summary.ok());
    return summary.ok() ? std::move(summary).value() : SyntaxSummary{};
}

struct SpacingCase {
    std::string object;  // object 1 as written
    bool invalid;
};

TEST(ObjectWalk, MeasuresHeaderAndEndobjSpacing) {
    // A header may end in LF or CR LF, be followed by a comment line, or break between number and
    // generation. Extra spaces, a space or comment before the EOL, no EOL, a leading space, endobj
    // not on its own line or not followed by an EOL, a missing endobj, and R in place of obj all
    // count as invalid.
    const SpacingCase cases[] = {
        {"1 0 obj\n<< >>\nendobj\n", false},
        {"1 0 obj\r\n<< >>\r\nendobj\r\n", false},
        {"1 0 obj\n%note\n<< >>\nendobj\n", false},
        {"1\n0 obj\n<< >>\nendobj\n", false},
        {"1  0 obj\n<< >>\nendobj\n", true},
        {"1 0  obj\n<< >>\nendobj\n", true},
        {"1 0 obj \n<< >>\nendobj\n", true},
        {"1 0 obj<< >>\nendobj\n", true},
        {"1 0 obj %note\n<< >>\nendobj\n", true},
        {" 1 0 obj\n<< >>\nendobj\n", true},
        {"1 0 obj\n<< >> endobj\n", true},
        {"1 0 obj\n<< >>\nendobj ", true},
        {"1 0 obj\n<< >>\n", true},
        {"1 0 R\n<< >>\nendobj\n", true},
    };
    for (const auto& c : cases) {
        TestPdf pdf;
        pdf.raw_object(1, c.object);
        const std::string bytes = pdf.finish();
        EXPECT_EQ(scan(bytes, pdf.table()).indirect_object_syntax_invalid, c.invalid) << c.object;
    }
}

TEST(ObjectWalk, EndobjOfAStreamIsSoughtAfterItsData) {
    TestPdf pdf;
    // The data contains endobj, which must not be taken as the object's end; the table's stream
    // data end marks where the search for endobj starts.
    pdf.stream(1, "<< /Length 15 >>", "data endobj xy");
    const std::string bytes = pdf.finish();
    EXPECT_FALSE(scan(bytes, pdf.table()).indirect_object_syntax_invalid);

    testing::FakeObjectTable without_data_end = pdf.table();
    // With no data end known, the same bytes are expected to be flagged.
    without_data_end.stream_data_ends.clear();
    EXPECT_TRUE(scan(bytes, without_data_end).indirect_object_syntax_invalid);
}

TEST(ObjectWalk, ReadsObjectsAfterAShiftedHeader) {
    // Three bytes before the header shift every offset; the header is found at 3, and objects and
    // stream data are still located.
    TestPdf pdf(TestPdf::default_header, "abc");
    pdf.object(1, "<< /Big 2147483648 >>").stream(2, "<< /Length 4 >>", "DATA");
    const std::string bytes = pdf.finish();
    const auto summary = scan(bytes, pdf.table());
    EXPECT_EQ(summary.header.header_offset, 3u);
    EXPECT_FALSE(summary.indirect_object_syntax_invalid);
    EXPECT_EQ(summary.object_limits.integers_out_of_range, std::vector<PdfObjectId>{first});
    ASSERT_EQ(summary.raw_streams.size(), 1u);
    EXPECT_EQ(summary.raw_streams.begin()->second.data_start, bytes.find("DATA"));
}

struct StreamCase {
    std::string name;
    std::string object;  // object 1 as written; its data is marked DATA
    bool located;
    std::optional<std::int64_t> declared_length;
    bool has_endstream = true;
};

TEST(ObjectWalk, LocatesStreamsAndTheirDeclaredLength) {
    // A stream keyword may be followed by spaces and CR LF, or by a lone CR. Data on the keyword
    // line is not located, and neither is a stream without endobj, while a missing endstream only
    // leaves endstream_offset empty. /Length comes from the last one written or through a
    // reference to an integer. A reference to a name, to a missing object or to a negative value,
    // only /Length1, a negative value, or one that overflows all leave it empty.
    const StreamCase cases[] = {
        {"plain", "1 0 obj\n<< /Length 4 >>\nstream\r\nDATA\nendstream\nendobj\n", true, 4},
        {"spaces before eol", "1 0 obj\n<< /Length 4 >>\nstream  \r\nDATA\nendstream\nendobj\n", true, 4},
        {"lone cr", "1 0 obj\n<< /Length 4 >>\nstream\rDATA\nendstream\nendobj\n", true, 4},
        {"data on the keyword line", "1 0 obj\n<< /Length 4 >>\nstream DATA\nendstream\nendobj\n", false, {}},
        {"no endobj", "1 0 obj\n<< /Length 4 >>\nstream\nDATA\nendstream\n", false, {}},
        {"no endstream", "1 0 obj\n<< /Length 4 >>\nstream\nDATA\nendobj\n", true, 4, false},
        {"reference", "1 0 obj\n<< /Length 5 0 R >>\nstream\nDATA\nendstream\nendobj\n", true, 120},
        {"reference to a name", "1 0 obj\n<< /Length 6 0 R >>\nstream\nDATA\nendstream\nendobj\n", true, {}},
        {"missing reference", "1 0 obj\n<< /Length 9 0 R >>\nstream\nDATA\nendstream\nendobj\n", true, {}},
        {"negative reference", "1 0 obj\n<< /Length 7 0 R >>\nstream\nDATA\nendstream\nendobj\n", true, {}},
        {"only Length1", "1 0 obj\n<< /Length1 4 >>\nstream\nDATA\nendstream\nendobj\n", true, {}},
        {"signed", "1 0 obj\n<< /Length -4 >>\nstream\nDATA\nendstream\nendobj\n", true, {}},
        {"last written", "1 0 obj\n<< /Length 3 /Length1 9 /Length 4 >>\nstream\nDATA\nendstream\nendobj\n", true, 4},
        {"overflow", "1 0 obj\n<< /Length 99999999999999999999 >>\nstream\nDATA\nendstream\nendobj\n", true, {}},
        {"not a stream", "1 0 obj\n<< /Length 4 >>\nendobj\n", false, {}},
    };
    for (const auto& c : cases) {
        TestPdf pdf;
        // Objects 5, 6 and 7 hold 120, a name and -3 for the reference cases; object 9 is never
        // written.
        pdf.object(5, "120").object(6, "/Name").object(7, "-3").raw_object(1, c.object);
        const std::string bytes = pdf.finish();
        const auto summary = scan(bytes, pdf.table());
        const auto found = summary.raw_streams.find(first);
        ASSERT_EQ(found != summary.raw_streams.end(), c.located) << c.name;
        if (!c.located) continue;
        EXPECT_EQ(found->second.data_start, bytes.find("DATA")) << c.name;
        EXPECT_EQ(found->second.declared_length, c.declared_length) << c.name;
        // The expected endstream is the first one in the file, right after the data.
        const auto endstream = c.has_endstream ? std::optional<std::uint64_t>(bytes.find("endstream")) : std::nullopt;
        EXPECT_EQ(found->second.endstream_offset, endstream) << c.name;
    }
}

TEST(ObjectWalk, HandsValuesToTheLimitsInWalkOrderAndTrailersLast) {
    TestPdf pdf;
    // Object 2 is written before object 1, yet the expected list puts 1 first and the trailer,
    // reported as object 0, last. Object 3's string never closes, so its value does not parse.
    pdf.object(2, "[2147483648]").object(1, "<< /A -2147483649 >>").object(3, "<< /A (unterminated >>");
    // Both /ID strings have an odd digit count but contain only valid hex digits.
    const std::string bytes = pdf.finish("/Extra 9999999999 /ID [<0> <ABC>]");
    const auto summary = scan(bytes, pdf.table());
    EXPECT_EQ(summary.object_limits.integers_out_of_range,
              (std::vector<PdfObjectId>{first, PdfObjectId{2, 0}, trailer_id_holder}));
    EXPECT_TRUE(summary.hex_string_odd_length);
    EXPECT_FALSE(summary.hex_string_invalid_character);
    // The value that does not parse is left to the object model, like objects in object streams.
    EXPECT_EQ(pdf.table().measured_from_model, (std::set<PdfObjectId>{PdfObjectId{3, 0}}));
}

TEST(ObjectWalk, CountsEntriesInUse) {
    TestPdf pdf;
    pdf.object(1, "<< >>");
    const std::string bytes = pdf.finish();
    testing::FakeObjectTable table = pdf.table();
    // With object 1 also in use, one more compressed entry turns the flag on.
    table.compressed_entries = 8'388'606;
    EXPECT_FALSE(scan(bytes, table).object_limits.too_many_indirect_objects);
    table.compressed_entries = 8'388'607;
    EXPECT_TRUE(scan(bytes, table).object_limits.too_many_indirect_objects);
}

TEST(ObjectWalk, ExhaustedBudgetLeavesTheRestToTheObjectModel) {
    TestPdf pdf;
    pdf.object(1, "<< >>").object(2, "<< >>");
    const std::string bytes = pdf.finish();
    ScanBudget budget(bytes.size());
    // Charges the minimum plus the per-byte allowance for the whole input before the walk starts,
    // so no object is walked and the syntax is reported invalid.
    budget.charge_searched(ScanBudget::minimum + ScanBudget::units_per_input_byte * bytes.size());
    SyntaxSummary summary;
    EXPECT_TRUE(walk_objects(bytes, pdf.table(), SafetyLimits{}, budget, summary).empty());
    EXPECT_TRUE(summary.indirect_object_syntax_invalid);
}

TEST(SyntaxScan, ReportsTableFlagsAndIds) {
    TestPdf pdf;
    pdf.object(1, "<< >>");
    // Two /ID arrays, of which the later is expected to win, and a second argument of two line
    // feeds, which is expected to set data_after_eof.
    std::string bytes = pdf.finish("/ID [<AA> <BB>] /ID [<01> <02>]", "\n\n");
    // CR LF after xref keeps the EOL valid, while two spaces in the subsection line break its
    // spacing; the replacement is two bytes longer.
    bytes.replace(bytes.find("xref\n0 2"), 8, "xref\r\n0  2");
    bytes.replace(bytes.rfind("startxref\n") + 10, std::to_string(bytes.find("xref")).size(),
                  std::to_string(bytes.find("xref")));
    const auto summary = scan(bytes, pdf.table());
    EXPECT_TRUE(summary.xref_subsection_spacing_invalid);
    EXPECT_FALSE(summary.xref_eol_invalid);
    EXPECT_TRUE(summary.header.data_after_eof);
    EXPECT_TRUE(summary.header.header_valid);
    EXPECT_TRUE(summary.header.binary_comment_valid);
    EXPECT_FALSE(summary.header.linearized);
    EXPECT_EQ(summary.header.last_trailer_id, std::string("\x01\x02"));
    EXPECT_FALSE(summary.header.first_page_trailer_id);
}

TEST(SyntaxScan, LinearizedFileKeepsTheFirstTrailerId) {
    // A first-page section right after the linearization dictionary, the main one at the end.
    TestPdf pdf;
    // Ten zeros reserve room for the file length, which is written once the whole file exists,
    // without changing its size.
    pdf.object(1, "<< /Linearized 1 /L 0000000000 >>");
    // The offset where the first-page section is written next.
    const std::size_t first_section = pdf.size();
    pdf.raw("xref\n0 0\ntrailer\n<< /ID [<AA> <BB>] >>\n");
    // The main trailer's /Prev leads back to the first-page section.
    std::string bytes = pdf.finish("/Prev " + std::to_string(first_section) + " /ID [<CC> <DD>]");
    char length[11];
    // %010zu pads to exactly ten digits, which with the NUL fill length.
    std::snprintf(length, sizeof length, "%010zu", bytes.size());
    // Adding 3 skips "/L " to reach the digits.
    bytes.replace(bytes.find("/L 0000000000") + 3, 10, length);

    const auto summary = scan(bytes, pdf.table());
    EXPECT_TRUE(summary.header.linearized);
    EXPECT_EQ(summary.header.first_page_trailer_id, std::string("\xAA\xBB"));
    EXPECT_TRUE(summary.header.first_page_trailer_has_id);
    EXPECT_EQ(summary.header.last_trailer_id, std::string("\xCC\xDD"));
}

TEST(SyntaxScan, RevisionLimitIsTheOnlyError) {
    TestPdf pdf;
    pdf.object(1, "<< >>");
    const std::string bytes = pdf.finish();
    SafetyLimits limits;
    // Zero allowed revisions makes even the single section too many.
    limits.max_xref_revisions = 0;
    const auto summary = scan_syntax(bytes, pdf.table(), limits);
    ASSERT_FALSE(summary.ok());
    EXPECT_EQ(summary.error().display(), "reference chain exceeds the configured depth of 0");
}

}  // namespace
}  // namespace zezav_ivoridovid
