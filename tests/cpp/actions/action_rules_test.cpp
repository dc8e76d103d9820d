/*
 * Tests the action rule groups by building an ActionSummary directly, running it through a RuleRun
 * under one profile, and comparing the rule ids or failures that come back. A parameterised suite
 * fixes, list by list, which findings each profile reports and in what order: both PDF/A-1
 * profiles share one expectation, PDF/A-2b and PDF/A-3u share another, and PDF/UA-1 reports
 * nothing. Further tests cover a widget with both /A and /AA under PDF/A-2, media clip rules that
 * fire only under PDF/UA, and the deduplication done by add_finding.
 */
#include "zezav_ivoridovid/actions/action_rules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cpp/support/rule_run.hpp"

namespace zezav_ivoridovid {
namespace {

using enum ValidationProfile;

// Only the actions inspection is filled in, so every other inspection keeps its default and cannot
// add failures to the result.
std::vector<ValidationFailure> evaluate(ValidationProfile profile, const ActionSummary& summary, RuleGroup rules) {
    RuleRun run{.profile = profile};
    run.inspections.actions = summary;
    return run(rules);
}

// Without an id the finding names no object, which is what most gating cases use.
RuleFailure finding(std::string message, std::optional<PdfObjectId> id = {}) { return {std::move(message), id}; }

// name becomes the test name suffix; pdfa1_rules is expected for PdfA1b and PdfA1a, and
// pdfa2_rules for PdfA2b and PdfA3u.
struct GatingCase {
    const char* name;
    ActionSummary summary;
    std::vector<std::string> pdfa1_rules;
    std::vector<std::string> pdfa2_rules;
};

class ActionRuleGating : public ::testing::TestWithParam<GatingCase> {};

TEST_P(ActionRuleGating, FollowsTheProfile) {
    const GatingCase& c = GetParam();
    EXPECT_EQ(rule_ids(evaluate(PdfA1b, c.summary, validate_actions)), c.pdfa1_rules);
    EXPECT_EQ(rule_ids(evaluate(PdfA1a, c.summary, validate_actions)), c.pdfa1_rules);
    EXPECT_EQ(rule_ids(evaluate(PdfA2b, c.summary, validate_actions)), c.pdfa2_rules);
    EXPECT_EQ(rule_ids(evaluate(PdfA3u, c.summary, validate_actions)), c.pdfa2_rules);
    EXPECT_TRUE(evaluate(PdfUa1, c.summary, validate_actions).empty());
}

// Under PDF/A-2 a widget /AA finding is reported under the widget action id. Each action type list
// counts only under its own part. Page /AA counts only under PDF/A-2, and outline entries never
// produce a failure here.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionRuleGating,
    ::testing::Values(
        GatingCase{"Nothing", {}, {}, {}},
        GatingCase{"WidgetAction", {.widget_actions = {finding("w")}}, {"PDFA1B-WIDGET-ACTION-001"},
                   {"PDFA1B-WIDGET-ACTION-001"}},
        GatingCase{"WidgetAdditionalActions", {.widget_additional_actions = {finding("w")}},
                   {"PDFA1B-WIDGET-ADDITIONAL-ACTIONS-001"}, {"PDFA1B-WIDGET-ACTION-001"}},
        GatingCase{"ActionTypeOfPdfA1", {.pdfa1_action_types = {finding("a")}}, {"PDFA1B-ACTION-TYPE-001"}, {}},
        GatingCase{"ActionTypeOfPdfA2", {.pdfa2_action_types = {finding("a")}}, {}, {"PDFA1B-ACTION-TYPE-001"}},
        GatingCase{"PageAdditionalActions", {.page_additional_actions = {finding("p")}}, {},
                   {"PDFA1B-PAGE-ADDITIONAL-ACTIONS-001"}},
        GatingCase{"OutlineEntriesAreNotJudgedHere", {.outline_entries = {finding("o")}}, {}, {}},
        GatingCase{"AllInOrder",
                   {.pdfa1_action_types = {finding("a")},
                    .pdfa2_action_types = {finding("a")},
                    .named_actions = {finding("n")},
                    .widget_actions = {finding("w")},
                    .widget_additional_actions = {finding("w")},
                    .field_additional_actions = {finding("f")},
                    .catalog_additional_actions = {finding("c")},
                    .page_additional_actions = {finding("p")}},
                   {"PDFA1B-WIDGET-ACTION-001", "PDFA1B-WIDGET-ADDITIONAL-ACTIONS-001", "PDFA1B-ACTION-TYPE-001",
                    "PDFA1B-NAMED-ACTION-001", "PDFA1B-FIELD-ADDITIONAL-ACTIONS-001",
                    "PDFA1B-CATALOG-ADDITIONAL-ACTIONS-001"},
                   {"PDFA1B-WIDGET-ACTION-001", "PDFA1B-ACTION-TYPE-001", "PDFA1B-NAMED-ACTION-001",
                    "PDFA1B-FIELD-ADDITIONAL-ACTIONS-001", "PDFA1B-CATALOG-ADDITIONAL-ACTIONS-001",
                    "PDFA1B-PAGE-ADDITIONAL-ACTIONS-001"}}),
    [](const ::testing::TestParamInfo<GatingCase>& info) { return std::string(info.param.name); });

// Both findings name object 4 0, so under PDF/A-2 they join into a single widget action failure.
TEST(ActionRules, WidgetWithBothReportsItsActionFirstUnderPdfA2) {
    const ActionSummary summary{.widget_actions = {finding("annotation 0 on page 1 is a Widget containing /A", {{4, 0}})},
                                .widget_additional_actions = {
                                    finding("annotation 0 on page 1 is a Widget containing /AA", {{4, 0}})}};
    const auto failures = evaluate(PdfA2b, summary, validate_actions);
    // One failure, not two, and its message is the /A finding's because widget_actions is read
    // before widget_additional_actions.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message, "annotation 0 on page 1 is a Widget containing /A");
    EXPECT_EQ(failures[0].object_id, std::nullopt);  // two messages for one object name no object
    EXPECT_EQ(failures[0].category, FailureCategory::Conformance);
}

TEST(ActionRules, MediaClipsUnderPdfUaOnly) {
    const ActionSummary summary{.media_clips_without_ct = {finding("clip is missing /CT", {{5, 0}})},
                                .media_clips_without_alt = {finding("clip /Alt", {{5, 0}})}};
    // Each list yields its own rule, CT before Alt, and a single finding keeps its object id.
    const auto failures = evaluate(PdfUa1, summary, validate_media_clips);
    EXPECT_EQ(rule_ids(failures), (std::vector<std::string>{"PDFUA1-MEDIA-CLIP-CT-001", "PDFUA1-MEDIA-CLIP-ALT-001"}));
    EXPECT_EQ(failures[0].object_id, (PdfObjectId{5, 0}));
    // The same summary yields nothing under a PDF/A profile.
    EXPECT_TRUE(evaluate(PdfA2b, summary, validate_media_clips).empty());
}

TEST(ActionFindings, ListsKeepWhatTheirAggregationReads) {
    // Feeds findings through add_finding one at a time, as the inspections do.
    const auto kept = [](std::initializer_list<RuleFailure> findings) {
        std::vector<RuleFailure> list;
        for (const RuleFailure& f : findings) add_finding(list, f);
        return list;
    };
    const RuleFailure a = finding("a", {{1, 0}}), b = finding("b", {{2, 0}});
    // Repeats of one finding collapse to a single entry.
    EXPECT_EQ(kept({a, a, a}), (std::vector{a}));
    // Duplicates are dropped even when they are not adjacent, and first-seen order is kept: a, a,
    // b, a, b gives a, b.
    EXPECT_EQ(kept({a, a, b, a, b}), (std::vector{a, b}));
    // Deduplication must not change what joined_failure reports, so the object id from the kept
    // list matches the one from the raw list.
    EXPECT_EQ(joined_failure(kept({a, a, b}))->object_id, joined_failure({a, a, b})->object_id);
}

}  // namespace
}  // namespace zezav_ivoridovid
