/*
 * Drives the font inspection end to end through FontDocument. Each test builds a small PDF whose
 * object 5 is a font, records uses of it, runs inspect and compares digest's "list: message @n"
 * lines with the expected ones. FontDictionaries cases vary only the font dictionary. FontPrograms
 * cases attach a TrueType font whose descriptor, object 6, points at program streams 7 and 8. The
 * remaining tests cover how several uses of one font combine, the decoded-size limit turning into
 * an error result, and a very long /Widths array. Since digest reads only the dictionary-level
 * lists, findings of the program and text-mapping passes never show up in these comparisons.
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

// Inspects a document whose only font is object 5, used once with the default bytes and render
// mode. EXPECT is used instead of ASSERT because gtest's ASSERT macros only compile in functions
// returning void. On an error result the lone "error" line makes the caller's comparison fail with
// a readable diff.
Lines inspect_font(const std::string& body) {
    const auto summary = FontDocument().object(5, body).use(5).inspect();
    EXPECT_TRUE(summary.ok());
    return summary.ok() ? digest(summary.value()) : Lines{"error"};
}

// Expected for every font that has no usable embedded program. The "font object 5 0" label comes
// from FontDocument's font entry, and the trailing @5 from the failure's object number.
const std::string not_embedded = "not_embedded: font object 5 0 @5";

// One font dictionary body and the digest lines it must produce; `name` also names the generated
// test instance.
struct DictionaryCase {
    const char* name;
    std::string font;
    Lines findings;
};

class FontDictionaries : public ::testing::TestWithParam<DictionaryCase> {};

TEST_P(FontDictionaries, Findings) { EXPECT_EQ(inspect_font(GetParam().font), GetParam().findings); }

// Standard /Helvetica skips the /FirstChar, /LastChar and /Widths checks that /Helvetica-Narrow
// fails. A /Type3 font reports nothing, not even not_embedded, and an unknown /Subtype or a
// non-dictionary body gets no findings. In widths_one_too_many the expected count is 66 - 65 + 1 =
// 2 against 3 entries. In char_count_overflows, LastChar - FirstChar + 1 is beyond the int64
// range, and only the widths finding is expected. /ABCDEF+Sans carries a subset tag, so without a
// descriptor /CharSet it adds type1_subset_without_charset. The lambda names each instance by its
// case name, which gtest requires to hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontDictionaries,
    ::testing::Values(
        DictionaryCase{"standard14", "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>", {not_embedded}},
        DictionaryCase{"not_standard14",
                       "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Narrow >>",
                       {not_embedded, "first_char: font object 5 0 has a missing or invalid /FirstChar @5",
                        "last_char: font object 5 0 has a missing or invalid /LastChar @5",
                        "widths: font object 5 0 has a missing /Widths array or a size different from /LastChar - "
                        "/FirstChar + 1 @5"}},
        DictionaryCase{"widths_one_too_many",
                       "<< /Type /Font /Subtype /TrueType /BaseFont /F /FirstChar 65 /LastChar 66 /Widths [1 2 3] >>",
                       {not_embedded,
                        "widths: font object 5 0 has a missing /Widths array or a size different from "
                        "/LastChar - /FirstChar + 1 @5"}},
        DictionaryCase{"char_count_overflows",
                       "<< /Type /Font /Subtype /TrueType /BaseFont /F /FirstChar -9223372036854775807 "
                       "/LastChar 9223372036854775807 /Widths [] >>",
                       {not_embedded,
                        "widths: font object 5 0 has a missing /Widths array or a size different from "
                        "/LastChar - /FirstChar + 1 @5"}},
        DictionaryCase{
            "type3_needs_no_basefont", "<< /Type /Font /Subtype /Type3 /FirstChar 65 /LastChar 65 /Widths [1] >>", {}},
        DictionaryCase{"missing_type_and_basefont",
                       "<< /Subtype /Type1 /FirstChar 65 /LastChar 65 /Widths [1] >>",
                       {not_embedded, "type: font object 5 0 has a missing or invalid /Type instead of /Font @5",
                        "base_font: font object 5 0 has a missing or invalid /BaseFont @5"}},
        DictionaryCase{"unknown_subtype_is_ignored", "<< /Type /Font /Subtype /OpenType >>", {}},
        DictionaryCase{"not_a_dictionary_is_ignored", "[1 2]", {}},
        DictionaryCase{
            "type1_subset_without_charset",
            "<< /Type /Font /Subtype /Type1 /BaseFont /ABCDEF+Sans /FirstChar 65 /LastChar 65 /Widths [1] >>",
            {not_embedded,
             "type1_subset_without_charset: font object 5 0 is a Type1 subset without a "
             "descriptor /CharSet string @5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A TrueType font whose descriptor (object 6) has the program entries `entries`.
FontDocument described_font(const std::string& entries) {
    // FirstChar 65, LastChar 66 and two widths agree (66 - 65 + 1 = 2), so the dictionary checks
    // stay quiet and only the program entries decide the findings.
    FontDocument document;
    document
        .object(5,
                "<< /Type /Font /Subtype /TrueType /BaseFont /F /FirstChar 65 /LastChar 66 /Widths [1 2] "
                "/FontDescriptor 6 0 R >>")
        .object(6, "<< /Type /FontDescriptor /FontName /F " + entries + " >>")
        .use(5);
    return document;
}

// A descriptor's program entries, the streams they may point at, and the digest expected for them.
struct ProgramCase {
    const char* name;
    std::string entries;  // of the descriptor; programs are objects 7 and 8
    // Extra entries for stream 7's dictionary, such as /Subtype or /Filter; FontDocument appends
    // /Length itself.
    std::string program7_dictionary;
    std::string program7;
    // Stream 8 is written in every case but is only reached where `entries` names 8 0 R.
    std::string program8;
    Lines findings;
};

class FontPrograms : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(FontPrograms, Embedding) {
    const ProgramCase& c = GetParam();
    FontDocument document = described_font(c.entries);
    document.stream(7, c.program7_dictionary, c.program7).stream(8, "", c.program8);
    const auto summary = document.inspect();
    // A damaged or undecodable program must show up as not_embedded rather than as an error
    // result, so every case needs an ok summary.
    ASSERT_TRUE(summary.ok());
    EXPECT_EQ(digest(summary.value()), c.findings);
}

// Read once during static initialisation; if a fixture file can't be opened, the program is simply
// empty.
const std::string truetype = testing::font_fixture("dejavu-sans-ab.ttf");
const std::string cff = testing::font_fixture("stix-general-ab.cff");
const std::string opentype = testing::font_fixture("stix-general-ab.otf");

// With a usable program a case has no not_embedded line. /FontFile3 depends on the stream's
// /Subtype: without one the CFF data counts as not embedded. /OpenType counts as embedded but is
// reported in the PDF/A-1 subtype list only. /Type42 is both not embedded and reported in both
// subtype lists. A text Type1 program needs "currentfile eexec" and one of the accepted headers.
// An undecodable /FlateDecode stream counts as not embedded instead of ending the run.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontPrograms,
    ::testing::Values(
        ProgramCase{"truetype", "/FontFile2 7 0 R", "", truetype, "", {}},
        ProgramCase{"truncated_truetype", "/FontFile2 7 0 R", "", truetype.substr(0, 100), "", {not_embedded}},
        ProgramCase{"garbage_truetype", "/FontFile2 7 0 R", "", "not a font at all", "", {not_embedded}},
        ProgramCase{"bare_cff", "/FontFile3 7 0 R", "/Subtype /Type1C", cff, "", {}},
        ProgramCase{"cff_without_subtype", "/FontFile3 7 0 R", "", cff, "", {not_embedded}},
        ProgramCase{"opentype",
                    "/FontFile3 7 0 R",
                    "/Subtype /OpenType",
                    opentype,
                    "",
                    {"file_subtype_pdfa1: font object 5 0 uses unsupported embedded font subtype /OpenType @5"}},
        ProgramCase{
            "unknown_program_subtype",
            "/FontFile3 7 0 R",
            "/Subtype /Type42",
            cff,
            "",
            {not_embedded, "file_subtype_pdfa1: font object 5 0 uses unsupported embedded font subtype /Type42 @5",
             "file_subtype: font object 5 0 uses unsupported embedded font subtype /Type42 @5"}},
        ProgramCase{
            "segmented_type1", "/FontFile 7 0 R", "", std::string("\x80\x01\x02\x00\x00\x00%!\x80\x02", 10), "", {}},
        ProgramCase{"type1_without_eexec", "/FontFile 7 0 R", "", "%!PS-AdobeFont-1.0: F 001", "", {not_embedded}},
        ProgramCase{"type1_text", "/FontFile 7 0 R", "", "%!PS-AdobeFont-1.0: F\ncurrentfile eexec\n00", "", {}},
        // The header fontforge, t1utils and the CM-Super fonts write.
        ProgramCase{"type1_fonttype1_header", "/FontFile 7 0 R", "", "%!FontType1-1.0: F\ncurrentfile eexec\n00", "",
                    {}},
        ProgramCase{"type1_other_header", "/FontFile 7 0 R", "", "%!Font-1.0: F\ncurrentfile eexec\n00", "",
                    {not_embedded}},
        // An unusable /FontFile does not hide a usable /FontFile2.
        ProgramCase{"invalid_fontfile_then_valid_fontfile2", "/FontFile 7 0 R /FontFile2 8 0 R", "", "x", truetype, {}},
        ProgramCase{
            "undecodable_program", "/FontFile2 7 0 R", "/Filter /FlateDecode", "not deflate", "", {not_embedded}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FontRendering, AFontIsRenderedWhenAnyUseRendersIt) {
    const std::string font = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    // The first use has render mode 3, so FontDocument adds nothing to shown_bytes and no finding
    // is expected. In the second document the mode-0 use adds "AB", and the missing program is
    // then reported, even though the font entry keeps the first use's mode 3.
    const auto invisible = FontDocument().object(5, font).use(5, "AB", 3).inspect();
    ASSERT_TRUE(invisible.ok());
    EXPECT_EQ(digest(invisible.value()), Lines{});
    const auto later_visible = FontDocument().object(5, font).use(5, "AB", 3).use(5, "AB", 0).inspect();
    ASSERT_TRUE(later_visible.ok());
    EXPECT_EQ(digest(later_visible.value()), Lines{not_embedded});
}

TEST(FontRendering, UsesOfOneFontAreCheckedOnce) {
    // Both uses land in one font entry, so each finding appears once. The lack of /Type gives its
    // finding, while /Helvetica spares the font the /FirstChar, /LastChar and /Widths checks.
    const auto summary = FontDocument().object(5, "<< /Subtype /Type1 /BaseFont /Helvetica >>").use(5).use(5).inspect();
    ASSERT_TRUE(summary.ok());
    EXPECT_EQ(digest(summary.value()),
              (Lines{not_embedded, "type: font object 5 0 has a missing or invalid /Type instead of /Font @5"}));
}

TEST(FontPrograms, AProgramBeyondTheDecodedSizeLimitEndsTheRun) {
    FontDocument document = described_font("/FontFile2 7 0 R");
    document.stream(7, "", truetype);
    // Only max_decoded_stream_size is lowered. The fixture program is longer than 64 bytes, so
    // inspect returns an error instead of a summary with findings.
    SafetyLimits limits;
    limits.max_decoded_stream_size = 64;
    const auto summary = document.limits(limits).inspect();
    ASSERT_FALSE(summary.ok());
    EXPECT_EQ(summary.error().display(), "embedded font program exceeds the decoded-size limit of 64 bytes");
}

// The array holds 999999 - 0 + 1 = 1,000,000 entries, matching the character range, so no widths
// finding is expected. The absent descriptor still gives not_embedded.
TEST(FontDictionaries, AMillionWidthsAreCountedNotRead) {
    std::string widths = "[";
    for (int i = 0; i < 1'000'000; ++i) widths += "1 ";
    widths += "]";
    EXPECT_EQ(inspect_font("<< /Type /Font /Subtype /TrueType /BaseFont /F /FirstChar 0 /LastChar 999999 /Widths " +
                           widths + " >>"),
              Lines{not_embedded});
}

}  // namespace
}  // namespace zezav_ivoridovid
