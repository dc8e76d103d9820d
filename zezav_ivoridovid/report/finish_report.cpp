/*
 * Turns collected failures into a final report. Rule ids are first rewritten for the profile, the
 * failures are then stably sorted by that rewritten id, and the counts are derived from the
 * failure count and the given total.
 */
#include "zezav_ivoridovid/report/finish_report.hpp"

#include <algorithm>
#include <utility>

#include "zezav_ivoridovid/report/reported_rule_id.hpp"

namespace zezav_ivoridovid {

ValidationReport finish_report(std::optional<DocumentFacts> document, ValidationProfile profile,
                               std::vector<ValidationFailure> failures, std::size_t total) {
    // Rewriting comes before sorting, so the order follows the ids the report shows rather than
    // the ids as written.
    for (auto& failure : failures) failure.rule_id = reported_rule_id(failure.rule_id, profile);
    // std::string compares as unsigned bytes (char_traits<char>::lt), a proper prefix first.
    std::stable_sort(failures.begin(), failures.end(),
                     [](const ValidationFailure& a, const ValidationFailure& b) { return a.rule_id < b.rule_id; });

    ValidationReport report;
    report.document = std::move(document);
    report.failed = failures.size();
    report.total = total;
    // Clamped at zero: with total 5 and 7 failures, passed is 0 instead of a wrapped size_t.
    report.passed = total > report.failed ? total - report.failed : 0;
    report.is_compliant = failures.empty();
    report.preliminary = false;
    report.profile = profile;
    report.failures = std::move(failures);
    return report;
}

}  // namespace zezav_ivoridovid
