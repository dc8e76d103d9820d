/*
 * Runs graphics::inspect over small one-page documents and checks every finding it records. It
 * turns the GraphicsSummary into lines "list: message @object" and compares them with each case's
 * expected lines. Cases fall into two parameterised groups, ExtGState entries selected by content
 * and XObjects or page entries, plus one test for an ExtGState reached several times. In the
 * expected lines, @10 names the object the case adds and @3 names the page; a finding without @
 * carries no object.
 */
#include "zezav_ivoridovid/graphics/graphics_inspection.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/cpp/support/inspected_page.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::InspectedPage;

// The summary as lines "{list}: {message}[ @{object}]", lists in summary order.
std::vector<std::string> describe(const GraphicsSummary& summary) {
    std::vector<std::string> lines;
    // The order of these calls fixes the order of the lines, so every expected vector follows it,
    // e.g. "gs smask" before "no blending space" before "bm1".
    const auto list = [&](const char* name, const std::vector<RuleFailure>& findings) {
        testing::append_finding_lines(lines, name, findings);
    };
    list("tr", summary.transfer_functions);
    list("tr2", summary.transfer_functions_2);
    list("intent", summary.rendering_intents);
    list("gs smask", summary.extgstate_soft_masks);
    list("xobject smask", summary.xobject_soft_masks);
    list("group", summary.transparency_groups);
    list("no blending space", summary.pages_without_blending_space);
    list("bm1", summary.blend_modes_pdfa1);
    list("bm2", summary.blend_modes_pdfa2);
    list("CA", summary.stroke_alphas);
    list("ca", summary.fill_alphas);
    list("htp", summary.halftone_phases);
    list("ht type", summary.halftone_types);
    list("ht name", summary.halftone_names);
    list("ht tf", summary.halftone_transfer_functions);
    return lines;
}

std::vector<std::string> lines_of(const InspectedPage& page) {
    const auto summary = page.run<GraphicsSummary>(graphics::inspect);
    // An inspection error yields a single line, so a failing inspection shows up in the comparison
    // instead of aborting the test.
    if (!summary) return {"error: " + summary.error().display()};
    return describe(summary.value());
}

struct Case {
    const char* name;
    // Built through a function so each test gets a freshly made page.
    std::function<InspectedPage()> page;
    std::vector<std::string> expected;
};

class GraphicsInspection : public ::testing::TestWithParam<Case> {};

TEST_P(GraphicsInspection, Records) { EXPECT_EQ(lines_of(GetParam().page()), GetParam().expected); }

// A page selecting the ExtGState object 10, with these entries, and filling.
InspectedPage with_extgstate(const std::string& entries) {
    // The content selects /GS1 and then fills a rectangle, so the state is used for drawing; the
    // dictionary is object 10.
    return InspectedPage("/GS1 gs 0 0 10 10 re f", "<< /ExtGState << /GS1 10 0 R >> >>")
        .object(10, "<< /Type /ExtGState " + entries + " >>");
}

// A type 2 function dictionary, used as a /TR2 value that is neither absent nor /Default.
const std::string function = "<< /FunctionType 2 /Domain [0 1] /C0 [0] /C1 [1] /N 1 >>";

