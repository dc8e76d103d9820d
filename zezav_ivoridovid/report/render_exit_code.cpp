/*
 * Maps a report to a process exit code, letting any Operational failure outrank the compliance
 * result.
 */
#include "zezav_ivoridovid/report/render_exit_code.hpp"

#include <algorithm>

namespace zezav_ivoridovid {

bool has_operational_failure(const ValidationReport& report) {
    return std::ranges::any_of(report.failures, [](const ValidationFailure& failure) {
        return failure.category == FailureCategory::Operational;
    });
}

int exit_code(const ValidationReport& report) {
    // Checked first, so one Operational failure among other failures still gives 1.
    if (has_operational_failure(report)) return 1;
    return report.is_compliant ? 0 : 2;
}

}  // namespace zezav_ivoridovid
