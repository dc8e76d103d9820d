/*
 * Tests validate_object_limits through RuleRun by placing a summary straight into the syntax
 * inspections, so no PDF is parsed. with_every_finding fills every list, so the cases show which
 * rules each profile runs and in what order, and when a failure names an object.
 */
#include "zezav_ivoridovid/object_limits/object_limits_rules.hpp"

#include <gtest/gtest.h>

#include "tests/cpp/support/rule_run.hpp"

#include <string>
#include <vector>

namespace zezav_ivoridovid {
namespace {

using P = ValidationProfile;
using Ids = std::vector<std::string>;

// Two distinct offenders, so a test can tell which list fed a failure.
constexpr PdfObjectId first{4, 0}, second{9, 0};

std::vector<ValidationFailure> evaluate(P profile, const ObjectLimitsSummary& limits) {
    RuleRun run{.profile = profile};
    // Only the object-limits part of the inspections is set; the rest stays default.
    run.inspections.syntax.object_limits = limits;
    return run(validate_object_limits);
}

ObjectLimitsSummary with_every_finding() {
    ObjectLimitsSummary limits;
    limits.integers_out_of_range = {first};
    limits.reals_beyond_pdfa1 = {first};
    // Only this real list holds `second`, so the PDF/A-2 real failure can be told from the PDF/A-1
    // one.
    limits.reals_beyond_pdfa2 = {second};
    limits.reals_below_minimum = {first};
    limits.strings_beyond_65535 = {first};
    // Two offenders here, so the PDF/A-2 string failure names no object.
    limits.strings_beyond_32767 = {first, second};
    limits.names_beyond_127 = {first};
    limits.arrays_beyond_8191 = {first};
    limits.dictionaries_beyond_4095 = {first};
    limits.too_many_indirect_objects = true;
    return limits;
}

TEST(ObjectLimitsRules, GatedByPartInOrder) {
    const struct {
        P profile;
        Ids expected;
    } cases[] = {
        {P::PdfA1b,
         {"PDFA1B-INTEGER-RANGE-001", "PDFA1B-REAL-RANGE-001", "PDFA1B-STRING-LENGTH-001", "PDFA1B-NAME-LENGTH-001",
          "PDFA1B-ARRAY-LENGTH-001", "PDFA1B-DICTIONARY-LENGTH-001", "PDFA1B-INDIRECT-OBJECT-COUNT-001"}},
        {P::PdfA2u,
         {"PDFA1B-INTEGER-RANGE-001", "PDFA1B-REAL-RANGE-001", "PDFA1B-STRING-LENGTH-001", "PDFA1B-NAME-LENGTH-001",
          "PDFA1B-REAL-MINIMUM-001", "PDFA1B-INDIRECT-OBJECT-COUNT-001"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rule_ids(evaluate(c.profile, with_every_finding())), c.expected) << debug_text(c.profile);
    }
}

TEST(ObjectLimitsRules, ObjectIdOnlyForASingleOffender) {
    const auto pdfa1 = evaluate(P::PdfA1b, with_every_finding());
    const auto pdfa2 = evaluate(P::PdfA3b, with_every_finding());
    // Index 2 is the string rule for both profiles; under PDF/A-1 it names `first`, the only entry
    // of strings_beyond_65535.
    EXPECT_EQ(pdfa1[2], (ValidationFailure{"PDFA1B-STRING-LENGTH-001", "a string exceeds the PDF/A string-length limit",
                                           first, FailureCategory::Conformance}));
    EXPECT_EQ(pdfa2[2].object_id, std::nullopt);  // two strings beyond 32767 bytes
    // Under PDF/A-2 the real rule reads reals_beyond_pdfa2, so it names `second`.
    EXPECT_EQ(pdfa2[1].object_id, second);
    // The indirect-object count is a flag and names no object.
    EXPECT_EQ(pdfa1.back().object_id, std::nullopt);

    // An empty summary gives no failures at all.
    EXPECT_TRUE(evaluate(P::PdfA1b, ObjectLimitsSummary{}).empty());
}

}  // namespace
}  // namespace zezav_ivoridovid
