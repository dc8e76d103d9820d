/*
 * Exercises the detection of dynamic XFA forms at two levels: xfa_text_is_dynamic on raw XML text,
 * and forms::inspect on small PDFs whose catalog AcroForm at object 30 carries an /XFA entry.
 * inspect_xfa builds such a PDF from the /XFA value and a map of packet streams. dynamic() reduces
 * the resulting summary to whether a dynamic-XFA finding was made, checking its message and object
 * on the way.
 */
#include "zezav_ivoridovid/forms/xfa_dynamic.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/annotations/annotation_test_pdf.hpp"
#include "zezav_ivoridovid/forms/form_inspection.hpp"

namespace zezav_ivoridovid {
namespace {

const std::string dynamic_config =
    "<config xmlns=\"http://www.xfa.org/schema/xci/3.0/\"><acrobat><acrobat7>"
    "<dynamicRender>required</dynamicRender></acrobat7></acrobat></config>";
const std::string static_config = "<config><acrobat><acrobat7><dynamicRender>forbidden</dynamicRender>"
                                  "</acrobat7></acrobat></config>";

// The table pins down the rule: the XML must parse as a whole and with namespaces, and the element
// is matched by case-sensitive local name whatever its prefix. An element counts as dynamic only
// when its first child is text equal to "required" exactly, with CDATA sections and character
// references merged into that text. An element with no text does not end the search, as the "a
// later element" case shows.
TEST(XfaDynamic, TheFirstTextOfADynamicRenderElement) {
    const struct {
        const char* label;
        std::string text;
        bool dynamic;
    } cases[] = {
        {"required", dynamic_config, true},
        {"forbidden", static_config, false},
        {"any namespace or prefix", "<a xmlns:x=\"u\"><x:dynamicRender>required</x:dynamicRender></a>", true},
        {"spaces are not trimmed", "<dynamicRender> required </dynamicRender>", false},
        {"CDATA is text", "<dynamicRender><![CDATA[requ]]>ired</dynamicRender>", true},
        {"character reference", "<dynamicRender>&#114;equired</dynamicRender>", true},
        {"only the first text counts", "<dynamicRender>required<!-- c -->more</dynamicRender>", true},
        {"a comment first", "<dynamicRender><!-- c -->required</dynamicRender>", false},
        {"a child element first", "<dynamicRender><b/>required</dynamicRender>", false},
        {"a later element", "<a><dynamicRender/><dynamicRender>required</dynamicRender></a>", true},
        {"text of a child", "<dynamicRender><b>required</b></dynamicRender>", false},
        {"other local name", "<dynamicrender>required</dynamicrender>", false},
        {"not well-formed after it", "<a><dynamicRender>required</dynamicRender>", false},
        {"undeclared prefix", "<x:dynamicRender>required</x:dynamicRender>", false},
        {"document type declaration",
         "<!DOCTYPE a [<!ENTITY r \"required\">]><dynamicRender>&r;</dynamicRender>", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(xfa_text_is_dynamic(c.text), c.dynamic) << c.label;
}

using testing::AnnotatedPdf;

// Each packet becomes a stream object with its number, and the same limits go both to the PDF
// reading and to forms::inspect.
Result<FormSummary, PdfError> inspect_xfa(const std::string& xfa, const std::map<std::uint32_t, std::string>& packets,
                                          const SafetyLimits& limits = {}) {
    AnnotatedPdf pdf;
    pdf.annots = "[]";
    pdf.catalog_entries = "/AcroForm 30 0 R";
    pdf.object(30, "<< /Fields [] /XFA " + xfa + " >>");
    for (const auto& [number, data] : packets) pdf.object(number, testing::stream_body("", data));
    const auto inspect = [&](const pdf_reader::Document& document, const std::vector<PageEntry>& pages) {
        return forms::inspect(document, pages, limits);
    };
    return testing::inspect_pdf(pdf, inspect, limits);
}

bool dynamic(const std::string& xfa, const std::map<std::uint32_t, std::string>& packets) {
    const auto summary = inspect_xfa(xfa, packets);
    EXPECT_TRUE(summary) << summary.error().display();
    if (!summary) return false;
    const auto& found = summary.value().dynamic_xfa;
    if (found.empty()) return false;
    EXPECT_EQ(found.front().message, "the catalog AcroForm contains dynamic XFA");
    EXPECT_EQ(found.front().object_id, (PdfObjectId{30, 0}));
    return true;
}

TEST(XfaDynamic, StreamsAndPackets) {
    const std::string template_packet = "<template><dynamicRender>required</dynamicRender></template>";
    EXPECT_TRUE(dynamic("5 0 R", {{5, dynamic_config}}));
    EXPECT_FALSE(dynamic("5 0 R", {{5, static_config}}));
    EXPECT_FALSE(dynamic("5 0 R", {{5, "\xFF" + dynamic_config}}));  // not UTF-8
    // Only the config packet is read when there is one.
    EXPECT_FALSE(dynamic("[(preamble) 5 0 R (config) 6 0 R (template) 7 0 R]",
                         {{5, "<xdp>"}, {6, static_config}, {7, template_packet}}));
    // Without a config entry the template packet is read, and its dynamicRender decides.
    EXPECT_TRUE(dynamic("[(preamble) 5 0 R (template) 7 0 R]", {{5, "<xdp>"}, {7, template_packet}}));
    // A config entry that is not a stream leaves every packet to be read.
    EXPECT_TRUE(dynamic("[(config) 9 0 R (template) 7 0 R]", {{7, template_packet}}));
    EXPECT_FALSE(dynamic("[7 0 R (template)]", {{7, template_packet}}));  // a packet sits at an odd position
    // An /XFA value that is a string, neither a stream nor an array, is not dynamic.
    EXPECT_FALSE(dynamic("(text)", {}));
}

// dynamic_config is longer than the 16-byte limit, so reading it fails the whole inspection with
// XfaTooLarge instead of just leaving no finding.
TEST(XfaDynamic, APacketBeyondTheDecodedLimitEndsTheRun) {
    SafetyLimits limits;
    limits.max_decoded_stream_size = 16;
    const auto summary = inspect_xfa("5 0 R", {{5, dynamic_config}}, limits);
    ASSERT_FALSE(summary);
    EXPECT_EQ(summary.error().display(), PdfError{PdfError::XfaTooLarge{16}}.display());
}

}  // namespace
}  // namespace zezav_ivoridovid
