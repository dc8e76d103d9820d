/*
 * Checks how several rule findings collapse into one reported failure. joined_failure keeps the
 * first message, and keeps an object id only when every finding names the same object and
 * generation with the same message. The aggregate functions append at most one Conformance failure
 * per list, and nothing for an empty list.
 */
#include "zezav_ivoridovid/validation/aggregation.hpp"

#include <gtest/gtest.h>

#include "tests/cpp/validation/failure_printer.hpp"

#include <optional>
#include <vector>

namespace zezav_ivoridovid {
namespace {

constexpr PdfObjectId id5{5, 0};
constexpr PdfObjectId id7{7, 0};
// Shares id5's object number but not its generation, so a case can show that both parts of the id
// must match.
constexpr PdfObjectId id5_gen1{5, 1};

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
        // Every case's first message is "a", so the joined message is the first entry's even where
        // the second says "b".
        EXPECT_EQ(joined->message, "a") << c.name;
        EXPECT_EQ(joined->object_id, c.object_id) << c.name;
    }
    // An empty list gives an empty result, not a failure with an empty message.
    EXPECT_FALSE(joined_failure({}));
}

TEST(AggregateFailures, AtMostOneConformanceFailurePerList) {
    std::vector<ValidationFailure> failures;
    aggregate_failures({}, "PDFA1B-X-001", failures);
    EXPECT_TRUE(failures.empty());

    // The empty call above added nothing, so a size of 1 shows three findings give one failure; it
    // drops the id because id5, id7 and a missing id disagree.
    aggregate_failures({{"first", id5}, {"second", id7}, {"third", std::nullopt}}, "PDFA1B-X-001", failures);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], (ValidationFailure{"PDFA1B-X-001", "first", std::nullopt, FailureCategory::Conformance}));
}

TEST(AggregateFailuresWithLocation, PrefixesOnlyEntriesWithoutObjectId) {
    struct Case {
        std::vector<RuleFailure> findings;
        std::optional<std::string_view> location;
        ValidationFailure expected;
    };
    // In the last case the joined id is dropped, yet "x: " is not added; the prefixed cases are
    // those where no entry has an id.
    const Case cases[] = {
        {{{"bad", std::nullopt}}, "direct profile", {"R", "direct profile: bad", std::nullopt, FailureCategory::Conformance}},
        {{{"bad", id5}}, "direct profile", {"R", "bad", id5, FailureCategory::Conformance}},
        {{{"bad", id5}, {"bad", id5}}, "direct profile", {"R", "bad", id5, FailureCategory::Conformance}},
        {{{"bad", std::nullopt}, {"bad", std::nullopt}}, "x", {"R", "x: bad", std::nullopt, FailureCategory::Conformance}},
        {{{"bad", std::nullopt}}, std::nullopt, {"R", "bad", std::nullopt, FailureCategory::Conformance}},
        {{{"bad", id5}, {"other", std::nullopt}}, "x", {"R", "bad", std::nullopt, FailureCategory::Conformance}},
    };
    for (const auto& c : cases) {
        std::vector<ValidationFailure> failures;
        aggregate_failures_with_location(c.findings, "R", c.location, failures);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0], c.expected) << c.expected.message;
    }
    std::vector<ValidationFailure> failures;
    // An empty list adds nothing even when a location is given.
    aggregate_failures_with_location({}, "R", "x", failures);
    EXPECT_TRUE(failures.empty());
}

TEST(Failure, PlainConstructor) {
    EXPECT_EQ(failure("PDFA1B-X-001", "m", id7, FailureCategory::Metadata),
              (ValidationFailure{"PDFA1B-X-001", "m", id7, FailureCategory::Metadata}));
}

}  // namespace
}  // namespace zezav_ivoridovid
