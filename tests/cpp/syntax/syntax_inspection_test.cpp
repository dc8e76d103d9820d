/*
 * Runs inspect on files that pdf_reader::Document::load accepts and checks what it reports. That
 * covers stream locations with lengths resolved through references, the objects that break
 * integer, name and real limits, misplaced endobj keywords, table flags and the last trailer ID.
 * The second test puts its objects in an object stream with an xref stream, where values are
 * measured from the loaded object model.
 */
#include "zezav_ivoridovid/syntax/syntax_inspection.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "tests/cpp/support/test_pdf.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::TestPdf;

// Reports the loader's message if loading fails and then returns an empty summary, so a failed
// load shows as failed expectations rather than a crash.
SyntaxSummary inspect_loaded(const std::string& bytes) {
    auto loaded = pdf_reader::Document::load(bytes);
    const auto* document = std::get_if<pdf_reader::Document>(&loaded);
    EXPECT_NE(document, nullptr) << std::get<pdf_reader::LoadError>(loaded).message;
    if (document == nullptr) return {};
    auto summary = inspect(bytes, *document, SafetyLimits{});
    EXPECT_TRUE(summary.ok());
    return summary.ok() ? std::move(summary).value() : SyntaxSummary{};
}

// The list naming object `number` once.
std::vector<PdfObjectId> only(std::uint32_t number) { return {PdfObjectId{number, 0}}; }

// A slash and 128 bytes, one name byte more than 127.
const std::string long_name = "/" + std::string(128, 'n');

TEST(SyntaxInspection, ReadsTheLoadedTable) {
    TestPdf pdf;
    // Object 3's data contains endobj, and its /Length resolves through object 4 to 11, the size
    // of "DATA endobj". Object 5 holds 2147483648 and has two spaces before its endobj.
    pdf.object(1, "<< /Type /Catalog /Pages 2 0 R >>")
        .object(2, "<< /Type /Pages /Kids [] /Count 0 >>")
        .stream(3, "<< /Length 4 0 R >>", "DATA endobj")
        .object(4, "11")
        .raw_object(5, "5 0 obj\n[2147483648]  endobj\n");
    const std::string bytes = pdf.finish("/Root 1 0 R");

    const auto summary = inspect_loaded(bytes);
    ASSERT_EQ(summary.raw_streams.count(PdfObjectId{3, 0}), 1u);
    const RawStreamLocation& location = summary.raw_streams.at(PdfObjectId{3, 0});
    EXPECT_EQ(location.data_start, bytes.find("DATA"));
    EXPECT_EQ(location.declared_length, 11);
    EXPECT_EQ(summary.object_limits.integers_out_of_range, only(5));
    EXPECT_TRUE(summary.indirect_object_syntax_invalid);  // only object 5's endobj is misplaced

    // The same file measured without the broken object.
    TestPdf clean;
    clean.object(1, "<< /Type /Catalog /Pages 2 0 R >>")
        .object(2, "<< /Type /Pages /Kids [] /Count 0 >>")
        .stream(3, "<< /Length 4 0 R >>", "DATA endobj")
        .object(4, "11");
    EXPECT_FALSE(inspect_loaded(clean.finish("/Root 1 0 R")).indirect_object_syntax_invalid);
}

TEST(SyntaxInspection, MeasuresCompressedObjectsFromTheObjectModel) {
    TestPdf pdf(TestPdf::default_header, "");
    pdf.object(1, "<< /Type /Catalog /Pages 2 0 R >>")
        .object(2, "<< /Type /Pages /Kids [] /Count 0 >>")
        .object_stream(3, {{4, "[" + long_name + " 2147483648]"}, {5, "<< /A 32767.5 >>"}});
    // The cross-reference stream is object 6, and its /ID strings <01> and <02> become the last
    // trailer ID.
    const std::string bytes = pdf.finish_with_xref_stream(6, "/Root 1 0 R /ID [<01> <02>]");

    const auto summary = inspect_loaded(bytes);
    EXPECT_EQ(summary.object_limits.names_beyond_127, only(4));
    EXPECT_EQ(summary.object_limits.integers_out_of_range, only(4));
    EXPECT_EQ(summary.object_limits.reals_beyond_pdfa1, only(5));
    EXPECT_TRUE(summary.object_limits.reals_beyond_pdfa2.empty());
    EXPECT_EQ(summary.header.last_trailer_id, std::string("\x01\x02"));
    EXPECT_FALSE(summary.xref_eol_invalid || summary.xref_subsection_spacing_invalid);
    EXPECT_FALSE(summary.indirect_object_syntax_invalid);
    EXPECT_EQ(summary.raw_streams.size(), 2u);  // the object stream and the cross-reference stream
}

}  // namespace
}  // namespace zezav_ivoridovid
