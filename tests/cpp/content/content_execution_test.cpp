/*
 * Builds small documents with ContentDocument and checks its digest, a text record of what content
 * execution found, one line per finding with labels such as undefined:, colour:, font:, run:,
 * form: and error:. Snippets rows run one stream in a chosen context, with fragments that must and
 * must not appear. Further tests change resources, page trees or safety limits, or call
 * execute_content directly. HostileContent rows feed huge, deep or self-drawing content and expect
 * a finding or a run-ending error. PagesInRanges and Repeats run each document once in order and
 * again with workers over page ranges, and require identical digests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/cpp/content/content_fixture.hpp"
#include "zezav_ivoridovid/content/retained_findings.hpp"

namespace zezav_ivoridovid::testing {
namespace {

struct Snippet {
    const char* name;
    Context context;
    std::string content;
    std::vector<std::string> present;  // digest fragments that must occur
    std::vector<std::string> absent;   // and fragments that must not
};

void PrintTo(const Snippet& snippet, std::ostream* out) { *out << snippet.name; }

// Returns count copies of text back to back; a count of 0 gives the empty string.
std::string repeat(const std::string& text, std::size_t count) {
    std::string result;
    for (std::size_t i = 0; i < count; ++i) result += text;
    return result;
}

class Snippets : public ::testing::TestWithParam<Snippet> {};

TEST_P(Snippets, RecordWhatTheContentDoes) {
    const Snippet& snippet = GetParam();
    const std::string digest = ContentDocument(snippet.context, snippet.content).digest();
    // Every fragment is a plain substring search over the whole digest, and a failure prints the
    // digest so it can be read.
    for (const std::string& fragment : snippet.present) EXPECT_NE(digest.find(fragment), std::string::npos) << fragment << "\n" << digest;
    for (const std::string& fragment : snippet.absent) EXPECT_EQ(digest.find(fragment), std::string::npos) << fragment << "\n" << digest;
}

// Shared so that the untagged rows match the full wording and not just a prefix.
const std::string untagged_text = "contains text that is neither /Artifact nor tagged real content";

INSTANTIATE_TEST_SUITE_P(
    Content, Snippets,
    ::testing::Values(
        // Graphics-state nesting: the 29th q is reported, and every one after it.
        Snippet{"nesting28", Context::Page, repeat("q ", 28), {}, {"nesting:"}},
        Snippet{"nesting29", Context::Page, repeat("q ", 29), {"nesting: page 1 reaches graphics-state nesting depth 29\n"}, {"depth 30"}},
        Snippet{"nesting30", Context::Page, repeat("q ", 30), {"depth 29\n", "depth 30\n"}, {}},
        Snippet{"nestingResetsInForm", Context::Form, repeat("q ", 28), {}, {"nesting:"}},
        Snippet{"qWithOperandsIgnored", Context::Page, repeat("1 q ", 40), {}, {"nesting:"}},
        // Operators.
        Snippet{"undefinedOperator", Context::Page, "0 0 m xyz", {"undefined: xyz @ page 1\n"}, {}},
        Snippet{"undefinedInForm", Context::Form, "xyz", {"undefined: xyz @ page 1/XObject /Fm0\n"}, {}},
        Snippet{"bxDoesNotSuppress", Context::Page, "BX xyz EX", {"undefined: xyz"}, {"undefined: BX"}},
        Snippet{"glyphMetricsDefined", Context::Glyph, "750 0 0 0 750 750 d1 0 0 m", {}, {"undefined:"}},
        Snippet{"glyphLocation", Context::Glyph, "xyz", {"undefined: xyz @ page 1/CharProc /a\n"}, {}},
        Snippet{"patternLocation", Context::Pattern, "xyz", {"undefined: xyz @ page 1/Pattern /P0\n"}, {}},
        Snippet{"appearanceLocation", Context::Appearance, "xyz",
                {"undefined: xyz @ page 1/annotation 0/appearance /N\n", "xobject: 21 0 appearance", "form: 21 uses 1"}, {}},
        Snippet{"renderingIntent", Context::Page, "/Foo ri /Perceptual ri", {"intent: Foo @ page 1\n"}, {"intent: Perceptual"}},
        // Inline images.
        Snippet{"inlineImage", Context::Page, "q BI /W 1 /H 1 /F /LZW /I true /CS /RGB /Intent /Bar ID x EI Q "
                                              "BI /W 1 /H 1 /F /LZW /I true ID y EI",
                {"lzw: page 1/inline image\n", "interpolate: page 1/inline image\n", "filter: page 1/inline image\n",
                 "colour: page 1/inline image = /RGB\n", "intent: Bar @ page 1/inline image\n"}, {}},
        Snippet{"unbalancedStillRecordsImages", Context::Page, "BI /F /LZW ID x EI (unterminated xyz",
                {"lzw: page 1/inline image"}, {"undefined:"}},
        // Colour and overprint.
        Snippet{"iccOverprint", Context::Page, "/CS0 cs /GSop gs 0 0 1 1 re f",
                {"overprint: page 1 paints ICCBased CMYK with overprint mode 1 and enabled overprinting\n",
                 "colour: page 1/cs = array", "extgstate: 12 0"}, {"initial-colour"}},
        Snippet{"deviceColourClearsIcc", Context::Page, "/CS0 cs 0 g /GSop gs 0 0 1 1 re f",
                {"colour: page 1/DeviceGray = /DeviceGray"}, {"overprint:"}},
        // A repeated cs or gs records nothing new but sets the state again.
        Snippet{"repeatedSpaceAndExtGState", Context::Page, "q /CS0 cs /GSop gs Q 0 g /CS0 cs /GSop gs 0 0 1 1 re f",
                {"overprint: page 1 paints ICCBased CMYK"}, {}},
        Snippet{"strokeNotFill", Context::Page, "/CS0 cs /GSop gs 0 0 1 1 re S", {"initial-colour"}, {"overprint:"}},
        Snippet{"initialColourText", Context::Page, "BT /F1 1 Tf (x) Tj ET", {"initial-colour"}, {}},
        Snippet{"shading", Context::Page, "/Sh0 sh", {"colour: page 1/Shading /Sh0 = /DeviceCMYK",
                                                      "untagged: page 1 contains shading"}, {}},
        Snippet{"shadingPattern", Context::Page, "/Pattern cs /P0 scn", {"colour: page 1/cs = /Pattern"}, {}},
        Snippet{"transparency", Context::Page, "/GSa gs", {"transparency: 1\n", "extgstate: 13 0"}, {}},
        // Fonts and text.
        Snippet{"fontUse", Context::Page, "BT /F1 1 Tf (ab) Tj [(c) -5 (d)] TJ ET",
                {"font: font object 10 0 key 10 0 render 0 shown (abcd)", "run: font object 10 0 (abcd) owner 3\n"}, {}},
        Snippet{"invisibleText", Context::Page, "BT /F1 1 Tf 3 Tr (ab) Tj ET",
                {"font: font object 10 0 key 10 0 render 3 shown ()", "run: font object 10 0 (ab)"}, {}},
        Snippet{"textWithoutFont", Context::Page, "BT (ab) Tj ET", {"nolang: page 1 text has no local, inherited, or catalog /Lang [5]"}, {"font:"}},
        Snippet{"textInForm", Context::Form, "BT /F1 1 Tf (ab) Tj ET", {"run: font object 10 0 (ab) owner 6\n", "form: 6 uses 1\n"}, {}},
        Snippet{"type3Glyph", Context::Glyph, "0 0 m 1 1 l S", {"font: font object 11 0", "untagged: page 1/CharProc /a contains path painting"}, {}},
        // Marked content and tagging.
        Snippet{"untaggedText", Context::Page, "BT /F1 1 Tf (x) Tj ET", {"untagged: page 1 " + untagged_text + " [5]"}, {}},
        Snippet{"taggedText", Context::Page, "/P << /MCID 0 /Lang (en) >> BDC BT /F1 1 Tf (x) Tj ET EMC",
                {"run: font object 10 0 (x) mcid 0 owner 3"}, {"untagged:", "nolang:"}},
        Snippet{"namedProperties", Context::Page, "/P /Pr0 BDC BT /F1 1 Tf (x) Tj ET EMC", {"mcid 5"}, {"untagged:"}},
        // Page numbers and running headers are artifacts: they need no language.
        Snippet{"artifactText", Context::Page, "/Artifact BMC BT /F1 1 Tf (x) Tj ET EMC", {}, {"untagged:", "nolang:"}},
        Snippet{"emcClosesTagging", Context::Page, "/Artifact BMC EMC BT /F1 1 Tf (x) Tj ET", {"untagged:"}, {}},
        Snippet{"extraEmcHarmless", Context::Page, "EMC EMC /Artifact BMC EMC EMC 0 0 m f", {"untagged: page 1 contains path"}, {}},
        Snippet{"artifactInTagged", Context::Page, "/P << /MCID 0 >> BDC /Artifact BMC EMC EMC",
                {"artifact-in-tagged: page 1 contains /Artifact marked content inside tagged content [5]"}, {}},
        Snippet{"taggedInArtifact", Context::Page, "/Artifact BMC /P << /MCID 0 >> BDC EMC EMC",
                {"tagged-in-artifact: page 1 contains tagged content inside /Artifact marked content"}, {}},
        Snippet{"spanWithoutLang", Context::Page, "/Span << /ActualText (x) /Alt (y) /E (z) >> BDC EMC",
                {"span-actual: page 1 Span marked content /ActualText has no local, inherited, or catalog /Lang",
                 "span-alt: page 1 Span marked content /Alt", "span-e: page 1 Span marked content /E"}, {}},
        Snippet{"spanWithOwnLang", Context::Page, "/Span << /ActualText (x) /Lang (en) >> BDC EMC", {}, {"span-"}},
        Snippet{"spanInsideLang", Context::Page, "/P << /Lang (en) >> BDC /Span << /ActualText (x) >> BDC EMC EMC", {}, {"span-"}},
        Snippet{"propertyLang", Context::Page, "/P << /Lang (de-1996) >> BDC EMC /P << /Lang () >> DP",
                {"lang1: page 1 marked-content property list /Lang is not an RFC 1766 language identifier",
                 "langua: page 1 marked-content property list"}, {"lang2:"}},
        Snippet{"actualTextRun", Context::Page, "/Span << /ActualText (x) /Lang (en) >> BDC BT /F1 1 Tf (x) Tj ET EMC", {"actual\n"}, {}},
        Snippet{"glyphInsideTaggedContent", Context::Page,
                "/P << /MCID 0 /Lang (en) >> BDC BT /T3 1 Tf (a) Tj ET EMC", {"font: font object 11 0"}, {"untagged:"}},
        Snippet{"imageUntagged", Context::Page, "/Im0 Do",
                {"untagged: page 1/XObject /Im0 contains image XObject", "xobject: 15 0 content", "colour: page 1/XObject /Im0 = /DeviceRGB"}, {}},
        Snippet{"appearanceNotTagged", Context::Appearance, "BT /F1 1 Tf (x) Tj ET 0 0 m f", {"run: font object 10 0 (x) owner 21"}, {"untagged:", "nolang:"}},
        Snippet{"formMcid", Context::Form, "/P << /MCID 1 >> BDC EMC", {"form: 6 uses 1 mcid"}, {}},
        // Operand and string limits.
        Snippet{"integerRange", Context::Page, "2147483648 0 Td 2147483647 0 Td",
                {"integer: page 1/Td contains integer value 2147483648 outside the PDF/A range [5]"}, {"2147483647 outside"}},
        Snippet{"realRange", Context::Page, "[32767.5 32767.0] 0 d", {"real: page 1/d contains real value 32767.5 outside the PDF/A-1 range"}, {"32767 outside"}},
        // Reals near the PDF/A-2/3 limits are judged as written, not as the 32-bit floats they round to.
        Snippet{"realBeyondPdfa2", Context::Page, "[340400000000000000000000000000000000000.0 -3.5] 0 d",
                {"real: page 1/d contains real value inf outside the PDF/A-1 range",
                 "real2: page 1/d contains real value 3.404e+38 outside the PDF/A-2/3 range"}, {"real-minimum:"}},
        Snippet{"realRoundsToInfinityWithinPdfa2", Context::Page, "[340290000000000000000000000000000000000.0] 0 d",
                {"real: page 1/d contains real value inf"}, {"real2:"}},
        Snippet{"realBelowMinimum", Context::Page, "[0.00000000000000000000000000000000000000001] 0 d",
                {"real-minimum: page 1/d contains real value 1e-41 closer to zero than the PDF/A-2/3 minimum [5]"},
                {"real:", "real2:"}},
        Snippet{"realRoundsToZeroBelowMinimum", Context::Page, "-0." + std::string(49, '0') + "1 0 Td",
                {"real-minimum: page 1/Td contains real value -1e-50 closer"}, {}},
        Snippet{"realsAtAndInsideTheLimits", Context::Page,
                "[0.0 -0.000 0.00000000000000000000000000000000000001175 340300000000000000000000000000000000000.0] 0 d",
                {}, {"real2:", "real-minimum:"}},
        Snippet{"operandsWithoutOperator", Context::Page, "2147483648", {}, {"integer:"}},
        Snippet{"literalString", Context::Page, "(" + std::string(65535, 'a') + ") Tj",
                {"string2: page 1 contains a literal string longer than 32767 bytes", "string2: page 1/Tj contains a string of 65535 bytes"},
                {"string1:"}},
        Snippet{"hexStrings", Context::Page, "<4> Tj <4G> Tj", {"hex-odd", "hex-invalid"}, {}},
        Snippet{"hexNul", Context::Page, std::string("<41\0> Tj", 8), {"hex-invalid"}, {}}),
    [](const ::testing::TestParamInfo<Snippet>& info) { return info.param.name; });

// Fonts and graphics states written inline in the resources have no object number. Each one is
// named and keyed separately by its resource path, such as page 1/Font /A.
TEST(ContentExecution, DirectFontsAndExtGStatesHaveTheirOwnKeys) {
    ContentDocument document(Context::Page, "BT /A 1 Tf (a) Tj /B 1 Tf (b) Tj ET /GA gs /GB gs");
    document.object(4, "<< /Font << /A << /Subtype /Type1 /BaseFont /A >> /B << /Subtype /Type1 /BaseFont /B >> >>"
                       " /ExtGState << /GA << /CA 1 >> /GB << /ca 1 >> >> >>");
    const std::string digest = document.digest();
    EXPECT_NE(digest.find("font: direct font /A in page 1 key page 1/Font /A render 0 shown (a)"), std::string::npos) << digest;
    EXPECT_NE(digest.find("font: direct font /B in page 1 key page 1/Font /B render 0 shown (b)"), std::string::npos) << digest;
    EXPECT_NE(digest.find("extgstate: page 1/ExtGState /GA\nextgstate: page 1/ExtGState /GB\n"), std::string::npos) << digest;
}

TEST(ContentExecution, ContentsArrayIsOneStream) {
    ContentDocument document(Context::Page, "");
    // The page's /Contents array runs as one stream. Stream 5 ends with the operands 1 0 0 and
    // stream 7 starts with rg, giving 1 0 0 rg. The 28 q of stream 5 and the one q of stream 7
    // reach depth 29. The BDC opened in 5 closes in 7, so the text is tagged. rg sets a colour
    // before the text, so there is no initial-colour line.
    document.object(3, "<< /Type /Page /Parent 2 0 R /Resources 4 0 R /Contents [5 0 R 7 0 R] >>")
        .stream(5, "", repeat("q ", 28) + "/P << /MCID 0 >> BDC 1 0 0")
        .stream(7, "", "rg q BT /F1 1 Tf (x) Tj ET EMC");
    const std::string digest = document.digest();
    EXPECT_NE(digest.find("nesting: page 1 reaches graphics-state nesting depth 29"), std::string::npos) << digest;
    EXPECT_NE(digest.find("colour: page 1/DeviceRGB"), std::string::npos) << digest;
    EXPECT_EQ(digest.find("untagged:"), std::string::npos) << digest;
    EXPECT_EQ(digest.find("initial-colour"), std::string::npos) << digest;
}

TEST(ContentExecution, InheritedPageResources) {
    ContentDocument document(Context::Page, "BT /F1 1 Tf (x) Tj ET");
    // Resources sit only on the Pages node, so page 3 inherits them, and the digest names the
    // resource it used from there, F1.
    document.object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 /Resources 4 0 R >>")
        .object(3, "<< /Type /Page /Parent 2 0 R /Contents 5 0 R >>");
    EXPECT_NE(document.digest().find("inherited: page 1 refers to resources inherited from its page: F1 [5]\n"),
              std::string::npos);
}

TEST(ContentExecution, FormWithoutResourcesInheritsFromPage) {
    ContentDocument document(Context::Form, "BT /F1 1 Tf (x) Tj ET /GSa gs");
    document.stream(6, "/Type /XObject /Subtype /Form /BBox [0 0 1 1]", "BT /F1 1 Tf (x) Tj ET /GSa gs");
    const std::string digest = document.digest();
    // The form has no /Resources, so F1 and GSa come from the page and are reported at the form's
    // location. The page has resources of its own, so it gets no inherited line.
    EXPECT_NE(digest.find("inherited: page 1/XObject /Fm0 refers to resources inherited from its page: F1, GSa [6]\n"),
              std::string::npos) << digest;
    EXPECT_EQ(digest.find("inherited: page 1 "), std::string::npos) << digest;
}

TEST(ContentExecution, DefaultSpaceOfThePageIsNoInheritedResource) {
    ContentDocument document(Context::Form, "0 0 1 rg 0 0 1 1 re f");
    document.stream(6, "/Type /XObject /Subtype /Form /BBox [0 0 1 1]", "0 0 1 rg 0 0 1 1 re f")
        .object(4, "<< /XObject << /Fm0 6 0 R >> /ColorSpace << /DefaultRGB [/ICCBased 14 0 R] >> >>");
    const std::string digest = document.digest();
    // The form paints DeviceRGB with no resources of its own, and the page's DefaultRGB array
    // stands in. Taking a Default space from the page is not counted as an inherited resource.
    EXPECT_NE(digest.find("colour: page 1/XObject /Fm0/DefaultRGB = array"), std::string::npos) << digest;
    EXPECT_EQ(digest.find("inherited:"), std::string::npos) << digest;
}

// Default colour spaces are those of the executing stream's resources; only a stream without
// resources paints with its caller's.
struct DefaultsRow {
    const char* name;
    Context context;
    std::string dictionary;  // of the form (6) or pattern (16) holding the content
    bool device;             // the device space stays, else the page's DefaultCMYK stands in
};

void PrintTo(const DefaultsRow& row, std::ostream* out) { *out << row.name; }

class DefaultSpaces : public ::testing::TestWithParam<DefaultsRow> {};

// The stream paints with k and draws an inline image in /CMYK. Both must stay device CMYK, or both
// must take the page's DefaultCMYK, and the fragments of the other outcome must be absent.
TEST_P(DefaultSpaces, ComeFromTheExecutingStream) {
    const DefaultsRow& row = GetParam();
    const std::string content = "0 0 0 1 k 0 0 1 1 re f BI /CS /CMYK /W 1 /H 1 /BPC 8 ID x EI";
    ContentDocument document(row.context, content);
    document.object(4, "<< /XObject << /Fm0 6 0 R >> /Pattern << /P0 16 0 R >>"
                       " /ColorSpace << /DefaultCMYK [/ICCBased 14 0 R] >> >>")
        .stream(row.context == Context::Form ? 6 : 16, row.dictionary, content);
    const std::string digest = document.digest();
    // The two lists of fragments swap roles according to row.device.
    const std::vector<std::string> device = {"/DeviceCMYK = /DeviceCMYK\n", "/inline image = /CMYK\n"};
    const std::vector<std::string> standing_in = {"/DefaultCMYK = array\n", "/inline image = array\n"};
    for (const std::string& fragment : row.device ? device : standing_in) {
        EXPECT_NE(digest.find(fragment), std::string::npos) << fragment << "\n" << digest;
    }
    for (const std::string& fragment : row.device ? standing_in : device) {
        EXPECT_EQ(digest.find(fragment), std::string::npos) << fragment << "\n" << digest;
    }
}

const std::string form_entries = "/Type /XObject /Subtype /Form /BBox [0 0 1 1]";
const std::string pattern_entries = "/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 1 1] /XStep 1 /YStep 1";

// formWithOwnDefaults points its /Resources at object 4 and so holds the DefaultCMYK itself.
// patternWithOwnResources holds only an empty /Font, so it keeps the device space.
INSTANTIATE_TEST_SUITE_P(
    Content, DefaultSpaces,
    ::testing::Values(
        DefaultsRow{"formWithOwnResources", Context::Form, form_entries + " /Resources << >>", true},
        DefaultsRow{"formWithOwnDefaults", Context::Form, form_entries + " /Resources 4 0 R", false},
        DefaultsRow{"formWithoutResources", Context::Form, form_entries, false},
        DefaultsRow{"patternWithOwnResources", Context::Pattern, pattern_entries + " /Resources << /Font << >> >>", true},
        DefaultsRow{"patternWithoutResources", Context::Pattern, pattern_entries, false}),
    [](const ::testing::TestParamInfo<DefaultsRow>& info) { return info.param.name; });

TEST(ContentExecution, StructureLanguageMarksGiveTextALanguage) {
    ContentDocument document(Context::Page, "/P << /MCID 3 >> BDC BT /F1 1 Tf (x) Tj ET EMC "
                                            "/Span << /MCID 3 /ActualText (y) >> BDC EMC");
    // Before the mark, the text in MCID 3 has no language at all.
    EXPECT_NE(document.digest().find("nolang:"), std::string::npos);
    // After language_mark(3), neither the text nor the Span's /ActualText in MCID 3 is reported
    // for lacking a language.
    document.language_mark(3);
    const std::string digest = document.digest();
    EXPECT_EQ(digest.find("nolang:"), std::string::npos) << digest;
    EXPECT_EQ(digest.find("span-"), std::string::npos) << digest;
}

TEST(ContentExecution, UndefinedOperatorKeepsItsFirstPage) {
    ContentDocument document(Context::Page, "xyz");
    document.object(2, "<< /Type /Pages /Kids [3 0 R 30 0 R] /Count 2 >>")
        .object(30, "<< /Type /Page /Parent 2 0 R /Resources 4 0 R /Contents 31 0 R >>")
        .stream(31, "", "xyz abc");
    // Loads the same bytes to call execute_content without the digest in between.
    auto loaded = pdf_reader::Document::load(document.bytes());
    const auto& model = std::get<pdf_reader::Document>(loaded);
    // Called with two page entries and default arguments for the rest. undefined_operators maps
    // each name to the first page it appeared on, so xyz, present on both pages, stays at page 1.
    auto summary = execute_content(model, {PageEntry{PdfObjectId{3, 0}}, PageEntry{PdfObjectId{30, 0}}}, {}, {});
    ASSERT_TRUE(summary.ok());
    EXPECT_EQ(summary.value().undefined_operators,
              (std::map<std::string, std::string>{{"abc", "page 2"}, {"xyz", "page 1"}}));
}

TEST(ContentExecution, FormDrawnTwiceIsCountedTwiceAndDecodedOnce) {
    ContentDocument document(Context::Page, "/Fm0 Do /Fm0 Do");
    // Form 6 holds tagged content followed by 1000 spaces. The page draws it twice, and the use
    // line must show both draws with the mcid seen.
    document.stream(6, "/Subtype /Form /Resources 4 0 R", "/P << /MCID 1 >> BDC EMC " + std::string(1000, ' '));
    SafetyLimits limits;
    limits.max_total_decoded_content_size = 1500;  // the form's bytes twice would not fit
    document.limits(limits);
    EXPECT_NE(document.digest().find("form: 6 uses 2 mcid\n"), std::string::npos) << document.digest();
}

struct Hostile {
    const char* name;
    std::string page_content;
    std::string form_content;  // object 6, drawn as /Fm0
    std::string expected;      // digest fragment
};

void PrintTo(const Hostile& row, std::ostream* out) { *out << row.name; }

class HostileContent : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileContent, EndsInAFindingOrAnError) {
    const Hostile& row = GetParam();
    ContentDocument document(Context::Page, row.page_content);
    document.stream(6, "/Subtype /Form /Resources 4 0 R", row.form_content);
    // Pattern 16 paints itself with its own pattern, which the patternPaintsItself row relies on.
    document.stream(16, "/PatternType 1 /Resources 4 0 R", "/Pattern cs /P0 scn 0 0 1 1 re f");
    const std::string digest = document.digest();
    EXPECT_NE(digest.find(row.expected), std::string::npos) << digest;
}

// formDrawsItself stops at the second visit to form 6, and deepQ stops at the reference depth of
// 256. The unbalanced, many-operand and nesting-within-bound rows keep running, so their final 0 g
// is still recorded. deepNestingEndsTheStream expects the empty fragment, which every digest
// holds, so it only checks that the run ends. fanOut counts the page's draw plus the 1000 draws
// inside form 6.
INSTANTIATE_TEST_SUITE_P(
    Content, HostileContent,
    ::testing::Values(
        Hostile{"formDrawsItself", "/Fm0 Do", "/Fm0 Do", "form: 6 uses 2\n"},
        Hostile{"patternPaintsItself", "/Pattern cs /P0 scn", "", "colour: page 1/Pattern /P0/cs = /Pattern"},
        Hostile{"deepQ", repeat("q ", 100000), "", "error: reference chain exceeds the configured depth of 256"},
        Hostile{"manyOperands", repeat("1 ", 3000000) + "n 0 g", "", "colour: page 1/DeviceGray"},
        Hostile{"bigArray", "[" + repeat("(a) 1 ", 1000000) + "] TJ BT /F1 1 Tf [" + repeat("(b)", 9000) + "] TJ ET", "",
                "shown (" + repeat("b", 9000) + ")"},
        Hostile{"unbalancedMarkedContent", repeat("/P BMC ", 100000) + repeat("EMC ", 200000) + "ET ET BT 0 g", "", "colour: page 1/DeviceGray"},
        Hostile{"deepNestingEndsTheStream", repeat("[", 100) + repeat("]", 100) + " 0 g", "", ""},
        Hostile{"nestingWithinBound", repeat("[", 60) + repeat("]", 60) + " n 0 g", "", "colour: page 1/DeviceGray"},
        Hostile{"fanOut", "/Fm0 Do", repeat("/Fm0 Do ", 1000), "form: 6 uses 1001\n"}),
    [](const ::testing::TestParamInfo<Hostile>& info) { return info.param.name; });

TEST(ContentExecution, MutualRecursionThroughResources) {
    ContentDocument document(Context::Page, "/Fm0 Do");
    document.stream(6, "/Subtype /Form /Resources << /XObject << /X 7 0 R >> >>", "/X Do")
        .stream(7, "/Subtype /Form /Resources << /XObject << /X 6 0 R >> >>", "/X Do xyz");
    const std::string digest = document.digest();
    // The cycle 6, 7, 6 stops when form 6 comes up again: 6 is counted twice and 7 once. xyz is
    // reported at the location of the first pass through 7.
    EXPECT_NE(digest.find("form: 6 uses 2\nform: 7 uses 1\n"), std::string::npos) << digest;
    EXPECT_NE(digest.find("undefined: xyz @ page 1/XObject /Fm0/XObject /X\n"), std::string::npos) << digest;
}

TEST(ContentExecution, RunEndingErrors) {
    SafetyLimits small_stream;
    small_stream.max_decoded_stream_size = 10;
    // The 13-byte page stream alone passes the per-stream limit of 10, and the digest holds
    // nothing but the error.
    EXPECT_EQ(ContentDocument(Context::Page, "0 0 m 1 1 l S").limits(small_stream).digest(),
              "error: a content stream exceeds the decoded-size limit of 10 bytes\n");
    SafetyLimits small_total;
    small_total.max_total_decoded_content_size = 20;
    // The form's content is 19 bytes, under 20 on its own, so the limit is passed only by counting
    // the run's other content with it.
    EXPECT_EQ(ContentDocument(Context::Form, "0 0 m 1 1 l 2 2 l S").limits(small_total).digest(),
              "error: content streams exceed the total decoded-size limit of 20 bytes\n");
    SafetyLimits shallow;
    shallow.max_reference_depth = 1;
    // A depth of 1 is already passed when the page draws its form.
    EXPECT_EQ(ContentDocument(Context::Form, "0 0 m").limits(shallow).digest(),
              "error: reference chain exceeds the configured depth of 1\n");
    ContentDocument not_a_page(Context::Page, "");
    // A page object that is an array ends the run with a type error.
    not_a_page.object(3, "[1 2]");
    EXPECT_EQ(not_a_page.digest(), "error: required object has an unexpected type: page is not a dictionary\n");
}

TEST(ContentExecution, FindingListsStayBoundedWithoutChangingTheirAggregate) {
    // 100000 alike path fills come first, then tagged content and an artifact stroke, which add no
    // untagged line.
    const std::string digest = ContentDocument(Context::Page, repeat("0 0 m f ", 100000) + "/P << /MCID 0 >> BDC EMC /Artifact BMC 0 0 m S EMC").digest();
    std::size_t count = 0;
    // Counts every untagged: line, starting each search one character past the last hit.
    for (std::size_t at = digest.find("untagged:"); at != std::string::npos; at = digest.find("untagged:", at + 1)) ++count;
    EXPECT_EQ(count, retained_finding_count + 1);  // all alike: the first later one is kept too
}

}  // namespace
}  // namespace zezav_ivoridovid::testing

namespace zezav_ivoridovid::testing {
namespace {

// Pages executed in ranges by several threads and joined record what one execution of every
// page in order records, run-ending errors included.
struct Split {
    const char* name;
    std::vector<std::string> pages;  // the content of each page
    std::string form;                // object 6, drawn as /Fm0
    std::optional<std::size_t> total_limit;  // of decoded content, else the default
    std::string expected;            // a fragment of the digest, which both runs share
};

void PrintTo(const Split& row, std::ostream* out) { *out << row.name; }

class PagesInRanges : public ::testing::TestWithParam<Split> {};

TEST_P(PagesInRanges, RecordWhatOneExecutionRecords) {
    const Split& row = GetParam();
    // Builds the same document for a given worker setting; an empty ContentWorkers runs the pages
    // in order. The first page takes row.pages.front(), so every row needs at least one page.
    const auto document = [&](ContentWorkers workers) {
        ContentDocument built(Context::Page, row.pages.front());
        built.more_pages({row.pages.begin() + 1, row.pages.end()}).stream(6, "/Subtype /Form /Resources 4 0 R", row.form);
        SafetyLimits limits;
        if (row.total_limit) limits.max_total_decoded_content_size = *row.total_limit;
        return built.limits(limits).workers(workers).digest();
    };
    const std::string sequential = document({});
    EXPECT_NE(sequential.find(row.expected), std::string::npos) << sequential;
    // Both range sizes must reproduce the in-order digest exactly, error lines included.
    for (std::size_t pages_per_range : {1, 2}) EXPECT_EQ(document({3, pages_per_range}), sequential) << pages_per_range;
}

// Worked cases: the form's text on three pages joins into one run (aaa) owned by form 6. With a
// total limit of 1100, the 1000-byte form drawn on four pages fits because it is decoded once, yet
// it counts 4 uses. Four 100-byte pages pass 350 only when summed across ranges. In
// totalExceededBeforeALaterError, pages 1 and 2 pass 300 before page 3's deep q, so the total
// error is the one kept. errorInALaterRange ends at page 3's depth error.
INSTANTIATE_TEST_SUITE_P(
    Content, PagesInRanges,
    ::testing::Values(
        Split{"textOfOneFormRunsOnAcrossPages", {"/Fm0 Do", "/Fm0 Do", "/Fm0 Do"}, "BT /F1 1 Tf (a) Tj ET", {},
              "run: font object 10 0 (aaa) owner 6\n"},
        Split{"findingsBeyondTheKeptOnes", {repeat("0 0 m f ", 100), repeat("0 0 m f ", 100), repeat("0 0 m f ", 100),
                                            "0 0 m f"}, "", {}, "untagged: page 4 contains"},
        Split{"alikeFindingsThenADifferentOne", {repeat("q ", 120), repeat("q ", 120), repeat("q ", 120), "xyz"}, "",
              {}, "undefined: xyz @ page 4"},
        Split{"firstLabelsAndFlags", {"xyz /Im0 Do /GSa gs", "/Fm0 Do abc", "xyz /CS0 cs 0 g", "/Im0 Do /GSa gs"},
              "/Im0 Do /P << /MCID 1 >> BDC EMC", {}, "undefined: xyz @ page 1\n"},
        Split{"sharedFormCountedOnce", {"/Fm0 Do", "/Fm0 Do", "/Fm0 Do", "/Fm0 Do"}, std::string(1000, ' '), 1100,
              "form: 6 uses 4\n"},
        Split{"totalExceededAcrossRanges", {std::string(100, ' '), std::string(100, ' '), std::string(100, ' '),
                                            std::string(100, ' ')}, "", 350, "error: content streams exceed the total"},
        Split{"totalExceededBeforeALaterError", {std::string(200, ' '), std::string(200, ' '), repeat("q ", 100000)},
              "", 300, "error: content streams exceed the total"},
        Split{"errorInALaterRange", {"0 g", "0 g", repeat("q ", 100000), "xyz"}, "", {},
              "error: reference chain exceeds the configured depth of 256"}));

}  // namespace
}  // namespace zezav_ivoridovid::testing

namespace zezav_ivoridovid::testing {
namespace {

// A form, pattern or glyph procedure run again in the same context is not executed again, but
// adds what the run would: the uses of the forms it draws. Form 7 holds tagged content; the
// form (6), pattern (16) and glyph procedure (19) draw it.
struct Repeat {
    const char* name;
    std::vector<std::string> pages;  // the content of each page
    std::map<std::uint32_t, std::string> forms;  // further form streams by number, drawn as /X{number}
    std::string expected;            // a fragment of the digest
    std::string names = "";          // further /XObject entries
};

void PrintTo(const Repeat& row, std::ostream* out) { *out << row.name; }

class Repeats : public ::testing::TestWithParam<Repeat> {};

TEST_P(Repeats, AddTheUsesOfTheFormsTheyDraw) {
    const Repeat& row = GetParam();
    const auto digest = [&](ContentWorkers workers) {
        ContentDocument document(Context::Page, row.pages.front());
        // Holds names for forms 6 and 7, the row's extra names, and one /X{number} for each extra
        // form, all placed in object 4.
        std::string xobjects = "/Fm0 6 0 R /X7 7 0 R " + row.names;
        for (const auto& [number, content] : row.forms) {
            xobjects += " /X" + std::to_string(number) + " " + std::to_string(number) + " 0 R";
        }
        document.more_pages({row.pages.begin() + 1, row.pages.end()})
            .object(4, "<< /Font << /T3 11 0 R >> /XObject << " + xobjects + " >> /Pattern << /P0 16 0 R >> >>")
            .stream(6, "/Subtype /Form /Resources 4 0 R", "/X7 Do")
            .stream(7, "/Subtype /Form", "/P << /MCID 0 >> BDC EMC")
            .stream(16, "/PatternType 1 /Resources 4 0 R", "/X7 Do")
            .stream(19, "", "1 0 d0 /X7 Do");
        // The extra forms share object 4 as their resources, so they can draw /Fm0 and /X7.
        for (const auto& [number, content] : row.forms) document.stream(number, "/Subtype /Form /Resources 4 0 R", content);
        return document.workers(workers).digest();
    };
    const std::string sequential = digest({});
    EXPECT_NE(sequential.find(row.expected), std::string::npos) << sequential;
    // One split setting must give the in-order digest.
    EXPECT_EQ(digest({3, 1}), sequential);
}

// "/N0 {suffix}/N1 {suffix}..." for `count` names.
std::string numbered_names(std::size_t count, const std::string& suffix) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += "/N" + std::to_string(i) + " " + suffix;
    return text;
}

// In nestedRepeats the page draws form 8 twice and form 8 draws form 6 twice, so forms 6 and 7 get
// 2 × 2 = 4 uses and form 8 gets 2. manyNames draws form 6 under 70 names, each once, and all 70
// draws still count. acrossPages sums 2 + 2 + 1 = 5 uses of form 7 over three pages.
INSTANTIATE_TEST_SUITE_P(
    Content, Repeats,
    ::testing::Values(
        Repeat{"formDrawnTwice", {"/Fm0 Do /Fm0 Do"}, {}, "form: 6 uses 2 mcid\nform: 7 uses 2 mcid\n"},
        Repeat{"patternPaintedTwice", {"/Pattern cs /P0 scn 0 0 1 1 re f /P0 scn 0 0 1 1 re f"}, {}, "form: 7 uses 2 mcid\n"},
        Repeat{"glyphShownTwice", {"BT /T3 1 Tf (a) Tj (a) Tj ET"}, {}, "form: 7 uses 2 mcid\n"},
        Repeat{"nestedRepeats", {"/X8 Do /X8 Do"}, {{8, "/Fm0 Do /Fm0 Do"}},
               "form: 6 uses 4 mcid\nform: 7 uses 4 mcid\nform: 8 uses 2 mcid\n"},
        // Beyond 64 locations in one context, further ones are repeats too.
        Repeat{"manyNames", {numbered_names(70, "Do ")}, {}, "form: 6 uses 70 mcid\nform: 7 uses 70 mcid\n",
               numbered_names(70, "6 0 R ")},
        Repeat{"acrossPages", {"/Fm0 Do /Fm0 Do", "/Fm0 Do /Fm0 Do", "/Fm0 Do"}, {}, "form: 7 uses 5 mcid\n"}),
    [](const ::testing::TestParamInfo<Repeat>& info) { return info.param.name; });

}  // namespace
}  // namespace zezav_ivoridovid::testing