// Entries at their neutral values (alpha 1, /Normal, /SMask /None, /TR2 /Default) record nothing.
// Any transparency, such as a soft mask, a blend mode other than Normal or Compatible, or an alpha
// below 1, also records the page as lacking a blending colour space. /Multiply fails only the
// PDF/A-1 set, while an unknown name fails both blend lists. An alpha given as a name is ignored,
// /HTP is recorded twice (once as used and once among all ExtGState dictionaries), and a direct
// ExtGState yields findings with no object.
INSTANTIATE_TEST_SUITE_P(
    ExtGStates, GraphicsInspection,
    ::testing::Values(
        Case{"Plain", [] { return with_extgstate("/LW 2 /CA 1 /ca 1.0 /BM /Normal /SMask /None /TR2 /Default"); }, {}},
        Case{"TransferFunction", [] { return with_extgstate("/TR /Identity"); },
             {"tr: used ExtGState dictionary contains /TR @10"}},
        Case{"TransferFunction2", [] { return with_extgstate("/TR2 " + function); },
             {"tr2: used ExtGState dictionary has /TR2 other than /Default @10"}},
        Case{"SoftMask", [] { return with_extgstate("/SMask << /S /Luminosity /G 11 0 R >>"); },
             {"gs smask: used ExtGState dictionary has /SMask other than /None @10", "no blending space: page contains "
              "transparency without a /Group /CS blending colour space @3"}},
        Case{"BlendModeOfPdf17", [] { return with_extgstate("/BM /Multiply"); },
             {"no blending space: page contains transparency without a /Group /CS blending colour space @3",
              "bm1: used ExtGState dictionary has /BM /Multiply outside PDF/A-1's allowed set @10"}},
        Case{"UnknownBlendMode", [] { return with_extgstate("/BM /Foo"); },
             {"no blending space: page contains transparency without a /Group /CS blending colour space @3",
              "bm1: used ExtGState dictionary has /BM /Foo outside PDF/A-1's allowed set @10",
              "bm2: used ExtGState dictionary has unsupported blend mode /Foo @10"}},
        // An array of blend modes names each of them: none of them escapes the rules.
        Case{"BlendModeArray", [] { return with_extgstate("/BM [/Multiply /Normal]"); },
             {"no blending space: page contains transparency without a /Group /CS blending colour space @3",
              "bm1: used ExtGState dictionary has /BM /Multiply outside PDF/A-1's allowed set @10"}},
        Case{"BlendModeArrayOfNormalOnly", [] { return with_extgstate("/BM [/Normal /Compatible]"); }, {}},
        Case{"Alphas", [] { return with_extgstate("/CA 0.5 /ca 0"); },
             {"no blending space: page contains transparency without a /Group /CS blending colour space @3",
              "CA: used ExtGState dictionary has stroke alpha 0.5 instead of 1 @10",
              "ca: used ExtGState dictionary has fill alpha 0 instead of 1 @10"}},
        // Below 1 as a 32-bit float, so transparent, but not far enough from 1 to be judged.
        Case{"AlphaWithinAMillionthOfOne", [] { return with_extgstate("/CA 0.9999995 /ca 2"); },
             {"no blending space: page contains transparency without a /Group /CS blending colour space @3",
              "ca: used ExtGState dictionary has fill alpha 2 instead of 1 @10"}},
        Case{"AlphaOfAnotherKind", [] { return with_extgstate("/CA /Half"); }, {}},
        Case{"RenderingIntent", [] { return with_extgstate("/RI /Vivid"); },
             {"intent: used ExtGState uses rendering intent /Vivid @10"}},
        Case{"StandardRenderingIntent", [] { return with_extgstate("/RI /Perceptual"); }, {}},
        Case{"HalftonePhase", [] { return with_extgstate("/HTP [0 0]"); },
             {"htp: a used ExtGState dictionary contains /HTP @10", "htp: an ExtGState dictionary contains /HTP @10"}},
        Case{"HalftoneTypeAndName",
             [] { return with_extgstate("/HT << /HalftoneType 6 /HalftoneName (Screen) /Width 1 /Height 1 >>"); },
             {"ht type: a halftone dictionary has /HalftoneType 6 instead of 1 or 5 @10",
              "ht name: a halftone dictionary contains /HalftoneName @10"}},
        Case{"HalftoneOfType5",
             [] {
                 // Under a type 5 halftone the check depends on the colorant key. /Cyan with
                 // /TransferFunction /Identity and /Spot1 through object 11 with no such entry are
                 // both flagged, while /Default through the same object 11 passes. Every finding
                 // names the ExtGState, object 10, not the halftone object.
                 return with_extgstate("/HT << /HalftoneType 5 /Default 11 0 R /Cyan << /HalftoneType 1 /Frequency 60 "
                                       "/Angle 0 /SpotFunction /Round /TransferFunction /Identity >> /Spot1 11 0 R >>")
                     .object(11, "<< /HalftoneType 1 /Frequency 60 /Angle 45 /SpotFunction /Round >>");
             },
             {"ht tf: a /Cyan halftone has an invalid /TransferFunction entry @10",
              "ht tf: a /Spot1 halftone has an invalid /TransferFunction entry @10"}},
        Case{"RootHalftoneTransferFunction",
             [] { return with_extgstate("/HT << /HalftoneType 1 /Frequency 60 /Angle 0 /SpotFunction /Round "
                                        "/TransferFunction /Identity >>"); },
             {"ht tf: a root halftone has an invalid /TransferFunction entry @10"}},
        Case{"HalftoneName", [] { return with_extgstate("/HT /Default"); }, {}},
        Case{"DirectExtGState",
             [] { return InspectedPage("/GS1 gs", "<< /ExtGState << /GS1 << /TR /Identity >> >> >>"); },
             {"tr: used ExtGState dictionary contains /TR"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A one-pixel, 8-bit DeviceGray image, so the single data byte used below fills it exactly.
const std::string image_stream_entries = "/Type /XObject /Subtype /Image /Width 1 /Height 1 /BitsPerComponent 8 "
                                         "/ColorSpace /DeviceGray";

InspectedPage drawing(const std::string& xobject_entries, const std::string& data = "\x80") {
    // The page invokes /X, drawn as stream object 10 with the given dictionary entries and data.
    return InspectedPage("/X Do", "<< /XObject << /X 10 0 R >> >>").stream(10, xobject_entries, data);
}

// A form's own transparency group with /CS does not supply the page's blending space, while a page
// /Group with /CS does and still records the group. The ri operator reports only the non-standard
// intent, naming the page and no object. Dictionaries that no content selects are still scanned:
// an unused /HTP appears only in the all-dictionaries line. Object 11, which has /HalftoneName but
// no /HalftoneType, is not taken for a halftone.
INSTANTIATE_TEST_SUITE_P(
    XObjectsAndPages, GraphicsInspection,
    ::testing::Values(
        Case{"ImageSoftMask", [] { return drawing(image_stream_entries + " /SMask 11 0 R").stream(11, image_stream_entries, "\x80"); },
             {"xobject smask: invoked XObject dictionary contains /SMask @10",
              "no blending space: page contains transparency without a /Group /CS blending colour space @3"}},
        Case{"ImageRenderingIntent", [] { return drawing(image_stream_entries + " /Intent /Vivid"); },
             {"intent: invoked image uses rendering intent /Vivid @10"}},
        Case{"FormGroup",
             [] { return drawing("/Type /XObject /Subtype /Form /BBox [0 0 1 1] /Group << /S /Transparency /CS "
                                 "/DeviceRGB >>", "0 0 1 1 re f"); },
             {"group: invoked Form contains a transparency group @10",
              "no blending space: page contains transparency without a /Group /CS blending colour space @3"}},
        Case{"PageGroupWithBlendingSpace",
             [] { return with_extgstate("/ca 0.5").page_entries("/Group << /S /Transparency /CS /DeviceRGB >>"); },
             {"group: page contains a transparency group @3",
              "ca: used ExtGState dictionary has fill alpha 0.5 instead of 1 @10"}},
        Case{"PageGroupWithoutBlendingSpace",
             [] { return with_extgstate("/ca 0.5").page_entries("/Group << /S /Transparency >>"); },
             {"group: page contains a transparency group @3",
              "no blending space: page contains transparency without a /Group /CS blending colour space @3",
              "ca: used ExtGState dictionary has fill alpha 0.5 instead of 1 @10"}},
        Case{"ContentRenderingIntent", [] { return InspectedPage("/Vivid ri /Perceptual ri"); },
             {"intent: content in page 1 uses rendering intent /Vivid"}},
        // Halftones and phases that no content selects are found among the dictionaries.
        Case{"UnusedHalftonePhase", [] { return InspectedPage("").object(10, "<< /Type /ExtGState /HTP [1 1] >>"); },
             {"htp: an ExtGState dictionary contains /HTP @10"}},
        Case{"UnusedHalftone",
             [] { return InspectedPage("").object(10, "<< /HalftoneType 16 /HalftoneName (S) >>").object(
                      11, "<< /HalftoneName (S) >>"); },
             {"ht type: a halftone dictionary has /HalftoneType 16 instead of 1 or 5 @10",
              "ht name: a halftone dictionary contains /HalftoneName @10"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(GraphicsInspection, SharedExtGStateIsExaminedOnce) {
    // Object 10 is selected under two names and again inside q/Q, yet it yields one stroke alpha
    // finding and one page finding.
    const auto page = InspectedPage("/A gs /B gs q /A gs Q", "<< /ExtGState << /A 10 0 R /B 10 0 R >> >>")
                          .object(10, "<< /CA 0.5 >>");
    EXPECT_EQ(lines_of(page),
              (std::vector<std::string>{
                  "no blending space: page contains transparency without a /Group /CS blending colour space @3",
                  "CA: used ExtGState dictionary has stroke alpha 0.5 instead of 1 @10"}));
}

}  // namespace
}  // namespace zezav_ivoridovid
