#include "zezav_ivoridovid/rules/failures.hpp"

#include <algorithm>
#include <utility>

#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid {

std::optional<JoinedFailure> joined_failure(const std::vector<RuleFailure>& findings) {
    if (findings.empty()) return std::nullopt;
    const RuleFailure& first = findings.front();
    const bool all_same = std::all_of(findings.begin(), findings.end(), [&](const RuleFailure& entry) {
        return entry.object_id == first.object_id && entry.message == first.message;
    });
    return JoinedFailure{all_same ? first.object_id : std::nullopt, first.message};
}

std::vector<RuleFailure> concatenated(const std::vector<RuleFailure>& first, const std::vector<RuleFailure>& second) {
    std::vector<RuleFailure> all = first;
    all.insert(all.end(), second.begin(), second.end());
    return all;
}

void Failures::report(const Rule& rule, std::optional<PdfObjectId> object_id) {
    report(rule, std::string(wording(rule.message, 0)), object_id);
}

void Failures::report(const Rule& rule, std::string message, std::optional<PdfObjectId> object_id) {
    if (applies(rule)) failures_.push_back({std::string(rule.id), std::move(message), object_id, rule.category});
}

void Failures::report_objects(const Rule& rule, const std::vector<PdfObjectId>& objects) {
    if (objects.empty()) return;
    report(rule, objects.size() == 1 ? std::optional<PdfObjectId>(objects.front()) : std::nullopt);
}

void Failures::aggregate(const Rule& rule, const std::vector<RuleFailure>& findings,
                         std::optional<std::string_view> location) {
    if (!applies(rule)) return;
    auto joined = joined_failure(findings);
    if (!joined) return;
    if (location && !findings.front().object_id) joined->message = std::string(*location) + ": " + joined->message;
    report(rule, std::move(joined->message), joined->object_id);
}

}  // namespace zezav_ivoridovid
