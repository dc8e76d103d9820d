/*
 * Runs small font documents through inspect and compares the ordered findings lines with each
 * case's expected list. The findings cover glyph presence, widths, .notdef, symbolic cmaps,
 * CharSet and CIDSet. The builders use fixed object numbers: font 5, descriptor 6, program stream
 * 7, ToUnicode 8, descendant CIDFont 9 and CIDSet 10. This lets a case replace stream 7 or add
 * stream 10 after the builder returns. The plain tests check that damaged programs still inspect
 * without error, that invisible text counts only for the PDF/UA-1 .notdef rule, and that each
 * profile rule id gives the expected verdict through expect_rule_on_both_paths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cpp/font_embedding/font_digest.hpp"
#include "tests/cpp/font_embedding/font_document.hpp"
#include "tests/cpp/support/cff_font_builder.hpp"
#include "tests/cpp/support/entry_paths.hpp"
#include "tests/cpp/support/sfnt_tables.hpp"
#include "tests/cpp/support/type1_font_builder.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::font_fixture;
using testing::FontDocument;
using testing::program_digest;
using Lines = std::vector<std::string>;

// The summary is turned into findings lines by program_digest, and the cases compare those lines
// in order.
Lines findings(const FontDocument& document) {
    const auto summary = document.inspect();
    EXPECT_TRUE(summary.ok());
    // A failed inspect yields the single line "error" rather than calling value() on a failed
    // result, so the equality check still fails visibly next to the EXPECT_TRUE above.
    return summary.ok() ? program_digest(summary.value()) : Lines{"error"};
}

// Font 5 with descriptor 6 and program stream 7 (`program_key`, stream dictionary `program_dict`).
FontDocument simple_font(const std::string& font_entries, const std::string& descriptor_entries,
                         const std::string& program_key, const std::string& program_dict, const std::string& program,
                         const std::string& shown) {
    // The descriptor's program key is built from `program_key`, so FontFile, FontFile2 or
    // FontFile3 decides which program parser the case exercises. The use call makes the content
    // show `shown` with font 5, which is what turns codes into rendered bytes.
    FontDocument document;
    document.object(5, "<< /Type /Font " + font_entries + " /FontDescriptor 6 0 R >>")
        .object(6, "<< /Type /FontDescriptor /FontName /F " + descriptor_entries + " /" + program_key + " 7 0 R >>")
        .stream(7, program_dict, program)
        .use(5, shown);
    return document;
}

// DejaVu Sans A and B: advances 1401 and 1405 of 2048 units, 684.08203125 and 686.03515625.
FontDocument truetype(const std::string& widths, const std::string& shown, const std::string& extra = "") {
    // /Flags 32 is the PDF Nonsymbolic bit, so codes resolve through WinAnsiEncoding names. The
    // three /Widths entries cover codes 65 to 67, but the fixture holds no glyph for C (67).
    // `extra` is appended inside the font dictionary.
    return simple_font("/Subtype /TrueType /BaseFont /DejaVu /FirstChar 65 /LastChar 67 /Widths " + widths +
                           " /Encoding /WinAnsiEncoding " + extra,
                       "/Flags 32", "FontFile2", "", font_fixture("dejavu-sans-ab.ttf"), shown);
}

// This is the prefix of every expected finding, and each finding also ends with "@5". Every
// builder here puts the font dictionary at object 5.
const std::string tt = "font object 5 0 ";

// DejaVu Sans A and B with one table replaced.
std::string dejavu_with(const std::string& tag, const std::string& table) {
    // The fixture is split into its tables by tag, one tag is overwritten and the tables are
    // reassembled. Every other table, hhea included, stays byte for byte as in the fixture.
    auto tables = testing::sfnt_tables(font_fixture("dejavu-sans-ab.ttf"));
    tables[tag] = table;
    return testing::sfnt_program(tables);
}

// hmtx holds the records of .notdef and A only, hhea still counts three.
std::string dejavu_short_hmtx() {
    // Each hmtx long metric is 4 bytes, so 8 bytes keep two records. In the short_hmtx cases only
    // A is checked (684.082 against /Widths), and B yields no width finding even with a wrong
    // /Widths value.
    return dejavu_with("hmtx", testing::sfnt_tables(font_fixture("dejavu-sans-ab.ttf"))["hmtx"].substr(0, 8));
}

// A symbolic font without /Encoding over DejaVu whose one cmap subtable is (3,0) with `segments`.
FontDocument symbolic_truetype(std::vector<testing::CmapSegment> segments, const std::string& shown) {
    // /Flags 4 is the Symbolic bit, and without /Encoding the byte codes are looked up in the
    // (3,0) subtable. The A segment at 0xF041 is 0x41 plus 0xF000. The cases show B answered by a
    // 0x42 range in preference to the .notdef its 0xF042 entry gives. The ToUnicode stream maps A
    // to C so that no unicode_mapping finding mixes in.
    return simple_font("/Subtype /TrueType /BaseFont /DejaVu /FirstChar 65 /LastChar 67 /Widths [684 686 500] "
                       "/ToUnicode 8 0 R",
                       "/Flags 4", "FontFile2", "", dejavu_with("cmap", testing::format4_cmap(3, 0, segments)), shown)
        .stream(8, "", "3 beginbfchar <41> <0041> <42> <0042> <43> <0043> endbfchar");
}

// `name` becomes the gtest case name through the lambda at the end of INSTANTIATE_TEST_SUITE_P.
// `expected` is in the order the digest emits.
struct PassCase {
    const char* name;
    FontDocument document;
    Lines expected;
};

class FontProgramPasses : public ::testing::TestWithParam<PassCase> {};

TEST_P(FontProgramPasses, Findings) { EXPECT_EQ(findings(GetParam().document), GetParam().expected); }

// The program holds only .notdef (250) and A (722), so showing B gives the missing-glyph and
// CharSet findings in type1_missing_glyph.
testing::Type1FontBuilder type1_program() {
    return std::move(testing::Type1FontBuilder().glyph(".notdef", 250).glyph("A", 722));
}

// /FirstChar 65 /LastChar 66 means `widths` needs two entries, for A and B. There is no /Encoding,
// so codes go by the program's own encoding; code 1 has no name and draws .notdef. The default
// `program` is the binary form, and one case swaps in segmented().
FontDocument type1(const std::string& widths, const std::string& shown, const std::string& charset = "(/A)",
                   const std::string& program = type1_program().binary()) {
    return simple_font("/Subtype /Type1 /BaseFont /ABCDEF+Test /FirstChar 65 /LastChar 66 /Widths " + widths,
                       "/Flags 4 /CharSet " + charset, "FontFile", "", program, shown);
}

// The expected findings show the STIX fixture measuring A at 722 and B at 667 and holding no glyph
// for code 67 (C).
FontDocument type1c(const std::string& widths, const std::string& shown) {
    return simple_font("/Subtype /Type1 /BaseFont /STIX /FirstChar 65 /LastChar 67 /Widths " + widths +
                           " /Encoding /WinAnsiEncoding",
                       "/Flags 32", "FontFile3", "/Subtype /Type1C", font_fixture("stix-general-ab.cff"), shown);
}

// The 0.001 FontMatrix puts glyph space in thousandths, so the "500 0 d0" CharProc width compares
// directly against /Widths. 500 is clean, while 502 yields a width finding. /Differences names
// code 1 .notdef. B has no CharProc, and the ToUnicode stream lacks code 1.
FontDocument type3(const std::string& widths, const std::string& shown) {
    FontDocument document;
    document
        .object(5, "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1 1] /FontMatrix [0.001 0 0 0.001 0 0] "
                   "/FirstChar 65 /LastChar 66 /Widths " + widths +
                       " /Encoding << /Differences [65 /A /B 1 /.notdef] >> /CharProcs << /A 7 0 R >> "
                       "/ToUnicode 8 0 R >>")
        .stream(7, "", "500 0 d0 0 0 m f")
        .stream(8, "", "2 beginbfchar <41> <0041> <42> <0042> endbfchar")
        .use(5, shown);
    return document;
}

// A Type 0 font over a CIDFont (object 9) with descriptor 6 and program 7.
FontDocument cid_font(const std::string& subtype, const std::string& widths, const std::string& program_key,
                      const std::string& program_dict, const std::string& program, const std::string& shown,
                      const std::string& base_font = "CIDTest", const std::string& descriptor_extra = "") {
    // Identity-H makes each two-byte code its CID, and /CIDToGIDMap /Identity makes each CID its
    // glyph index. In the DejaVu cases CIDs 0 to 2 are .notdef, A and B. `widths` is pasted raw
    // into the CIDFont, for example "/W [5 [722]]", and the bfrange keeps ToUnicode findings out.
    FontDocument document;
    document
        .object(5, "<< /Type /Font /Subtype /Type0 /BaseFont /" + base_font +
                       " /Encoding /Identity-H /DescendantFonts [9 0 R] /ToUnicode 8 0 R >>")
        .object(9, "<< /Type /Font /Subtype /" + subtype + " /BaseFont /" + base_font +
                       " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> "
                       "/CIDToGIDMap /Identity /FontDescriptor 6 0 R " + widths + " >>")
        .object(6, "<< /Type /FontDescriptor /FontName /" + base_font + " /Flags 4 " + descriptor_extra + " /" +
                       program_key + " 7 0 R >>")
        .stream(7, program_dict, program)
        .stream(8, "", "1 beginbfrange <0000> <00FF> <0020> endbfrange")
        .use(5, shown);
    return document;
}

// The cases expect CID 5 to measure 722, the builder's 500 plus the 222 given to
// hmoveto_charstring. CID 6 is absent from the program. A CIDSet byte of 0x84 covers CIDs 0 and 5,
// while 0x80 leaves out CID 5. In the same way, for DejaVu 0xE0 covers CIDs 0 to 2 and 0xC0 omits
// CID 2.
std::string cid_cff() {
    return testing::CidCffBuilder()
        .widths(1000, 500)
        .glyph(0, "\x0e")
        .glyph(5, testing::hmoveto_charstring(222))
        .build();
}

// A width passes when it differs from the program by at most one unit. 685.03515625 against
// 686.03515625 passes, while 685.03415625 is 1.001 off and fails. The CID width cases confirm
// this, since 684 against 684.082 passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontProgramPasses,
    ::testing::Values(
        PassCase{"truetype_clean", truetype("[684 686 500]", "AB"), {}},
        PassCase{"truetype_width_off_by_exactly_one_passes", truetype("[684 685.03515625 500]", "B"), {}},
        PassCase{"truetype_width_off_by_1_001_fails",
                 truetype("[684 685.03415625 500]", "B"),
                 {"glyph_widths: " + tt +
                  "has rendered byte 66 width 686.035 in its embedded TrueType program but 685.034 in /Widths @5"}},
        PassCase{"truetype_missing_glyph",
                 truetype("[684 686 500]", "C"),
                 {"truetype_glyph_presence: " + tt + "has no embedded TrueType glyph for rendered byte 67 @5"}},
        PassCase{"truetype_code_without_a_name_draws_notdef",
                 truetype("[684 686 500]", std::string(1, '\0')),
                 {"notdef: " + tt + "references the .notdef glyph for a rendered byte @5",
                  "notdef_pdfua1: " + tt + "references the .notdef glyph from a PDF/UA-1 text showing operator @5"}},
        PassCase{"truetype_symbolic_without_encoding_finds_by_code",
                 simple_font("/Subtype /TrueType /BaseFont /DejaVu /FirstChar 65 /LastChar 66 /Widths [684 686]",
                             "/Flags 4", "FontFile2", "", font_fixture("dejavu-sans-ab.ttf"), "AB"),
                 {"truetype_symbolic_cmap: " + tt +
                      "is symbolic but its embedded TrueType program contains 2 cmap subtables and no Microsoft "
                      "Symbol cmap @5",
                  "unicode_mapping: " + tt + "does not define a ToUnicode CMap for rendered text @5"}},
        PassCase{"truetype_symbolic_subtable_answering_notdef",
                 symbolic_truetype({{0xF041, {1, 0}}}, "AB"),
                 {"notdef: " + tt + "references the .notdef glyph for a rendered byte @5",
                  "notdef_pdfua1: " + tt + "references the .notdef glyph from a PDF/UA-1 text showing operator @5"}},
        PassCase{"truetype_symbolic_code_no_subtable_answers",
                 symbolic_truetype({{0xF041, {1, 0}}}, "C"),
                 {"truetype_glyph_presence: " + tt + "has no embedded TrueType glyph for rendered byte 67 @5"}},
        PassCase{"truetype_symbolic_glyph_in_the_other_range_outweighs_notdef",
                 symbolic_truetype({{0x42, {2}}, {0xF041, {1, 0}}}, "AB"), {}},
        PassCase{"truetype_short_hmtx_leaves_glyphs_past_it_unmeasured",
                 truetype("[600 600 500]", "AB", "").stream(7, "", dejavu_short_hmtx()),
                 {"glyph_widths: " + tt +
                  "has rendered byte 65 width 684.082 in its embedded TrueType program but 600.000 in /Widths @5"}},
        PassCase{"truetype_cid_short_hmtx_leaves_glyphs_past_it_unmeasured",
                 cid_font("CIDFontType2", "/W [1 [600 600]]", "FontFile2", "", dejavu_short_hmtx(),
                          std::string("\x00\x01\x00\x02", 4)),
                 {"glyph_widths: " + tt +
                  "has rendered CID 1 width 684.082 in its embedded CIDFontType2 program but 600.000 in /DW @5"}},
        PassCase{"type1_clean", type1("[722 0]", "A"), {}},
        PassCase{"type1_width", type1("[700 0]", "A"),
                 {"glyph_widths: " + tt +
                  "has rendered byte 65 width 722.000 in its embedded Type1 program but 700.000 in /Widths @5"}},
        PassCase{"type1_hexadecimal_and_segmented_forms",
                 type1("[700 0]", "A", "(/A)", type1_program().segmented()),
                 {"glyph_widths: " + tt +
                  "has rendered byte 65 width 722.000 in its embedded Type1 program but 700.000 in /Widths @5"}},
        PassCase{"type1_missing_glyph",
                 type1("[722 0]", "B"),
                 {"type1_subset_rendered_charset: " + tt +
                      "has a rendered Type1 glyph absent from its descriptor /CharSet @5",
                  "type1_glyph_presence: " + tt + "has no embedded Type1 glyph for rendered byte 66 @5"}},
        PassCase{"type1_unnamed_code_is_notdef",
                 type1("[722 0]", std::string(1, '\x01')),
                 {"notdef: " + tt + "references the .notdef glyph for a rendered byte @5"}},
        PassCase{"type1_charset_with_an_extra_name",
                 type1("[722 0]", "A", "(/A/B)"),
                 {"type1_charset_program: " + tt +
                  "has a descriptor /CharSet that omits a glyph from its embedded Type1 program @5"}},
        PassCase{"type1c_clean", type1c("[722 667 0]", "AB"), {}},
        PassCase{"type1c_width_and_missing_glyph", type1c("[722 600 0]", "BC"),
                 {"type1_glyph_presence: " + tt + "has no embedded Type1C glyph for rendered byte 67 @5",
                  "glyph_widths: " + tt +
                      "has rendered byte 66 width 667.000 in its embedded Type1C program but 600.000 in /Widths @5"}},
        PassCase{"type3_clean", type3("[500 0]", "A"), {}},
        PassCase{"type3_width_missing_procedure_and_notdef",
                 type3("[502 0]", std::string("AB\x01", 3)),
                 {"unicode_mapping: " + tt +
                      "has rendered character codes missing from or invalid in its ToUnicode CMap @5",
                  "notdef: " + tt + "references the .notdef glyph for a rendered byte @5",
                  "notdef_pdfua1: " + tt + "references the .notdef glyph from a PDF/UA-1 text showing operator @5",
                  "type1_glyph_presence: " + tt + "has no Type3 /CharProcs entry for rendered byte 66 @5",
                  "glyph_widths: " + tt + "has rendered Type3 byte 65 width 500.000 in its /CharProc but 502.000 in "
                                          "/Widths @5"}},
        PassCase{"cff_cid_clean",
                 cid_font("CIDFontType0", "/W [5 [722]]", "FontFile3", "/Subtype /CIDFontType0C", cid_cff(),
                          std::string("\x00\x05", 2)),
                 {}},
        PassCase{"cff_cid_width_missing_glyph_and_notdef",
                 cid_font("CIDFontType0", "/W [5 [700]]", "FontFile3", "/Subtype /CIDFontType0C", cid_cff(),
                          std::string("\x00\x05\x00\x06\x00\x00", 6)),
                 {"notdef: " + tt + "references the .notdef glyph for a rendered CID @5",
                  "notdef_pdfua1: " + tt + "references the .notdef glyph from a PDF/UA-1 text showing operator @5",
                  "truetype_glyph_presence: " + tt + "has no embedded CIDFontType0C glyph for rendered CID 6 @5",
                  "glyph_widths: " + tt +
                      "has rendered CID 5 width 722.000 in its embedded CIDFontType0C program but 700.000 in /W or "
                      "/DW @5"}},
        PassCase{"truetype_cid_width_and_missing_glyph",
                 cid_font("CIDFontType2", "/W [1 [684 680]]", "FontFile2", "", font_fixture("dejavu-sans-ab.ttf"),
                          std::string("\x00\x01\x00\x02\x00\x03", 6)),
                 {"truetype_glyph_presence: " + tt + "has no embedded CIDFontType2 glyph for rendered CID 3 @5",
                  "glyph_widths: " + tt +
                      "has rendered CID 2 width 686.035 in its embedded CIDFontType2 program but 680.000 in /DW @5"}},
        PassCase{"cff_cidset_covering_the_program_cids",
                 cid_font("CIDFontType0", "/W [5 [722]]", "FontFile3", "/Subtype /CIDFontType0C", cid_cff(),
                          std::string("\x00\x05", 2), "ABCDEF+CIDTest", "/CIDSet 10 0 R")
                     .stream(10, "", "\x84"),
                 {}},
        PassCase{"cff_cidset_missing_a_program_cid",
                 cid_font("CIDFontType0", "/W [5 [722]]", "FontFile3", "/Subtype /CIDFontType0C", cid_cff(),
                          std::string("\x00\x05", 2), "ABCDEF+CIDTest", "/CIDSet 10 0 R")
                     .stream(10, "", "\x80"),
                 {"cid_subset_program_cidset: " + tt +
                  "does not identify every CID present in its embedded font program @5"}},
        PassCase{"cidset_covering_the_program",
                 cid_font("CIDFontType2", "/W [1 [684 686]]", "FontFile2", "", font_fixture("dejavu-sans-ab.ttf"),
                          std::string("\x00\x01", 2), "ABCDEF+DejaVu", "/CIDSet 10 0 R")
                     .stream(10, "", "\xe0"),
                 {}},
        PassCase{"cidset_missing_a_program_cid",
                 cid_font("CIDFontType2", "/W [1 [684 686]]", "FontFile2", "", font_fixture("dejavu-sans-ab.ttf"),
                          std::string("\x00\x01", 2), "ABCDEF+DejaVu", "/CIDSet 10 0 R")
                     .stream(10, "", "\xc0"),
                 {"cid_subset_program_cidset: " + tt +
                  "does not identify every CID present in its embedded font program @5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first showing, "A", is clean. The second shows code 1, named .notdef by the Type 3 encoding,
// with the extra argument 3. That showing is expected to raise only notdef_pdfua1, not the plain
// notdef finding.
TEST(FontProgramPasses, InvisibleTextCountsForThePdfua1NotdefRuleOnly) {
    FontDocument document = type3("[500 0]", "A");
    document.use(5, "\x01", 3);
    EXPECT_EQ(findings(document),
              (Lines{"notdef_pdfua1: " + tt + "references the .notdef glyph from a PDF/UA-1 text showing operator @5"}));
}

// The programs are empty, a bare header ending in eexec, 3000 bytes of 0x80, and the first 200
// bytes of DejaVu. Each one goes into a Type 1, TrueType and CIDFontType0C slot. Only a successful
// inspect is required, not any particular findings.
TEST(FontProgramPasses, HostileProgramsAreSkipped) {
    for (const std::string& program : {std::string(), std::string("%!PS-AdobeFont eexec"), std::string(3000, '\x80'),
                                      font_fixture("dejavu-sans-ab.ttf").substr(0, 200)}) {
        EXPECT_TRUE(type1("[722 0]", "A", "(/A)", program).inspect().ok());
        EXPECT_TRUE(simple_font("/Subtype /TrueType /BaseFont /F /FirstChar 65 /LastChar 65 /Widths [1]", "/Flags 4",
                                "FontFile2", "", program, "A")
                        .inspect()
                        .ok());
        EXPECT_TRUE(cid_font("CIDFontType0", "", "FontFile3", "/Subtype /CIDFontType0C", program, "AB").inspect().ok());
    }
}

struct EntryPathCase {
    const char* label;
    FontDocument document;
    ValidationProfile profile;
    const char* rule_id;
    bool reported;
};

// In notdef, B lands on .notdef through 0xF042 and is reported only by the .notdef rules, never as
// a missing glyph. In unanswered, C has no entry, which reports presence but not .notdef. The
// short hmtx document gives no width verdict in any profile. The whole-hmtx document with B at 600
// does.
TEST(FontProgramPasses, TrueTypeProgramsOnBothEntryPaths) {
    using enum ValidationProfile;
    const FontDocument notdef = symbolic_truetype({{0xF041, {1, 0}}}, "AB");
    const FontDocument unanswered = symbolic_truetype({{0xF041, {1, 0}}}, "AC");
    const FontDocument short_hmtx = truetype("[684 686 500]", "AB").stream(7, "", dejavu_short_hmtx());
    const FontDocument wrong_width = truetype("[684 600 500]", "AB");
    const EntryPathCase cases[] = {
        {"symbolic notdef, PDF/A-1b", notdef, PdfA1b, "PDFA1B-TRUETYPE-GLYPH-PRESENCE-001", false},
        {"symbolic notdef, PDF/A-2b", notdef, PdfA2b, "PDFA2B-NOTDEF-GLYPH-001", true},
        {"symbolic notdef, PDF/A-2b presence", notdef, PdfA2b, "PDFA2B-TRUETYPE-GLYPH-PRESENCE-001", false},
        {"symbolic notdef, PDF/UA-1", notdef, PdfUa1, "PDFUA1-NOTDEF-GLYPH-001", true},
        {"symbolic notdef, PDF/UA-1 presence", notdef, PdfUa1, "PDFUA1-FONT-GLYPH-PRESENCE-001", false},
        {"symbolic unanswered, PDF/A-1b", unanswered, PdfA1b, "PDFA1B-TRUETYPE-GLYPH-PRESENCE-001", true},
        {"symbolic unanswered, PDF/A-2b", unanswered, PdfA2b, "PDFA2B-TRUETYPE-GLYPH-PRESENCE-001", true},
        {"symbolic unanswered, PDF/A-2b notdef", unanswered, PdfA2b, "PDFA2B-NOTDEF-GLYPH-001", false},
        {"symbolic unanswered, PDF/UA-1", unanswered, PdfUa1, "PDFUA1-FONT-GLYPH-PRESENCE-001", true},
        {"short hmtx, PDF/A-1b", short_hmtx, PdfA1b, "PDFA1B-TRUETYPE-GLYPH-WIDTH-001", false},
        {"short hmtx, PDF/A-2b", short_hmtx, PdfA2b, "PDFA2B-TRUETYPE-GLYPH-WIDTH-001", false},
        {"short hmtx, PDF/UA-1", short_hmtx, PdfUa1, "PDFUA1-FONT-GLYPH-WIDTH-001", false},
        {"whole hmtx, PDF/A-1b", wrong_width, PdfA1b, "PDFA1B-TRUETYPE-GLYPH-WIDTH-001", true},
    };
    // Each case passes the built file bytes, the profile and the rule id, together with whether
    // that rule must be reported.
    for (const EntryPathCase& c : cases)
        testing::expect_rule_on_both_paths(c.label, c.document.file(), c.profile, c.rule_id, c.reported);
}

}  // namespace
}  // namespace zezav_ivoridovid
