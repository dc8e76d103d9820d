/*
 * Tests unicode_names::inspect. It follows each page's resources into fonts, descriptors,
 * encodings, Type 3 glyphs, descendant fonts, colour spaces, forms, patterns, shadings, graphics
 * states, soft masks, annotation appearances and inherited resources. It reports each name whose
 * #-decoded bytes are not well-formed UTF-8, under the indirect object holding it. Helpers build
 * one-page documents and turn findings into texts ending in @ and the object number. Later tests
 * bound nesting by the reference depth and check rule PDFA2B-UNICODE-NAME-001 on both entry paths.
 */
#include "zezav_ivoridovid/unicode_names/resource_name_inspection.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cpp/support/entry_paths.hpp"
#include "tests/cpp/support/one_page_pdf.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::Objects;
using testing::one_page;
using testing::with;

// The text that every /BaseFont finding begins with.
const std::string base_font = "a font /BaseFont name is not valid UTF-8";

Result<std::vector<RuleFailure>, PdfError> inspect_names(const Objects& objects, const SafetyLimits& limits = {}) {
    return testing::inspect_pages<std::vector<RuleFailure>>(objects, limits, unicode_names::inspect);
}

std::vector<std::string> findings(const Objects& objects) {
    const auto found = inspect_names(objects);
    // An error becomes a single text, so it shows up in the same comparison as the findings.
    if (!found) return {"error: " + found.error().display()};
    return testing::texts(found.value());
}

std::string font(const std::string& base_font_name, const std::string& more = "") {
    // The name is written after a slash exactly as given, so any # escapes in it stay raw name
    // syntax for the parser to decode.
    return "<< /Type /Font /Subtype /Type1 /BaseFont /" + base_font_name + " " + more + " >>";
}

std::string form(const std::string& resources) {
    // resources is pasted in as written, so it may be a dictionary or a reference; the stream
    // itself is empty.
    return "<< /Type /XObject /Subtype /Form /BBox [0 0 1 1] /Resources " + resources +
           " /Length 0 >>\nstream\n\nendstream";
}

// The bytes of the name after #-decoding decide, whatever kind of broken UTF-8 they hold.
TEST(ResourceNames, FontNamesMustBeWellFormedUtf8) {
    // Each failing row expects exactly one finding at object 4, however many bad bytes the name
    // holds.
    const struct {
        const char* label;
        std::string name;
        bool fails;
    } rows[] = {
        {"two-byte e acute", "Caf#C3#A9", false},
        {"four-byte emoji", "Smile#F0#9F#98#80", false},
        {"Latin-1 byte", "Caf#E9", true},
        {"plain invalid byte", "Bad#FF", true},
        {"overlong two-byte form of A", "#C1#81", true},
        {"overlong three-byte form", "#E0#80#AF", true},
        {"encoded surrogate", "#ED#A0#80", true},
        {"above U+10FFFF", "#F4#90#80#80", true},
        {"truncated sequence", "Caf#C3", true},
    };
    for (const auto& row : rows) {
        // Object 4 is the font, and the page, object 3, names it as /F1.
        const Objects objects = with(one_page("", "/Resources << /Font << /F1 4 0 R >> >>"), {{4, font(row.name)}});
        const std::vector<std::string> expected =
            row.fails ? std::vector<std::string>{base_font + " @4"} : std::vector<std::string>{};
        EXPECT_EQ(findings(objects), expected) << row.label;
    }
}

