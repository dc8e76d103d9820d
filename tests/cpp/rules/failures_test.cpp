/*
 * Tests the Failures collector, which turns a rule's findings into ValidationFailure entries for
 * one profile. report adds one entry with the rule's fixed text or a given message. report_objects
 * names an object only when exactly one is given. aggregate folds a list of findings into one
 * entry through joined_failure, optionally prefixing a location. Rules whose profile set excludes
 * the collector's profile add nothing, and entries keep at most kept_occurrence_count occurrences
 * while counting all of them.
 */
#include "zezav_ivoridovid/rules/failures.hpp"

#include <gtest/gtest.h>

#include "tests/cpp/support/failure_printer.hpp"

#include <optional>
#include <vector>

namespace zezav_ivoridovid {
namespace {

constexpr PdfObjectId id5{5, 0};
constexpr PdfObjectId id7{7, 0};
constexpr PdfObjectId id5_gen1{5, 1};

// x_rule and r_rule apply to every PDF/A profile, while metadata_rule applies only to PDF/A-1, so
// a PDF/A-2b collector drops it.
constexpr Rule x_rule{"PDFA1B-X-001", FailureCategory::Conformance, profile_sets::pdfa, "x"};
constexpr Rule r_rule{"R", FailureCategory::Conformance, profile_sets::pdfa, "r"};
constexpr Rule metadata_rule{"PDFA1B-X-001", FailureCategory::Metadata, profile_sets::pdfa1, "fixed message"};

// The joined message is the first finding's. The object id survives only when every finding has
// the same message and the same number and generation. An empty list yields no result.
TEST(JoinedFailure, ObjectIdOnlyWhenEveryEntryAgrees) {
    struct Case {
        const char* name;
        std::vector<RuleFailure> findings;
        std::optional<PdfObjectId> object_id;
    };
    const Case cases[] = {
        {"single with id", {{"a", id5}}, id5},
        {"single without id", {{"a", std::nullopt}}, std::nullopt},
        {"same id same message", {{"a", id5}, {"a", id5}}, id5},
        {"different objects", {{"a", id5}, {"a", id7}}, std::nullopt},
        {"different generations", {{"a", id5}, {"a", id5_gen1}}, std::nullopt},
        {"same id different message", {{"a", id5}, {"b", id5}}, std::nullopt},
        {"second entry without id", {{"a", id5}, {"a", std::nullopt}}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto joined = joined_failure(c.findings);
        ASSERT_TRUE(joined) << c.name;
        EXPECT_EQ(joined->message, "a") << c.name;
        EXPECT_EQ(joined->object_id, c.object_id) << c.name;
    }
    EXPECT_FALSE(joined_failure({}));
}

// However many findings there are, aggregate adds a single entry; here the messages differ, so it
// keeps "first" and no object id.
TEST(AggregateFailures, AtMostOneConformanceFailurePerList) {
    Failures failures(ValidationProfile::PdfA1b);
    failures.aggregate(x_rule, {});
    EXPECT_TRUE(failures.empty());

    failures.aggregate(x_rule, {{"first", id5}, {"second", id7}, {"third", std::nullopt}});
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures.list()[0],
              (ValidationFailure{"PDFA1B-X-001", "first", std::nullopt, FailureCategory::Conformance}));
}

TEST(AggregateFailuresWithLocation, PrefixesOnlyEntriesWithoutObjectId) {
    struct Case {
        std::vector<RuleFailure> findings;
        std::optional<std::string_view> location;
        ValidationFailure expected;
    };
    // A finding is prefixed with "location: " only when it has no object id, and the joined
    // message is the first finding's. That is why the last row keeps "bad" bare although the
    // joined entry loses its id.
    const Case cases[] = {
        {{{"bad", std::nullopt}}, "direct profile", {"R", "direct profile: bad", std::nullopt, FailureCategory::Conformance}},
        {{{"bad", id5}}, "direct profile", {"R", "bad", id5, FailureCategory::Conformance}},
        {{{"bad", id5}, {"bad", id5}}, "direct profile", {"R", "bad", id5, FailureCategory::Conformance}},
        {{{"bad", std::nullopt}, {"bad", std::nullopt}}, "x", {"R", "x: bad", std::nullopt, FailureCategory::Conformance}},
        {{{"bad", std::nullopt}}, std::nullopt, {"R", "bad", std::nullopt, FailureCategory::Conformance}},
        {{{"bad", id5}, {"other", std::nullopt}}, "x", {"R", "bad", std::nullopt, FailureCategory::Conformance}},
    };
    for (const auto& c : cases) {
        Failures failures(ValidationProfile::PdfA2b);
        failures.aggregate(r_rule, c.findings, c.location);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures.list()[0], c.expected) << c.expected.message;
    }
    Failures failures(ValidationProfile::PdfA2b);
    // Empty findings add nothing, even with a location.
    failures.aggregate(r_rule, {}, "x");
    EXPECT_TRUE(failures.empty());
}

TEST(Failures, ReportCarriesTheRowsIdAndCategory) {
    Failures failures(ValidationProfile::PdfA1a);
    // Without a message, report uses the rule's own text; both entries take the rule's id and
    // Metadata category.
    failures.report(metadata_rule, "m", id7);
    failures.report(metadata_rule);
    EXPECT_EQ(failures.list(), (std::vector<ValidationFailure>{
                                   {"PDFA1B-X-001", "m", id7, FailureCategory::Metadata},
                                   {"PDFA1B-X-001", "fixed message", std::nullopt, FailureCategory::Metadata}}));
}

TEST(Failures, RowsOutsideTheProfileReportNothing) {
    Failures failures(ValidationProfile::PdfA2b);
    failures.report(metadata_rule, "m", id7);
    failures.aggregate(metadata_rule, {{"a", id5}});
    failures.report_objects(metadata_rule, {id5});
    EXPECT_TRUE(failures.empty());
}

TEST(Failures, ReportObjectsNamesASoleObject) {
    Failures failures(ValidationProfile::PdfA1b);
    // No objects add nothing, one object is named, and several objects give an entry without an
    // object id.
    failures.report_objects(x_rule, {});
    failures.report_objects(x_rule, {id5});
    failures.report_objects(x_rule, {id5, id7});
    EXPECT_EQ(failures.list(), (std::vector<ValidationFailure>{
                                   {"PDFA1B-X-001", "x", id5, FailureCategory::Conformance},
                                   {"PDFA1B-X-001", "x", std::nullopt, FailureCategory::Conformance}}));
}

// What each way of reporting keeps as occurrences: (message, object, page) in order, and the count.
TEST(Failures, OccurrencesAndCount) {
    using Occurrences = std::vector<Occurrence>;
    // unkept_after 40 on the last finding adds 40 to the count, so the two kept findings give 42.
    RuleFailure dropped_after{"b", std::nullopt, 3};
    dropped_after.unkept_after = 40;
    struct Case {
        const char* name;
        void (*report)(Failures&, const RuleFailure&);
        Occurrences occurrences;
        std::size_t count;
    };
    // report_objects keeps each object as an occurrence with the rule's text and no page, so its
    // count is 2 although the entry names no object.
    const Case cases[] = {
        {"report", [](Failures& f, const RuleFailure&) { f.report(x_rule, "m", id5); }, {{"m", id5, std::nullopt}}, 1},
        {"report objects", [](Failures& f, const RuleFailure&) { f.report_objects(x_rule, {id5, id7}); },
         {{"x", id5, std::nullopt}, {"x", id7, std::nullopt}}, 2},
        {"aggregate", [](Failures& f, const RuleFailure&) { f.aggregate(x_rule, {{"a", id5, 1}, {"b", id7, 3}}); },
         {{"a", id5, 1}, {"b", id7, 3}}, 2},
        {"aggregate with location",
         [](Failures& f, const RuleFailure&) { f.aggregate(x_rule, {{"a", id5, 1}, {"b", std::nullopt, 2}}, "loc"); },
         {{"a", id5, 1}, {"loc: b", std::nullopt, 2}}, 2},
        {"aggregate counts the unkept",
         [](Failures& f, const RuleFailure& last) { f.aggregate(x_rule, {{"a", id5, 1}, last}); },
         {{"a", id5, 1}, {"b", std::nullopt, 3}}, 42},
    };
    for (const auto& c : cases) {
        Failures failures(ValidationProfile::PdfA1b);
        c.report(failures, dropped_after);
        ASSERT_EQ(failures.size(), 1u) << c.name;
        EXPECT_EQ(failures.list()[0].occurrences, c.occurrences) << c.name;
        EXPECT_EQ(failures.list()[0].count, c.count) << c.name;
    }
}

TEST(Failures, KeepsTheFirstOccurrencesAndCountsAll) {
    // The last finding differs only in its page and is beyond the kept limit, so it is counted but
    // not stored.
    std::vector<RuleFailure> findings(kept_occurrence_count + 10, RuleFailure{"a", id5, 1});
    findings.back().page = 2;
    Failures failures(ValidationProfile::PdfA1b);
    failures.aggregate(x_rule, findings);
    const ValidationFailure& failure = failures.list()[0];
    EXPECT_EQ(failure.occurrences.size(), kept_occurrence_count);
    EXPECT_EQ(failure.count, kept_occurrence_count + 10);
    EXPECT_EQ(failure.object_id, id5);  // the page is no part of what was found
}

}  // namespace
}  // namespace zezav_ivoridovid
