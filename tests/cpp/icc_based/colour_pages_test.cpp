#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/support/two_page_pdf.hpp"

namespace zezav_ivoridovid {
namespace {

using namespace zezav_ivoridovid::testing;
using enum ValidationProfile;

struct PageCase {
    const char* name;
    std::string first;   // page 1's content
    std::string second;  // page 2's
    ValidationProfile profile;
    std::string rule_id;
    Pages pages;
};

class ColourPages : public ::testing::TestWithParam<PageCase> {};

// /S1 and /S2 are Separations of one colorant with different alternates, /N a DeviceN space of
// nine colorants.
TEST_P(ColourPages, AFindingNamesThePageWhoseContentSelectedTheSpace) {
    const std::string tint = "<< /FunctionType 2 /Domain [0 1] /C0 [0] /C1 [1] /N 1 >>";
    const std::string bytes =
        two_page_pdf("/ColorSpace << /S1 [/Separation /Spot /DeviceGray 5 0 R] /S2 [/Separation /Spot /DeviceCMYK "
                     "5 0 R] /N [/DeviceN [/a /b /c /d /e /f /g /h /i] /DeviceGray 5 0 R] >>",
                     GetParam().first, GetParam().second, {{5, tint}});
    EXPECT_EQ(occurrence_pages(bytes, GetParam().profile, GetParam().rule_id), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColourPages,
    ::testing::Values(
        PageCase{"device_rgb", "0 0 m", "1 0 0 rg", PdfA1b, "PDFA1B-DEVICE-RGB-001", {2}},
        PageCase{"device_gray_first_selected", "/S1 cs", "0 g", PdfA2b, "PDFA2B-DEVICE-GRAY-001", {1}},
        // The walk of the document's objects finds /N in the resources of both pages, on no page.
        PageCase{"devicen", "0 0 m", "/N cs", PdfA1b, "PDFA1B-DEVICEN-COMPONENTS-001", {2, std::nullopt, std::nullopt}},
        PageCase{"separation_met_second", "/S1 cs", "/S2 cs", PdfA2b, "PDFA2B-SEPARATION-CONSISTENCY-001", {2}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zezav_ivoridovid
