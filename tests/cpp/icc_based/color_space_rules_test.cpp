/*
 * Checks the colour space rule groups validate_color_spaces and validate_device_color_spaces,
 * which evaluate runs together over an IccBasedSummary with an optional output colour space. A
 * gating table sets chosen lists through a small function and compares rule ids across PDF/A-1,
 * PDF/A-2 and PDF/A-3, and PDF/UA. Further tests check failure messages for findings without an
 * object and for Device spaces measured against the output colour space.
 */
#include "zezav_ivoridovid/icc_based/color_space_rules.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/cpp/support/rule_run.hpp"

namespace zezav_ivoridovid {
namespace {

using P = ValidationProfile;
using Ids = std::vector<std::string>;

std::vector<ValidationFailure> evaluate(P profile, const IccBasedSummary& summary,
                                        std::optional<std::string> output = std::nullopt) {
    RuleRun run{.profile = profile, .output_color_space = std::move(output)};
    run.inspections.icc_based = summary;
    return run.run({validate_color_spaces, validate_device_color_spaces});
}

const PdfObjectId id_7{7, 0};

struct GatingCase {
    const char* name;
    // Fills the summary lists the case needs; an empty function leaves the summary blank.
    std::function<void(IccBasedSummary&)> set;
    Ids pdfa1;
    Ids pdfa2;
};

class ColorSpaceRuleGating : public ::testing::TestWithParam<GatingCase> {};

TEST_P(ColorSpaceRuleGating, FollowsTheProfile) {
    IccBasedSummary summary;
    GetParam().set(summary);
    EXPECT_EQ(rule_ids(evaluate(P::PdfA1b, summary)), GetParam().pdfa1);
    EXPECT_EQ(rule_ids(evaluate(P::PdfA1a, summary)), GetParam().pdfa1);
    EXPECT_EQ(rule_ids(evaluate(P::PdfA2b, summary)), GetParam().pdfa2);
    EXPECT_EQ(rule_ids(evaluate(P::PdfA3u, summary)), GetParam().pdfa2);
    EXPECT_TRUE(evaluate(P::PdfUa1, summary).empty());
}

// ICC findings come in a PDF/A-1 list and a PDF/A-2 list, each read only by its own profile, while
// component findings count for both. A 9-component DeviceN space sits only in the PDF/A-1 list, a
// 33-component one in both. Colorant and separation findings apply only from PDF/A-2 on. With no
// output intent all three Device spaces fail, reported as RGB, CMYK, Gray rather than in the order
// the fields are set.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorSpaceRuleGating,
    ::testing::Values(
        GatingCase{"Nothing", [](IccBasedSummary&) {}, {}, {}},
        GatingCase{"IccPdfa1Only", [](IccBasedSummary& s) { s.icc_findings_pdfa1 = {{"v4", id_7}}; },
                   {"PDFA1B-ICCBASED-001"}, {}},
        GatingCase{"IccPdfa2Only", [](IccBasedSummary& s) { s.icc_findings_pdfa2 = {{"v5", id_7}}; }, {},
                   {"PDFA1B-ICCBASED-001"}},
        GatingCase{"Components", [](IccBasedSummary& s) { s.icc_component_findings = {{"n", id_7}}; },
                   {"PDFA1B-ICCBASED-COMPONENTS-001"}, {"PDFA1B-ICCBASED-COMPONENTS-001"}},
        GatingCase{"NineComponents", [](IccBasedSummary& s) { s.devicen_components_pdfa1 = {{"9", id_7}}; },
                   {"PDFA1B-DEVICEN-COMPONENTS-001"}, {}},
        GatingCase{"ThirtyThreeComponents",
                   [](IccBasedSummary& s) { s.devicen_components_pdfa1 = s.devicen_components_pdfa2 = {{"33", id_7}}; },
                   {"PDFA1B-DEVICEN-COMPONENTS-001"}, {"PDFA1B-DEVICEN-COMPONENTS-001"}},
        GatingCase{"Colorants", [](IccBasedSummary& s) { s.devicen_colorants = {{"spot", id_7}}; }, {},
                   {"PDFA1B-DEVICEN-COLORANTS-001"}},
        GatingCase{"Separations", [](IccBasedSummary& s) { s.separation_inconsistencies = {{"gold", {}}}; }, {},
                   {"PDFA1B-SEPARATION-CONSISTENCY-001"}},
        GatingCase{"DeviceSpacesWithoutOutputIntent",
                   [](IccBasedSummary& s) { s.first_device_gray = s.first_device_rgb = s.first_device_cmyk = "page 1"; },
                   {"PDFA1B-DEVICE-RGB-001", "PDFA1B-DEVICE-CMYK-001", "PDFA1B-DEVICE-GRAY-001"},
                   {"PDFA1B-DEVICE-RGB-001", "PDFA1B-DEVICE-CMYK-001", "PDFA1B-DEVICE-GRAY-001"}}),
    [](const ::testing::TestParamInfo<GatingCase>& info) { return std::string(info.param.name); });

// A finding without an object gets its kind as a prefix in the message, while one with an object
// keeps its message and object. The two identical component findings collapse into one failure,
// giving three failures in the order ICC, components, DeviceN.
TEST(ColorSpaceRules, DirectProfilesAndSpacesNameTheirKind) {
    IccBasedSummary summary;
    summary.icc_findings_pdfa1 = {{"ICCBased profile has class \"scnr\", colour space \"RGB \", and version 4.2", {}}};
    summary.icc_component_findings = {{"n", id_7}, {"n", id_7}};
    summary.devicen_components_pdfa1 = {{"page 1/cs uses a DeviceN colour space with 9 components", {}}};
    const auto failures = evaluate(P::PdfA1b, summary);
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0].message,
              "direct profile: ICCBased profile has class \"scnr\", colour space \"RGB \", and version 4.2");
    EXPECT_EQ(failures[0].object_id, std::nullopt);
    EXPECT_EQ(failures[1].message, "n");
    EXPECT_EQ(failures[1].object_id, id_7);
    EXPECT_EQ(failures[2].message, "direct DeviceN space: page 1/cs uses a DeviceN colour space with 9 components");
}

