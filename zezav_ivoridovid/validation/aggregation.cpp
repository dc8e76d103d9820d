/*
 * Builds reported failures from rule findings. joined_failure reduces a list to its first message,
 * plus an object id kept only when every entry agrees. The aggregate functions append that as a
 * single Conformance failure, optionally prefixed with a location.
 */
#include "zezav_ivoridovid/validation/aggregation.hpp"

#include <algorithm>
#include <utility>

namespace zezav_ivoridovid {

ValidationFailure failure(std::string rule_id, std::string message, std::optional<PdfObjectId> object_id,
                          FailureCategory category) {
    return {std::move(rule_id), std::move(message), object_id, category};
}

std::optional<JoinedFailure> joined_failure(const std::vector<RuleFailure>& findings) {
    if (findings.empty()) return std::nullopt;
    const RuleFailure& first = findings.front();
    const bool all_same = std::all_of(findings.begin(), findings.end(), [&](const RuleFailure& entry) {
        return entry.object_id == first.object_id && entry.message == first.message;
    });
    // Example: two findings with the same message on objects 5 and 7 give that message with no
    // object id; if both are on object 5, id 5 is kept.
    return JoinedFailure{all_same ? first.object_id : std::nullopt, first.message};
}

void aggregate_failures(const std::vector<RuleFailure>& findings, std::string_view rule_id,
                        std::vector<ValidationFailure>& failures) {
    aggregate_failures_with_location(findings, rule_id, std::nullopt, failures);
}

void aggregate_failures_with_location(const std::vector<RuleFailure>& findings, std::string_view rule_id,
                                      std::optional<std::string_view> location,
                                      std::vector<ValidationFailure>& failures) {
    auto joined = joined_failure(findings);
    if (!joined) return;
    // Only the first entry's id is tested, so the prefix is added whenever that entry lacks an id,
    // whatever the later entries hold.
    if (location && !findings.front().object_id) joined->message = std::string(*location) + ": " + joined->message;
    failures.push_back(
        failure(std::string(rule_id), std::move(joined->message), joined->object_id, FailureCategory::Conformance));
}

}  // namespace zezav_ivoridovid
