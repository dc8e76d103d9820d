/*
 * Builds Type 0 fonts with FontDocument, inspects them and compares the digested findings, each
 * written as "rule: message @object". A Type0 value writes the font, its CIDFont, descriptor and
 * TrueType program, then draws text with the font. A case can add object 20 as a CMap or CIDSet
 * stream. The cases cover predefined and embedded CMaps, CIDSystemInfo agreement, CIDToGIDMap,
 * CIDSet coverage and descendant cycles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cpp/font_embedding/font_digest.hpp"
#include "tests/cpp/font_embedding/font_document.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::digest;
using testing::FontDocument;
using Lines = std::vector<std::string>;

// The TrueType program bytes used as object 14 in every font here.
const std::string truetype = testing::font_fixture("dejavu-sans-ab.ttf");

// A Type 0 font (5) over the CIDFont 12 with descriptor 13 and its program 14; `encoding` is the
// /Encoding value, `cid_font` and `descriptor` extra entries. Object 20 is free for a CMap stream.
struct Type0 {
    // Any /Encoding value written as is, such as a CMap name, a reference to object 20 or a
    // number.
    std::string encoding = "/Identity-H";
    std::string cid_font = "/CIDToGIDMap /Identity";
    std::string descriptor{};
    std::string base_font = "/F";
    // Two bytes form one code, CID 1 under Identity-H.
    std::string shown = "\x00\x01";

    // Object 5 is the font that gets used, and use draws the shown bytes with it.
    FontDocument document() const {
        FontDocument d;
        d.object(5,
                 "<< /Type /Font /Subtype /Type0 /BaseFont /F /Encoding " + encoding + " /DescendantFonts [12 0 R] >>")
            .object(12, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + base_font +
                            " /CIDSystemInfo << /Registry (Adobe) /Ordering (Japan1) /Supplement 6 >> "
                            "/FontDescriptor 13 0 R " +
                            cid_font + " >>")
            .object(13, "<< /Type /FontDescriptor /FontName /F /FontFile2 14 0 R " + descriptor + " >>")
            .stream(14, "", truetype)
            .use(5, shown);
        return d;
    }
};

// A failed inspection is flagged and also turned into an "error:" line, so the comparison shows
// its message too.
Lines inspect(const FontDocument& document) {
    const auto summary = document.inspect();
    EXPECT_TRUE(summary.ok());
    return summary.ok() ? digest(summary.value()) : Lines{"error: " + summary.error().display()};
}

// A CMap program with the given CIDSystemInfo supplement and extra text.
std::string cmap_program(const std::string& body, int supplement = 6) {
    return "/CIDInit /ProcSet findresource begin 12 dict begin begincmap /CIDSystemInfo << /Registry (Adobe) "
           "/Ordering (Japan1) /Supplement " +
           std::to_string(supplement) + " >> def /CMapName /Custom def\n" + body + "\nendcmap end end";
}

// The stream dictionary for object 20 with the same Registry and Ordering as the CIDFont. The
// default supplement 6 matches the CIDFont's.
std::string cmap_dictionary(const std::string& extra = "", int supplement = 6) {
    return "/Type /CMap /CMapName /Custom /CIDSystemInfo << /Registry (Adobe) /Ordering (Japan1) /Supplement " +
           std::to_string(supplement) + " >> " + extra;
}

// One two-byte range covering every code from 0000 to FFFF.
const std::string codespace = "1 begincodespacerange <0000> <FFFF> endcodespacerange\n";
// The prefix of every message about font 5.
const std::string label = "font object 5 0 ";

TEST(CompositeFonts, IdentityEncodingOverAnEmbeddedCidFontIsClean) { EXPECT_EQ(inspect(Type0{}.document()), Lines{}); }

// The cid_font text adds a second /FontDescriptor pointing at 15, which has no font program. That
// entry is the one used, so object 12 is reported as not embedded.
TEST(CompositeFonts, ADescendantWithoutProgramIsNamedByItsObject) {
    Type0 font;
    font.cid_font = "/CIDToGIDMap /Identity /FontDescriptor 15 0 R";
    FontDocument document = font.document();
    document.object(15, "<< /Type /FontDescriptor /FontName /F >>");
    EXPECT_EQ(inspect(document), (Lines{"not_embedded: descendant font object 12 0 @12"}));
}

struct CompositeCase {
    const char* name;
    Type0 font;
    std::string cmap_dictionary;  // object 20 when not empty
    std::string cmap_program;
    Lines findings;
};

class CompositeFonts : public ::testing::TestWithParam<CompositeCase> {};

// Object 20 is written only when the case gives a dictionary.
TEST_P(CompositeFonts, Findings) {
    const CompositeCase& c = GetParam();
    FontDocument document = c.font.document();
    if (!c.cmap_dictionary.empty()) document.stream(20, c.cmap_dictionary, c.cmap_program);
    EXPECT_EQ(inspect(document), c.findings);
}

// A supplement mismatch alone brings only cid_system_info. A different ordering also brings the
// PDF/A-1 variant, and a non-name, non-stream encoding counts as an unembedded CMap. An embedded
// CMap named Identity-H passes whatever its program says. In the beyond-16-bits case, <0000> to
// <FFFF> from CID 1 reaches CID 65536, which is reported on both font 5 and stream 20. For the
// CIDSet, 0x90 sets the bits of CID 0 and CID 3, so shown codes 0 and 3 both pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompositeFonts,
    ::testing::Values(
        CompositeCase{"predefined_cmap", Type0{"/UniJIS-UTF16-H"}, "", "", {}},
        CompositeCase{"predefined_cmap_outside_table_118",
                      Type0{"/UniJIS-UTF32-H"},
                      "",
                      "",
                      {"cmap_embedding: " + label + "uses a non-Identity CMap that is not embedded @5"}},
        CompositeCase{
            "predefined_cmap_of_an_older_supplement",
            Type0{"/H"},
            "",
            "",
            {"cid_system_info: " + label +
             "has incompatible CIDSystemInfo Registry, Ordering, or Supplement values in its CIDFont and CMap @5"}},
        CompositeCase{
            "predefined_cmap_of_another_collection",
            Type0{"/UniGB-UCS2-H"},
            "",
            "",
            {"cid_system_info_pdfa1: " + label +
                 "has incompatible CIDSystemInfo Registry or Ordering values in its CIDFont and CMap @5",
             "cid_system_info: " + label +
                 "has incompatible CIDSystemInfo Registry, Ordering, or Supplement values in its CIDFont and CMap @5"}},
        CompositeCase{"encoding_neither_name_nor_stream",
                      Type0{"7"},
                      "",
                      "",
                      {"cmap_embedding: " + label + "uses a non-Identity CMap that is not embedded @5"}},
        CompositeCase{"embedded_cmap", Type0{"20 0 R"}, cmap_dictionary(), cmap_program(codespace), {}},
        CompositeCase{"embedded_identity_cmap", Type0{"20 0 R"}, "/CMapName /Identity-H", "anything", {}},
        CompositeCase{"embedded_cmap_wmode",
                      Type0{"20 0 R"},
                      cmap_dictionary(),
                      cmap_program("/WMode 1 def"),
                      {"cmap_wmode: " + label + "has embedded CMap WMode 1 but dictionary /WMode 0 @5"}},
        CompositeCase{
            "embedded_cmap_of_an_older_supplement",
            Type0{"20 0 R"},
            cmap_dictionary("", 5),
            cmap_program(codespace, 5),
            {"cid_system_info: " + label +
             "has incompatible CIDSystemInfo Registry, Ordering, or Supplement values in its CIDFont and CMap @5"}},
        CompositeCase{"embedded_cmap_using_table_118",
                      Type0{"20 0 R"},
                      cmap_dictionary(),
                      cmap_program("/UniJIS-UCS2-H usecmap"),
                      {}},
        CompositeCase{"embedded_cmap_using_another",
                      Type0{"20 0 R"},
                      cmap_dictionary("/UseCMap /UniJIS-UTF32-H"),
                      cmap_program("/UniJIS-UTF32-H usecmap"),
                      {"cmap_reference: " + label +
                       "references a CMap outside the ISO 32000-1:2008 Table 118 predefined CMap set @5"}},
        CompositeCase{"embedded_cmap_beyond_16_bits",
                      Type0{"20 0 R"},
                      cmap_dictionary(),
                      cmap_program(codespace + "1 begincidrange <0000> <FFFF> 1 endcidrange"),
                      {"cmap_cid_range: " + label + "uses an embedded CMap with a CID greater than 65,535 @5",
                       "cmap_max_cid: embedded CMap stream 20 0 contains a CID greater than 65,535 @20"}},
        CompositeCase{
            "cid_to_gid_map_missing",
            Type0{"/Identity-H", ""},
            "",
            "",
            {"cid_to_gid_map_pdfa1: " + label + "has a used Type 2 CIDFont descendant without a valid /CIDToGIDMap @5",
             "cid_to_gid_map: " + label + "has a used Type 2 CIDFont descendant without a valid /CIDToGIDMap @5"}},
        CompositeCase{
            "subset_without_cidset",
            Type0{"/Identity-H", "/CIDToGIDMap /Identity", "", "/ABCDEF+F"},
            "",
            "",
            {"cid_subset_without_cidset: " + label + "has a CIDFont subset without a descriptor /CIDSet stream @5"}},
        // A CIDSet of the one byte 0x80 holds CID 0 only.
        CompositeCase{
            "rendered_cid_outside_cidset",
            Type0{"/Identity-H", "/CIDToGIDMap /Identity", "/CIDSet 20 0 R", "/ABCDEF+F", std::string("\0\3", 2)},
            "/Dummy 0",
            "\x80",
            {"cid_subset_rendered_cidset: " + label + "has a rendered CID absent from its descriptor /CIDSet @5"}},
        CompositeCase{
            "rendered_cids_in_cidset",
            Type0{"/Identity-H", "/CIDToGIDMap /Identity", "/CIDSet 20 0 R", "/ABCDEF+F", std::string("\0\0\0\3", 4)},
            "/Dummy 0",
            "\x90",
            {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The descendant has no /CIDToGIDMap, and the third argument of use is 3. Only the general finding
// is reported, not the PDF/A-1 variant.
TEST(CompositeFonts, TheCidToGidMapPdfA1VariantWantsRenderedText) {
    FontDocument invisible;
    invisible
        .object(5, "<< /Type /Font /Subtype /Type0 /BaseFont /F /Encoding /Identity-H /DescendantFonts [12 0 R] >>")
        .object(12, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /F /FontDescriptor 13 0 R >>")
        .object(13, "<< /Type /FontDescriptor /FontName /F /FontFile2 14 0 R >>")
        .stream(14, "", truetype)
        .use(5, "AB", 3);
    EXPECT_EQ(inspect(invisible), Lines{"cid_to_gid_map: " + label +
                                        "has a used Type 2 CIDFont descendant without a valid /CIDToGIDMap @5"});
}

// A Type 0 font whose descendant leads back to it, or to itself, ends without findings or an
// error.
TEST(CompositeFonts, ADescendantCycleEnds) {
    FontDocument document;
    document.object(5, "<< /Type /Font /Subtype /Type0 /BaseFont /F /Encoding /Identity-H /DescendantFonts [6 0 R] >>")
        .object(6, "<< /Type /Font /Subtype /Type0 /BaseFont /G /Encoding /Identity-H /DescendantFonts [5 0 R] >>")
        .use(5);
    EXPECT_EQ(inspect(document), Lines{});
    FontDocument self;
    self.object(5, "<< /Type /Font /Subtype /Type0 /BaseFont /F /Encoding /Identity-H /DescendantFonts [5 0 R] >>")
        .use(5);
    EXPECT_EQ(inspect(self), Lines{});
}

}  // namespace
}  // namespace zezav_ivoridovid
