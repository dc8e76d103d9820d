/*
 * Checks that a finding reached through page content is attributed to the page whose content drew
 * it. In a two-page document page 1 only runs "0 0 m" and page 2 runs the case's content. Object 5
 * is the halftone, rendering-intent or form XObject that content reaches, so each rule must occur
 * on page 2 alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/support/two_page_pdf.hpp"

namespace zezav_ivoridovid {
namespace {

using namespace zezav_ivoridovid::testing;
using enum ValidationProfile;

struct PageCase {
    const char* name;
    std::string resources;
    std::string object;  // object 5
    std::string second;  // page 2's content; page 1 draws nothing
    ValidationProfile profile;
    std::string rule_id;
};

class GraphicsPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(GraphicsPages, AFindingNamesThePageWhoseContentReachedIt) {
    const PageCase& c = GetParam();
    const std::string bytes = two_page_pdf(c.resources, "0 0 m", c.second, {{5, c.object}});
    EXPECT_EQ(occurrence_pages(bytes, c.profile, c.rule_id), (Pages{2}));
}

// Resources naming object 5 as the ExtGState /G.
const std::string gs = "/ExtGState << /G 5 0 R >>";

// content_rendering_intent needs no resources: the ri operator in page 2's content is the finding
// itself, and object 5 is an empty dictionary.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphicsPages,
    ::testing::Values(
        PageCase{"halftone", gs, "<< /Type /ExtGState /HT << /HalftoneType 6 >> >>", "/G gs", PdfA2b,
                 "PDFA2B-HALFTONE-TYPE-001"},
        PageCase{"extgstate_rendering_intent", gs, "<< /Type /ExtGState /RI /Vivid >>", "/G gs", PdfA1b,
                 "PDFA1B-RENDERING-INTENT-001"},
        PageCase{"content_rendering_intent", "", "<< >>", "/Vivid ri", PdfA1b, "PDFA1B-RENDERING-INTENT-001"},
        PageCase{"form_group", "/XObject << /X 5 0 R >>",
                 stream_body("/Type /XObject /Subtype /Form /BBox [0 0 1 1] /Group << /S /Transparency >>", ""),
                 "/X Do", PdfA1b, "PDFA1B-TRANSPARENCY-GROUP-001"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zezav_ivoridovid
