/*
 * Checks that the exit code and the operational flag of a report follow its failure categories.
 * Each case builds a PDF/A-1b report with one failure per listed category, all sharing a rule id
 * and message, and compares exit_code and has_operational_failure with the expected pair. No
 * failures give 0. Conformance, metadata or parser failures alone give 2. An operational failure
 * gives 1 and sets the flag, even when other categories come before it.
 */
#include "zezav_ivoridovid/report/render_exit_code.hpp"

#include <gtest/gtest.h>

#include "tests/cpp/report/report_fixtures.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::failure;

// One row: the test name suffix, the categories to report in order, and the expected exit code and
// operational flag.
struct ExitCase {
    const char* name;
    std::vector<FailureCategory> categories;
    int exit_code;
    bool operational;
};

class ExitCode : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitCode, FollowsTheWorstCategory) {
    std::vector<ValidationFailure> failures;
    for (FailureCategory category : GetParam().categories) failures.push_back(failure("PDFA1B-X-001", "m", category));
    const ValidationReport report = testing::report(ValidationProfile::PdfA1b, failures);
    EXPECT_EQ(exit_code(report), GetParam().exit_code);
    EXPECT_EQ(has_operational_failure(report), GetParam().operational);
}

// Each row's name becomes the gtest name, so every name must be a distinct valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitCode,
    ::testing::Values(ExitCase{"Compliant", {}, 0, false},
                      ExitCase{"Conformance", {FailureCategory::Conformance}, 2, false},
                      ExitCase{"Metadata", {FailureCategory::Metadata}, 2, false},
                      ExitCase{"ParserAloneIsNotOperational", {FailureCategory::Parser}, 2, false},
                      ExitCase{"Operational", {FailureCategory::Operational}, 1, true},
                      ExitCase{"OperationalAfterOthers",
                               {FailureCategory::Conformance, FailureCategory::Parser, FailureCategory::Operational},
                               1, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zezav_ivoridovid