// Every name a font or colour space carries, wherever the page's resources reach it, named by
// the indirect object that holds it.
TEST(ResourceNames, WalksEveryResourceAndNamesTheHoldingObject) {
    // Direct values are reported under the indirect object around them, such as page 3 for a
    // direct font, and a name stored as its own object is reported at that object. The inherited
    // resource key is expected with no object at all. A font reached twice, by two pages or two
    // appearance states, gives one finding. Findings follow object order, so 5 comes before 6 even
    // though the page lists 6 first. Forms and resources that contain themselves end without
    // error.
    const struct {
        const char* label;
        Objects objects;
        std::vector<std::string> expected;
    } rows[] = {
        {"font of a form's resources",
         with(one_page("", "/Resources << /XObject << /X0 4 0 R >> >>"),
              {{4, form("<< /Font << /F1 5 0 R >> >>")}, {5, font("Caf#E9")}}),
         {base_font + " @5"}},
        {"direct font in direct resources: the page holds it",
         one_page("", "/Resources << /Font << /F1 << /Type /Font /BaseFont /Caf#E9 >> >> >>"),
         {base_font + " @3"}},
        {"descriptor /FontName",
         with(one_page("", "/Resources << /Font << /F1 4 0 R >> >>"),
              {{4, font("Cafe", "/FontDescriptor 5 0 R")}, {5, "<< /Type /FontDescriptor /FontName /Caf#E9 >>"}}),
         {"a font descriptor /FontName name is not valid UTF-8 @5"}},
        {"/Differences of an indirect encoding",
         with(one_page("", "/Resources << /Font << /F1 4 0 R >> >>"),
              {{4, font("Cafe", "/Encoding 5 0 R")}, {5, "<< /Differences [65 /A /e#E9] >>"}}),
         {"a font /Differences glyph name is not valid UTF-8 @5"}},
        {"Type 3 glyph names and glyph resources",
         with(one_page("", "/Resources << /Font << /T3 4 0 R >> >>"),
              {{4,
                "<< /Type /Font /Subtype /Type3 /CharProcs << /g#E9 6 0 R >> /Resources << /Font << /F 5 0 R >> >> >>"},
               {5, font("Caf#E9")},
               {6, "<< /Length 0 >>\nstream\n\nendstream"}}),
         {"a Type 3 font /CharProcs glyph name is not valid UTF-8 @4", base_font + " @5"}},
        {"descendant of a Type 0 font",
         with(one_page("", "/Resources << /Font << /F1 4 0 R >> >>"),
              {{4, "<< /Type /Font /Subtype /Type0 /BaseFont /Cafe /DescendantFonts [5 0 R] >>"},
               {5, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /Caf#E9 >>"}}),
         {base_font + " @5"}},
        {"Separation colourant, direct in the page",
         one_page("", "/Resources << /ColorSpace << /CS0 [/Separation /Gold#E9 /DeviceCMYK 4 0 R] >> >>"),
         {"a Separation colourant name is not valid UTF-8 @3"}},
        {"DeviceN colourants and /Colorants",
         with(one_page("", "/Resources << /ColorSpace << /CS0 4 0 R >> >>"),
              {{4, "[/DeviceN [/Cyan /Gold#E9] /DeviceCMYK 6 0 R << /Colorants << /Spot#FF 5 0 R >> >>]"},
               {5, "[/Separation /Spot#FF /DeviceCMYK 6 0 R]"}}),
         {"a DeviceN colourant name is not valid UTF-8 @4", "a Separation colourant name is not valid UTF-8 @5"}},
        {"Separation under Indexed, in an image",
         with(one_page("", "/Resources << /XObject << /Im0 4 0 R >> >>"),
              {{4,
                "<< /Subtype /Image /ColorSpace [/Indexed [/Separation /Gold#E9 /DeviceGray 6 0 R] 1 <00>]"
                " /Length 0 >>\nstream\n\nendstream"}}),
         {"a Separation colourant name is not valid UTF-8 @4"}},
        {"resource key",
         one_page("", "/Resources << /Font << /F#E9 4 0 R >> >>"),
         {"a /Font resource name is not valid UTF-8 @3"}},
        {"pattern resources and shading space",
         with(one_page("", "/Resources << /Pattern << /P0 4 0 R /P1 6 0 R >> >>"),
              {{4, "<< /PatternType 1 /Resources << /Font << /F 5 0 R >> >> /Length 0 >>\nstream\n\nendstream"},
               {5, font("Caf#E9")},
               {6, "<< /PatternType 2 /Shading 7 0 R >>"},
               {7, "<< /ShadingType 2 /ColorSpace [/Separation /Gold#E9 /DeviceGray 8 0 R] >>"}}),
         {base_font + " @5", "a Separation colourant name is not valid UTF-8 @7"}},
        {"graphics state font and soft mask",
         with(one_page("", "/Resources << /ExtGState << /G0 4 0 R >> >>"),
              {{4, "<< /Font [5 0 R 12] /SMask << /S /Luminosity /G 6 0 R >> >>"},
               {5, font("Caf#E9")},
               {6, form("<< /Font << /F 7 0 R >> >>")},
               {7, font("Smile#FF")}}),
         {base_font + " @5", base_font + " @7"}},
        {"annotation appearance states",
         with(one_page("", "/Annots [4 0 R]"),
              {{4, "<< /Type /Annot /Subtype /Widget /Rect [0 0 1 1] /AP << /N << /On 5 0 R /Off 5 0 R >> >> >>"},
               {5, form("<< /Font << /F 6 0 R >> >>")},
               {6, font("Caf#E9")}}),
         {base_font + " @6"}},
        {"resources inherited from the page tree",
         {{1, "<< /Type /Catalog /Pages 2 0 R >>"},
          {2, "<< /Type /Pages /Kids [3 0 R] /Count 1 /Resources << /Font << /F#E9 4 0 R >> >> >>"},
          {3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 1 1] >>"},
          {4, font("Caf#E9")}},
         {"a /Font resource name is not valid UTF-8", base_font + " @4"}},
        {"a name that is an object of its own",
         with(one_page("", "/Resources << /Font << /F1 4 0 R >> >>"),
              {{4, "<< /Type /Font /Subtype /Type1 /BaseFont 5 0 R >>"}, {5, "/Caf#E9"}}),
         {base_font + " @5"}},
        {"a shared font is reported once, findings in object order",
         {{1, "<< /Type /Catalog /Pages 2 0 R >>"},
          {2, "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>"},
          {3, "<< /Type /Page /Parent 2 0 R /Resources << /Font << /F1 6 0 R /F2 5 0 R >> >> >>"},
          {4, "<< /Type /Page /Parent 2 0 R /Resources << /Font << /F1 6 0 R >> >> >>"},
          {5, font("Caf#E9")},
          {6, font("Bad#FF")}},
         {base_font + " @5", base_font + " @6"}},
        {"a form that draws itself",
         with(one_page("", "/Resources << /XObject << /X0 4 0 R >> >>"),
              {{4, form("<< /XObject << /X0 4 0 R >> /Font << /F 5 0 R >> >>")}, {5, font("Caf#E9")}}),
         {base_font + " @5"}},
        {"resources that contain themselves",
         with(one_page("", "/Resources 4 0 R"),
              {{4, "<< /XObject << /X0 5 0 R >> /Font << /F 6 0 R >> >>"}, {5, form("4 0 R")}, {6, font("Caf#E9")}}),
         {base_font + " @6"}},
    };
    // Each row compares the whole list of texts, so both order and duplicates matter.
    for (const auto& row : rows) EXPECT_EQ(findings(row.objects), row.expected) << row.label;
}

// A chain of forms, each in the resources of the one before: page -> 4 -> 5 -> ... -> last.
Objects nested_forms(std::uint32_t last) {
    // The page names form 4, each form up to last names the next, and last names font last + 1, so
    // nested_forms(6) reports at 7.
    Objects objects = one_page("", "/Resources << /XObject << /X 4 0 R >> >>");
    for (std::uint32_t number = 4; number < last; ++number)
        objects[number] = form("<< /XObject << /X " + std::to_string(number + 1) + " 0 R >> >>");
    objects[last] = form("<< /Font << /F " + std::to_string(last + 1) + " 0 R >> >>");
    objects[last + 1] = font("Caf#E9");
    return objects;
}

// With depth 8, three nested forms are read and the font at 7 is reported. 2000 forms exceed the
// default depth, which the message gives as 256, and the inspection then fails instead of giving a
// partial list.
TEST(ResourceNames, NestingIsBoundedByTheReferenceDepth) {
    SafetyLimits shallow;
    shallow.max_reference_depth = 8;
    const auto found = inspect_names(nested_forms(6), shallow);
    ASSERT_TRUE(found) << found.error().display();
    EXPECT_EQ(testing::texts(found.value()), std::vector<std::string>{base_font + " @7"});
    const auto too_deep = inspect_names(nested_forms(2000));
    ASSERT_FALSE(too_deep);
    EXPECT_EQ(too_deep.error().display(), "reference chain exceeds the configured depth of 256");
}

// A PDF/A document that breaks nothing but, perhaps, the names of two fonts that no content
// shows: one only in a form's resources, one in the page's resources that nothing selects.
std::string pdfa_document(const std::string& form_font, const std::string& unused_font, const char* part = "2",
                          const char* form_resources_extra = "") {
    // An XMP packet whose pdfaid:part is the given part with conformance B, so the same document
    // can be checked as PDF/A-1 or PDF/A-2.
    const std::string packet =
        "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
        "<rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\" pdfaid:part=\"" +
        std::string(part) + "\" pdfaid:conformance=\"B\"/></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>";
    // Only the form is drawn, and its content is empty, so no content uses either font.
    const std::string content = "/X0 Do";
    testing::TestPdf pdf;
    pdf.object(1, "<< /Type /Catalog /Pages 2 0 R /Metadata 9 0 R >>")
        .object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>")
        .object(3,
                "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R"
                " /Resources << /XObject << /X0 5 0 R >> /Font << /F2 7 0 R >> >> >>")
        .stream(4, "<< /Length " + std::to_string(content.size()) + " >>", content)
        .stream(5,
                "<< /Type /XObject /Subtype /Form /BBox [0 0 10 10] /Resources << /Font << /F1 6 0 R >> " +
                    std::string(form_resources_extra) + " >> /Length 0 >>",
                "")
        .object(6, font(form_font))
        .object(7, font(unused_font))
        .stream(9, "<< /Type /Metadata /Subtype /XML /Length " + std::to_string(packet.size()) + " >>", packet);
    // Both /ID strings are the same 16 bytes.
    return pdf.finish("/Root 1 0 R /ID [<00112233445566778899AABBCCDDEEFF> <00112233445566778899AABBCCDDEEFF>]");
}

TEST(ResourceNames, BothEntryPathsReportTheRuleUnderPdfA2Only) {
    const std::string rule = "PDFA2B-UNICODE-NAME-001";
    const auto a2b = ValidationProfile::PdfA2b;
    const struct {
        const char* label;
        std::string form_font;
        std::string unused_font;
        bool reported;
    } rows[] = {
        {"valid names", "Caf#C3#A9", "Smile#F0#9F#98#80", false},
        {"Latin-1 byte in the form's font", "Caf#E9", "Cafe", true},
        {"plain invalid byte in the unused font", "Cafe", "Bad#FF", true},
        {"overlong form in the unused font", "Cafe", "#C1#81", true},
        {"encoded surrogate in the unused font", "Cafe", "#ED#A0#80", true},
        {"above U+10FFFF in the unused font", "Cafe", "#F4#90#80#80", true},
    };
    // Under PdfA2b the rule is expected whenever either font name breaks UTF-8, whether that font
    // sits only in a form or unused in the page.
    for (const auto& row : rows)
        testing::expect_rule_on_both_paths(row.label, pdfa_document(row.form_font, row.unused_font), a2b, rule,
                                           row.reported);
    // A form whose resources draw it again still gives the rule, so the loop neither hides the
    // finding nor fails the run.
    testing::expect_rule_on_both_paths("a form whose resources draw it again",
                                       pdfa_document("Caf#E9", "Cafe", "2", "/XObject << /X0 5 0 R >>"), a2b, rule,
                                       true);
    // A part-1 document checked as PdfA1b, with both names broken, expects no error, no rules and
    // a compliant answer.
    const auto a1b = testing::run_entry_paths(pdfa_document("Caf#E9", "Bad#FF", "1"), ValidationProfile::PdfA1b);
    EXPECT_EQ(a1b.error, "");
    EXPECT_TRUE(a1b.rule_ids.empty()) << ::testing::PrintToString(a1b.rule_ids);
    EXPECT_TRUE(a1b.answer_compliant);
}

TEST(ResourceNames, AValidDocumentIsCompliantOnBothPaths) {
    // Well-formed names give no rules, and both the report and the answer are compliant.
    const auto verdict = testing::run_entry_paths(pdfa_document("Caf#C3#A9", "Cafe"), ValidationProfile::PdfA2b);
    EXPECT_EQ(verdict.error, "");
    EXPECT_TRUE(verdict.rule_ids.empty()) << ::testing::PrintToString(verdict.rule_ids);
    EXPECT_TRUE(verdict.report_compliant && verdict.answer_compliant);
}

}  // namespace
}  // namespace zezav_ivoridovid
