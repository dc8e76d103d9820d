/*
 * Checks how validate_graphics turns the lists of a GraphicsSummary into failures for each
 * profile. evaluate runs the rule group over a summary with an optional output colour space. The
 * gating table places one finding in one list through a member pointer and compares the rule ids
 * produced under PDF/A-1, under PDF/A-2 and PDF/A-3, and under PDF/UA, which runs none of these
 * rules.
 */
#include "zezav_ivoridovid/graphics/graphics_rules.hpp"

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

std::vector<ValidationFailure> evaluate(P profile, const GraphicsSummary& summary,
                                        std::optional<std::string> output = std::nullopt) {
    // The output colour space stays empty unless a test gives a signature such as "RGB ".
    RuleRun run{.profile = profile, .output_color_space = std::move(output)};
    run.inspections.graphics = summary;
    return run(validate_graphics);
}

// One finding with object 7, shared by every case.
const RuleFailure finding{"finding", PdfObjectId{7, 0}};

struct GatingCase {
    const char* name;
    // Pointer to the summary list the case fills.
    std::vector<RuleFailure> GraphicsSummary::*list;
    Ids pdfa1;
    Ids pdfa2;
};

class GraphicsRuleGating : public ::testing::TestWithParam<GatingCase> {};

TEST_P(GraphicsRuleGating, FollowsTheProfile) {
    GraphicsSummary summary;
    summary.*GetParam().list = {finding};
    EXPECT_EQ(rule_ids(evaluate(P::PdfA1b, summary)), GetParam().pdfa1);
    EXPECT_EQ(rule_ids(evaluate(P::PdfA1a, summary)), GetParam().pdfa1);
    EXPECT_EQ(rule_ids(evaluate(P::PdfA2u, summary)), GetParam().pdfa2);
    EXPECT_EQ(rule_ids(evaluate(P::PdfA3b, summary)), GetParam().pdfa2);
    EXPECT_TRUE(evaluate(P::PdfUa1, summary).empty());
}

const Ids none;

// Rule ids carry the PDFA1B prefix under every profile. Transfer functions and rendering intents
// apply to all PDF/A parts, while soft masks, groups, alphas and the PDF/A-1 blend list apply only
// to PDF/A-1. The blending space, halftone and PDF/A-2 blend lists apply only from PDF/A-2 on.
INSTANTIATE_TEST_SUITE_P(
    Lists, GraphicsRuleGating,
    ::testing::Values(
        GatingCase{"Tr", &GraphicsSummary::transfer_functions, {"PDFA1B-EXTGSTATE-TR-001"}, {"PDFA1B-EXTGSTATE-TR-001"}},
        GatingCase{"Tr2", &GraphicsSummary::transfer_functions_2, {"PDFA1B-EXTGSTATE-TR2-001"},
                   {"PDFA1B-EXTGSTATE-TR2-001"}},
        GatingCase{"Intent", &GraphicsSummary::rendering_intents, {"PDFA1B-RENDERING-INTENT-001"},
                   {"PDFA1B-RENDERING-INTENT-001"}},
        GatingCase{"GsSoftMask", &GraphicsSummary::extgstate_soft_masks, {"PDFA1B-EXTGSTATE-SMASK-001"}, none},
        GatingCase{"XObjectSoftMask", &GraphicsSummary::xobject_soft_masks, {"PDFA1B-XOBJECT-SMASK-001"}, none},
        GatingCase{"Group", &GraphicsSummary::transparency_groups, {"PDFA1B-TRANSPARENCY-GROUP-001"}, none},
        GatingCase{"BlendPdfa1", &GraphicsSummary::blend_modes_pdfa1, {"PDFA1B-EXTGSTATE-BLEND-MODE-001"}, none},
        GatingCase{"BlendPdfa2", &GraphicsSummary::blend_modes_pdfa2, none, {"PDFA1B-EXTGSTATE-BLEND-MODE-001"}},
        GatingCase{"StrokeAlpha", &GraphicsSummary::stroke_alphas, {"PDFA1B-EXTGSTATE-STROKE-ALPHA-001"}, none},
        GatingCase{"FillAlpha", &GraphicsSummary::fill_alphas, {"PDFA1B-EXTGSTATE-FILL-ALPHA-001"}, none},
        GatingCase{"BlendingSpace", &GraphicsSummary::pages_without_blending_space, none,
                   {"PDFA1B-TRANSPARENCY-GROUP-CS-001"}},
        GatingCase{"Phase", &GraphicsSummary::halftone_phases, none, {"PDFA1B-EXTGSTATE-HTP-001"}},
        GatingCase{"HalftoneType", &GraphicsSummary::halftone_types, none, {"PDFA1B-HALFTONE-TYPE-001"}},
        GatingCase{"HalftoneName", &GraphicsSummary::halftone_names, none, {"PDFA1B-HALFTONE-NAME-001"}},
        GatingCase{"HalftoneTransfer", &GraphicsSummary::halftone_transfer_functions, none,
                   {"PDFA1B-HALFTONE-TRANSFER-FUNCTION-001"}}),
    [](const ::testing::TestParamInfo<GatingCase>& info) { return std::string(info.param.name); });

// Passing "RGB " as the output colour space removes the failure that an empty output leaves.
TEST(GraphicsRules, BlendingSpaceIsNeededOnlyWithoutAnOutputColourSpace) {
    GraphicsSummary summary;
    summary.pages_without_blending_space = {finding};
    EXPECT_EQ(rule_ids(evaluate(P::PdfA2b, summary)), Ids{"PDFA1B-TRANSPARENCY-GROUP-CS-001"});
    EXPECT_TRUE(evaluate(P::PdfA2b, summary, "RGB ").empty());
}

// Two findings in one list give a single failure with the first message. For stroke alphas under
// PDF/A-1 the shared object 7 is kept. For halftone transfer functions under PDF/A-2 the failure
// has no object even though both findings name 9, and the stroke alpha list is not reported there
// at all.
TEST(GraphicsRules, OneFailurePerRuleWithTheFirstMessage) {
    GraphicsSummary summary;
    summary.stroke_alphas = {{"used ExtGState dictionary has stroke alpha 0.5 instead of 1", PdfObjectId{7, 0}},
                             {"used ExtGState dictionary has stroke alpha 0.5 instead of 1", PdfObjectId{7, 0}}};
    summary.halftone_transfer_functions = {{"a /Cyan halftone has an invalid /TransferFunction entry", PdfObjectId{9, 0}},
                                           {"a /Spot1 halftone has an invalid /TransferFunction entry", PdfObjectId{9, 0}}};
    auto failures = evaluate(P::PdfA1b, summary);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message, "used ExtGState dictionary has stroke alpha 0.5 instead of 1");
    EXPECT_EQ(failures[0].object_id, (PdfObjectId{7, 0}));
    failures = evaluate(P::PdfA2b, summary);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message, "a /Cyan halftone has an invalid /TransferFunction entry");
    EXPECT_EQ(failures[0].object_id, std::nullopt);
}

}  // namespace
}  // namespace zezav_ivoridovid