struct DeviceCase {
    // nullopt means no output colour space.
    std::optional<std::string> output;
    Ids expected;
};

// Each Device space is allowed only by a matching output: "RGB " admits DeviceRGB, "CMYK" admits
// DeviceCMYK, and DeviceGray passes with any of the three. The messages name the place stored in
// the first_device field and either the PDF/A-1 output colour space or the absence of a PDF/A-2
// one.
TEST(ColorSpaceRules, DeviceSpacesAgainstTheOutputColourSpace) {
    IccBasedSummary summary;
    summary.first_device_gray = summary.first_device_rgb = summary.first_device_cmyk = "page 1/DeviceRGB";
    const DeviceCase cases[] = {
        {std::nullopt, {"PDFA1B-DEVICE-RGB-001", "PDFA1B-DEVICE-CMYK-001", "PDFA1B-DEVICE-GRAY-001"}},
        {"RGB ", {"PDFA1B-DEVICE-CMYK-001"}},
        {"CMYK", {"PDFA1B-DEVICE-RGB-001"}},
        {"GRAY", {"PDFA1B-DEVICE-RGB-001", "PDFA1B-DEVICE-CMYK-001"}},
    };
    for (const DeviceCase& c : cases) {
        EXPECT_EQ(rule_ids(evaluate(P::PdfA2b, summary, c.output)), c.expected) << c.output.value_or("none");
    }
    const auto failures = evaluate(P::PdfA1b, summary, "CMYK");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message,
              "DeviceRGB is selected in page 1/DeviceRGB, but the PDF/A-1 output colour space is \"CMYK\"");
    const auto without = evaluate(P::PdfA2b, summary);
    ASSERT_EQ(without.size(), 3u);
    EXPECT_EQ(without[1].message,
              "DeviceCMYK is selected in page 1/DeviceRGB, but no PDF/A-2 output colour space is defined");
    EXPECT_EQ(without[2].message,
              "DeviceGray is selected in page 1/DeviceRGB, but no PDF/A-2 output colour space is defined");
}

}  // namespace
}  // namespace zezav_ivoridovid
