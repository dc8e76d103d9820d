/*
 * Builds font 5 dictionaries, mostly with no descriptor or program, and keeps only the findings of
 * five Unicode passes. These are ToUnicode presence and validity, its later-profile exemptions,
 * forbidden values, their PDF/UA-1 variant and private-use text. Each case compares those lines
 * with its expected list. The cases vary the encoding, Type 1 glyph names, CharSet, CID ordering
 * and ToUnicode content, and one case wraps the showing in /ActualText.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cpp/font_embedding/font_digest.hpp"
#include "tests/cpp/font_embedding/font_document.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::digest_lists;
using testing::FontDocument;
using Lines = std::vector<std::string>;

// Picking just these five lists keeps findings from other passes, such as the missing embedding of
// these bare fonts, out of the comparison.
Lines unicode_findings(const FontDocument& document) {
    const auto summary = document.inspect();
    EXPECT_TRUE(summary.ok());
    if (!summary.ok()) return {"error"};
    const FontEmbeddingSummary& s = summary.value();
    return digest_lists({{"unicode_mapping", &s.unicode_mapping},
                         {"unicode_mapping_exemptions", &s.unicode_mapping_exemptions},
                         {"unicode_value", &s.unicode_value},
                         {"unicode_value_pdfua1", &s.unicode_value_pdfua1},
                         {"unicode_private_use", &s.unicode_private_use}});
}

// Font 5 (not embedded) with the given entries, a ToUnicode stream 8 when `to_unicode` is given.
FontDocument font(const std::string& entries, const std::string& shown, const std::string& to_unicode = "") {
    FontDocument document;
    // An empty `to_unicode` means the font has no ToUnicode entry at all. The
    // forbidden_value_of_an_invisible_font case passes an empty `shown` and still expects the
    // PDF/UA-1 value finding.
    document.object(5, "<< /Type /Font " + entries + (to_unicode.empty() ? "" : " /ToUnicode 8 0 R") + " >>");
    if (!to_unicode.empty()) document.stream(8, "", to_unicode);
    document.use(5, shown);
    return document;
}

// There is no /Encoding here, and /Widths covers codes 65 and 66. Cases add an encoding or a
// ToUnicode map on top.
const std::string tt = "/Subtype /TrueType /BaseFont /F /FirstChar 65 /LastChar 66 /Widths [1 1] ";
const std::string type1 = "/Subtype /Type1 /BaseFont /Times-Roman ";
const std::string f = "font object 5 0 ";
const std::string missing_map = "unicode_mapping: " + f + "does not define a ToUnicode CMap for rendered text @5";

// The shown code is the two bytes 00 41. The cases show that a Japan1 ordering needs no ToUnicode
// map while Identity does. A map keyed by the two-byte code <0041> is enough, so a one-byte key
// would not match.
FontDocument type0(const std::string& ordering, const std::string& to_unicode = "") {
    FontDocument document = font("/Subtype /Type0 /BaseFont /C /Encoding /Identity-H /DescendantFonts [9 0 R]",
                                 std::string("\x00\x41", 2), to_unicode);
    document.object(9, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /C /CIDSystemInfo << /Registry (Adobe) "
                       "/Ordering (" + ordering + ") /Supplement 0 >> >>");
    return document;
}

struct UnicodeCase {
    const char* name;
    FontDocument document;
    Lines expected;
};

class UnicodePasses : public ::testing::TestWithParam<UnicodeCase> {};

TEST_P(UnicodePasses, Findings) { EXPECT_EQ(unicode_findings(GetParam().document), GetParam().expected); }

// A map with no value for B is reported, and so are a lone surrogate D800 and a bfchar missing its
// value. U+0000 raises both value findings, and E001 counts as private use unless it sits inside
// /ActualText.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnicodePasses,
    ::testing::Values(
        UnicodeCase{"win_ansi_needs_no_map", font(tt + "/Encoding /WinAnsiEncoding", "AB"), {}},
        UnicodeCase{"differences_need_a_map",
                    font(tt + "/Encoding << /BaseEncoding /WinAnsiEncoding /Differences [65 /A] >>", "AB"),
                    {missing_map}},
        UnicodeCase{"type1_glyph_list_names_exempt_later_profiles",
                    font(type1 + "/Encoding << /Differences [65 /afii10017] >>", "A"),
                    {missing_map, "unicode_mapping_exemptions: " + f +
                                      "does not define a ToUnicode CMap for rendered text @5"}},
        UnicodeCase{"type1_private_names_are_not_exempt",
                    font(type1 + "/Encoding << /Differences [65 /g1] >>", "A"), {missing_map}},
        UnicodeCase{"type1_symbol_names_need_no_map",
                    font(type1 + "/Encoding << /Differences [65 /alpha /beta] >>", "AB"), {}},
        UnicodeCase{"type1_latin_charset_needs_no_map",
                    font(type1 + "/Encoding << /Differences [65 /Euro] >> /FontDescriptor 6 0 R", "A")
                        .object(6, "<< /Type /FontDescriptor /FontName /F /CharSet (/Euro/Scaron) >>"),
                    {}},
        UnicodeCase{"type1_charset_outside_the_latin_set",
                    font(type1 + "/Encoding << /Differences [65 /g1] >> /FontDescriptor 6 0 R", "A")
                        .object(6, "<< /Type /FontDescriptor /FontName /F /CharSet (/Euro/g1) >>"),
                    {missing_map}},
        UnicodeCase{"japan1_needs_no_map", type0("Japan1"), {}},
        UnicodeCase{"identity_collection_needs_a_map", type0("Identity"), {missing_map}},
        UnicodeCase{"identity_codes_are_two_bytes",
                    type0("Identity", "1 beginbfchar <0041> <0041> endbfchar"), {}},
        UnicodeCase{"rendered_code_missing",
                    font(tt, "AB", "1 beginbfchar <41> <0041> endbfchar"),
                    {"unicode_mapping: " + f +
                     "has rendered character codes missing from or invalid in its ToUnicode CMap @5"}},
        UnicodeCase{"unpaired_surrogate_is_invalid",
                    font(tt, "A", "1 beginbfchar <41> <D800> endbfchar"),
                    {"unicode_mapping: " + f +
                     "has rendered character codes missing from or invalid in its ToUnicode CMap @5"}},
        UnicodeCase{"malformed_map",
                    font(tt, "A", "1 beginbfchar <41> endbfchar"),
                    {"unicode_mapping: " + f + "has a malformed ToUnicode CMap @5"}},
        UnicodeCase{"forbidden_value",
                    font(tt, "A", "2 beginbfchar <41> <0041> <42> <0000> endbfchar"),
                    {"unicode_value: " + f + "has a ToUnicode CMap value of U+0000, U+FEFF, or U+FFFE @5",
                     "unicode_value_pdfua1: " + f + "has a ToUnicode CMap value of U+0000, U+FEFF, or U+FFFE @5"}},
        UnicodeCase{"forbidden_value_of_an_invisible_font_for_pdfua1_only",
                    font(tt, "", "1 beginbfchar <41> <FFFE> endbfchar"),
                    {"unicode_value_pdfua1: " + f + "has a ToUnicode CMap value of U+0000, U+FEFF, or U+FFFE @5"}},
        UnicodeCase{"private_use_without_actual_text",
                    font(tt, "A", "1 beginbfchar <41> <E001> endbfchar"),
                    {"unicode_private_use: " + f +
                     "maps rendered text to the Unicode Private Use Area without enclosing /ActualText @5"}},
        UnicodeCase{"private_use_inside_actual_text",
                    [] {
                        // This case is built by hand because font() always calls use, and here the
                        // text has to be shown through use_in_actual_text instead.
                        FontDocument document;
                        document.object(5, "<< /Type /Font " + tt + " /ToUnicode 8 0 R >>")
                            .stream(8, "", "1 beginbfchar <41> <E001> endbfchar")
                            .use_in_actual_text(5, "A");
                        return document;
                    }(),
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zezav_ivoridovid
