#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/support/entry_paths.hpp"
#include "tests/cpp/support/one_page_pdf.hpp"

namespace zezav_ivoridovid {
namespace {

using enum ValidationProfile;

// Declares the PDF/A part with conformance B, so that only the widget can fail.
std::string pdfa_packet(char part) {
    return std::string("<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
                       "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                       "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
                       "xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\"><pdfaid:part>") +
           part + "</pdfaid:part><pdfaid:conformance>B</pdfaid:conformance></rdf:Description></rdf:RDF>" +
           "</x:xmpmeta><?xpacket end=\"w\"?>";
}

// A page with one printable button widget (object 10) whose form field is object `field`: the
// widget itself, or a parent field 13 with `field_entries`. Objects 11 and 12 are empty forms.
std::string button_pdf(char part, const std::string& widget_entries, const std::string& field_entries = "") {
    const std::string form = testing::stream_body("/Type /XObject /Subtype /Form /BBox [0 0 10 10]", "");
    const bool parent = !field_entries.empty();
    testing::TestPdf pdf;
    pdf.objects(testing::with(
        testing::one_page("/Metadata 9 0 R /AcroForm << /Fields [" + std::string(parent ? "13" : "10") + " 0 R] >>",
                          "/Annots [10 0 R]"),
        {{9, testing::stream_body("/Type /Metadata /Subtype /XML", pdfa_packet(part))},
         {10, "<< /Type /Annot /Subtype /Widget /Rect [10 10 20 20] /F 4 /P 3 0 R " +
                  std::string(parent ? "/Parent 13 0 R " : "/T (b) ") + widget_entries + " >>"},
         {11, form},
         {12, form}}));
    if (parent) pdf.object(13, "<< /T (b) /Kids [10 0 R] " + field_entries + " >>");
    pdf.trailer("/Root 1 0 R /ID [<01> <01>]");
    return pdf.build();
}

TEST(ButtonAppearanceEntryPaths, StateSubdictionaryOfButtonWidgets) {
    constexpr std::string_view rule = "PDFA1B-WIDGET-BUTTON-APPEARANCE-001";
    const std::string stream = "/AP << /N 11 0 R >>", states = "/AP << /N << /Off 11 0 R /On 12 0 R >> >> /AS /Off";
    const std::string check_box = "/FT /Btn", push_button = "/FT /Btn /Ff 65536";
    const struct {
        const char* label;
        std::string widget;
        std::string field;  // the parent field's entries; none for a widget that is its own field
        bool pdfa1;         // reported under PDF/A-1b
        bool pdfa2;         // reported under PDF/A-2b
    } cases[] = {
        {"check box with a stream", check_box + " " + stream, "", true, true},
        {"check box with a stream, /FT on the parent field", stream, check_box, true, true},
        {"check box with states", check_box + " " + states, "", false, false},
        {"check box with states, /FT on the parent field", states, check_box, false, false},
        {"push button with a stream", push_button + " " + stream, "", false, true},
        {"push button with a stream, /FT and /Ff on the parent field", stream, push_button, false, true},
        {"push button with states", push_button + " " + states, "", false, false},
    };
    for (const auto& c : cases) {
        for (const auto& [part, profile, reported] :
             {std::tuple{'1', PdfA1b, c.pdfa1}, std::tuple{'2', PdfA2b, c.pdfa2}}) {
            const std::string label = std::string(c.label) + " in PDF/A-" + part;
            const std::string bytes = button_pdf(part, c.widget, c.field);
            const std::string rule_id = part == '1' ? std::string(rule) : "PDFA2B" + std::string(rule.substr(6));
            testing::expect_rule_on_both_paths(label, bytes, profile, rule_id, reported);
            // Nothing else fails: the compliance answer reaches the annotation rules.
            if (!reported) {
                EXPECT_TRUE(testing::run_entry_paths(bytes, profile).answer_compliant) << label;
            }
        }
    }
}

}  // namespace
}  // namespace zezav_ivoridovid
