/*
 * Checks through both entry points that rule PDFUA1-TABLE-HEADERS-SCOPE-001 passes over a TD
 * without content and reports one with content but no header. table_pdf builds a one-page tagged
 * PDF/UA-1 file whose only open question is its table. expect_rule_on_both_paths runs both the
 * full report and the compliance answer and compares them.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/support/entry_paths.hpp"
#include "tests/cpp/support/one_page_pdf.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::one_page;
using testing::with;

// Declares PDF/UA-1 with a title, so that only the table can keep the document from complying.
const std::string pdfua_packet =
    "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
    "<rdf:Description rdf:about=\"\" xmlns:pdfuaid=\"http://www.aiim.org/pdfua/ns/id/\" "
    "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><pdfuaid:part>1</pdfuaid:part><dc:title><rdf:Alt>"
    "<rdf:li xml:lang=\"x-default\">Table</rdf:li></rdf:Alt></dc:title></rdf:Description></rdf:RDF></x:xmpmeta>"
    "<?xpacket end=\"w\"?>";

// A tagged page whose table has a top-left TD spanning the two header rows, the given /K,
// a column-header row, and a data row with a row header.
std::string table_pdf(const std::string& corner_kids) {
    // The Column scope shared by the two header-row THs, 11 and 12.
    const std::string column = "/A << /O /Table /Scope /Column >>";
    testing::TestPdf pdf;
    // Object 5 is the table, with rows 6 to 8, and object 9 is the XMP metadata stream. The corner
    // TD 10 spans rows 1 and 2 in column 1, so it has nothing above or to its left. TD 14 gets
    // headers from 11 and 12 above it and from the Row-scoped 13 on its left.
    pdf.objects(with(one_page("/MarkInfo << /Marked true >> /StructTreeRoot 4 0 R /Lang (en) /Metadata 9 0 R "
                              "/ViewerPreferences << /DisplayDocTitle true >>"),
                     {{4, "<< /Type /StructTreeRoot /K [5 0 R] >>"},
                      {5, "<< /Type /StructElem /S /Table /P 4 0 R /K [6 0 R 7 0 R 8 0 R] >>"},
                      {6, "<< /Type /StructElem /S /TR /P 5 0 R /K [10 0 R 11 0 R] >>"},
                      {7, "<< /Type /StructElem /S /TR /P 5 0 R /K [12 0 R] >>"},
                      {8, "<< /Type /StructElem /S /TR /P 5 0 R /K [13 0 R 14 0 R] >>"},
                      {10, "<< /Type /StructElem /S /TD /P 6 0 R /A << /O /Table /RowSpan 2 >> " + corner_kids +
                               " >>"},
                      {11, "<< /Type /StructElem /S /TH /P 6 0 R /Pg 3 0 R /K 0 " + column + " >>"},
                      {12, "<< /Type /StructElem /S /TH /P 7 0 R /Pg 3 0 R /K 1 " + column + " >>"},
                      {13, "<< /Type /StructElem /S /TH /P 8 0 R /Pg 3 0 R /K 2 /A << /O /Table /Scope /Row >> >>"},
                      {14, "<< /Type /StructElem /S /TD /P 8 0 R /Pg 3 0 R /K 3 >>"},
                      {9, testing::stream_body("/Type /Metadata /Subtype /XML", pdfua_packet)}}));
    // The trailer points at the catalog and adds an /ID array.
    pdf.trailer("/Root 1 0 R /ID [<01> <01>]");
    return pdf.build();
}

TEST(TableHeadersEntryPaths, AnEmptyCellNeedsNoHeader) {
    constexpr std::string_view rule = "PDFUA1-TABLE-HEADERS-SCOPE-001";
    const struct {
        const char* label;
        std::string corner_kids;
        bool reported;
    } cases[] = {
        {"no /K", "", false},
        {"empty /K array", "/K []", false},
        {"content without a header", "/Pg 3 0 R /K 4", true},
    };
    // Only the third case gives TD 10 content, MCID 4 on page 3, so it is the only one in which
    // the corner cell needs a header.
    for (const auto& c : cases) {
        const std::string bytes = table_pdf(c.corner_kids);
        testing::expect_rule_on_both_paths(c.label, bytes, ValidationProfile::PdfUa1, rule, c.reported);
        // Nothing else fails: the compliance answer reaches the table rules.
        if (!c.reported) {
            EXPECT_TRUE(testing::run_entry_paths(bytes, ValidationProfile::PdfUa1).answer_compliant) << c.label;
        }
    }
}

}  // namespace
}  // namespace zezav_ivoridovid
