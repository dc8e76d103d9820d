#pragma once

// One document through both entry points: the full report and the compliance answer, which
// stops at the first failing rule group and so must agree with the report's verdict.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/cpp/support/rule_run.hpp"
#include "zezav_ivoridovid/validation/pipeline.hpp"

namespace zezav_ivoridovid::testing {

struct EntryPathVerdict {
    std::vector<std::string> rule_ids;  // of the full report
    bool report_compliant = false;
    bool answer_compliant = false;
    std::string error;  // of either entry point, empty when both gave a result

    bool reports(std::string_view rule_id) const {
        return std::find(rule_ids.begin(), rule_ids.end(), rule_id) != rule_ids.end();
    }
};

inline EntryPathVerdict run_entry_paths(std::string_view bytes, ValidationProfile profile,
                                        const SafetyLimits& limits = {}) {
    EntryPathVerdict verdict;
    const auto report = validate_pdf_bytes(bytes, profile, limits);
    const auto answer = is_pdf_compliant_bytes(bytes, profile, limits);
    if (!report) verdict.error = report.error().display();
    if (!answer && verdict.error.empty()) verdict.error = answer.error().display();
    if (!verdict.error.empty()) return verdict;
    verdict.rule_ids = rule_ids(report.value());
    verdict.report_compliant = report.value().is_compliant;
    verdict.answer_compliant = answer.value().is_compliant;
    return verdict;
}

// Whether `rule_id` is reported (or not) for the document, and that the compliance answer
// agrees with the report: never compliant where the report names a failure.
inline void expect_rule_on_both_paths(std::string_view label, std::string_view bytes, ValidationProfile profile,
                                      std::string_view rule_id, bool reported) {
    const EntryPathVerdict verdict = run_entry_paths(bytes, profile);
    ASSERT_EQ(verdict.error, "") << label;
    EXPECT_EQ(verdict.reports(rule_id), reported) << label << ": " << ::testing::PrintToString(verdict.rule_ids);
    EXPECT_EQ(verdict.answer_compliant, verdict.report_compliant) << label;
    if (reported) {
        EXPECT_FALSE(verdict.answer_compliant) << label;
    }
}

}  // namespace zezav_ivoridovid::testing
