#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cpp/font_embedding/font_document.hpp"
#include "tests/cpp/support/entry_paths.hpp"
#include "tests/cpp/support/one_page_pdf.hpp"
#include "tests/cpp/support/type1_font_builder.hpp"

namespace zezav_ivoridovid {
namespace {

using namespace zezav_ivoridovid::testing;
using enum ValidationProfile;

// A one-page document whose content shows `shown` with font 5; the font's objects are numbered
// from 5 on.
std::string page_showing(const Objects& font, const std::string& shown) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const char c : shown) {
        hex.push_back(digits[static_cast<unsigned char>(c) >> 4]);
        hex.push_back(digits[static_cast<unsigned char>(c) & 15]);
    }
    TestPdf pdf;
    pdf.objects(with(one_page("", "/Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R"),
                     {{4, stream_body("", "BT /F1 12 Tf <" + hex + "> Tj ET")}}))
        .objects(font);
    return pdf.build();
}

// A Type 1 subset whose program holds .notdef, A and B, showing A, with the given /CharSet.
std::string type1_subset(const std::string& charset) {
    const std::string program = Type1FontBuilder().glyph(".notdef", 250).glyph("A", 722).glyph("B", 667).binary();
    return page_showing({{5, "<< /Type /Font /Subtype /Type1 /BaseFont /ABCDEF+Test /FirstChar 65 /LastChar 65 "
                             "/Widths [722] /FontDescriptor 6 0 R >>"},
                         {6, "<< /Type /FontDescriptor /FontName /ABCDEF+Test /Flags 4 /FontBBox [0 0 1000 1000] "
                             "/ItalicAngle 0 /Ascent 800 /Descent -200 /CapHeight 700 /StemV 80 /CharSet (" +
                                 charset + ") /FontFile 7 0 R >>"},
                         {7, stream_body("/Length1 1 /Length2 1 /Length3 0", program)}},
                        "A");
}

// A Type 0 font over DejaVu Sans (.notdef, A, B as CIDs 0 to 2, all in its /CIDSet) whose
// embedded CMap maps A and B to CIDs 1 and 2 and the codes <20> to <2F> to `notdef_cid`; the
// page shows A and the code <25>.
std::string composite_with_notdef_range(int notdef_cid) {
    const std::string info = "/CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>";
    const std::string cmap = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap " + info +
                             " def /CMapName /Custom def\n1 begincodespacerange <00> <FF> endcodespacerange\n"
                             "1 begincidrange <41> <42> 1 endcidrange\n1 beginnotdefrange <20> <2F> " +
                             std::to_string(notdef_cid) + " endnotdefrange\nendcmap end end";
    return page_showing(
        {{5, "<< /Type /Font /Subtype /Type0 /BaseFont /ABCDEF+F /Encoding 20 0 R /DescendantFonts [12 0 R] "
             "/ToUnicode 22 0 R >>"},
         {12, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /ABCDEF+F " + info +
                  " /CIDToGIDMap /Identity /FontDescriptor 13 0 R /W [1 [684.08203125 686.03515625]] >>"},
         {13, "<< /Type /FontDescriptor /FontName /ABCDEF+F /Flags 4 /FontBBox [0 0 1000 1000] /ItalicAngle 0 "
              "/Ascent 800 /Descent -200 /CapHeight 700 /StemV 80 /CIDSet 21 0 R /FontFile2 14 0 R >>"},
         {14, stream_body("", font_fixture("dejavu-sans-ab.ttf"))},
         {20, stream_body("/Type /CMap /CMapName /Custom " + info, cmap)},
         {21, stream_body("", "\xE0")},
         {22, stream_body("", "2 beginbfchar <41> <0041> <25> <0025> endbfchar")}},
        "A\x25");
}

// A Type 3 font without /ToUnicode showing A, B and C, which its /Differences name.
std::string type3_named(const std::string& names) {
    return page_showing({{5, "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1000 1000] "
                             "/FontMatrix [0.001 0 0 0.001 0 0] /FirstChar 65 /LastChar 67 /Widths [500 500 500] "
                             "/Encoding << /Type /Encoding /Differences [65 " + names + "] >> /CharProcs 6 0 R >>"},
                         {6, "<< /A 7 0 R /B 7 0 R /C 7 0 R /g2 7 0 R /uni0042 7 0 R /u1F600 7 0 R >>"},
                         {7, stream_body("", "500 0 d0 0 0 100 100 re f")}},
                        "ABC");
}

struct VerdictCase {
    const char* label;
    std::string bytes;
    ValidationProfile profile;
    const char* rule_id;
    bool reported;
};

TEST(FontVerdicts, BothEntryPathsAgree) {
    const VerdictCase cases[] = {
        // PDF/A-1 asks the /CharSet for the rendered glyphs, PDF/A-2 for every glyph of the program.
        {"CharSet naming the shown A but not the program's B, PDF/A-1b", type1_subset("/A"), PdfA1b,
         "PDFA1B-TYPE1-SUBSET-CHARSET-001", false},
        {"CharSet naming the shown A but not the program's B, PDF/A-2b", type1_subset("/A"), PdfA2b,
         "PDFA2B-TYPE1-SUBSET-CHARSET-001", true},
        {"CharSet without the shown A, PDF/A-1b", type1_subset("/B"), PdfA1b, "PDFA1B-TYPE1-SUBSET-CHARSET-001",
         true},
        {"CharSet naming every program glyph, PDF/A-2b", type1_subset("/A/B"), PdfA2b,
         "PDFA2B-TYPE1-SUBSET-CHARSET-001", false},
        // Every code of a notdefrange maps to its one CID: <25> is CID 2, not 2 + 5.
        {"notdef range onto a CID of the CIDSet", composite_with_notdef_range(2), PdfA2b,
         "PDFA2B-CID-SUBSET-CIDSET-001", false},
        {"notdef range onto a glyph of the program", composite_with_notdef_range(2), PdfA2b,
         "PDFA2B-TRUETYPE-GLYPH-PRESENCE-001", false},
        {"notdef range onto a CID outside the CIDSet", composite_with_notdef_range(5), PdfA2b,
         "PDFA2B-CID-SUBSET-CIDSET-001", true},
        {"notdef range onto a CID outside the program", composite_with_notdef_range(5), PdfA2b,
         "PDFA2B-TRUETYPE-GLYPH-PRESENCE-001", true},
        // Type 3 glyph names with a Unicode value map the text without a ToUnicode CMap.
        {"Type 3 names of the glyph list, uniXXXX and uXXXXX, PDF/A-2u", type3_named("/A /uni0042 /u1F600"),
         PdfA2u, "PDFA2U-UNICODE-MAPPING-001", false},
        {"Type 3 names of the glyph list, PDF/A-3a", type3_named("/A /B /C"), PdfA3a, "PDFA3A-UNICODE-MAPPING-001",
         false},
        {"Type 3 name without a Unicode value, PDF/A-2u", type3_named("/A /g2 /C"), PdfA2u,
         "PDFA2U-UNICODE-MAPPING-001", true},
        {"Type 3 names of the glyph list, PDF/A-1a", type3_named("/A /B /C"), PdfA1a, "PDFA1A-UNICODE-MAPPING-001",
         true},
    };
    for (const VerdictCase& c : cases) expect_rule_on_both_paths(c.label, c.bytes, c.profile, c.rule_id, c.reported);
}

}  // namespace
}  // namespace zezav_ivoridovid
