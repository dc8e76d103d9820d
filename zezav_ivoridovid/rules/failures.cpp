/*
 * Collects the failures of one rule evaluation. Every path builds a message, a capped occurrence
 * list and an uncapped count, then funnels into add. add drops rules whose profiles exclude the
 * evaluated profile and appends the rest. aggregate merges findings through joined_failure;
 * report_objects does the same for object ids.
 */
#include "zezav_ivoridovid/rules/failures.hpp"

#include <algorithm>
#include <ranges>
#include <utility>

#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid {

std::optional<JoinedFailure> joined_failure(const std::vector<RuleFailure>& findings) {
    if (findings.empty()) return std::nullopt;
    const RuleFailure& first = findings.front();
    const bool all_same = std::all_of(findings.begin(), findings.end(), [&](const RuleFailure& entry) {
        return entry.object_id == first.object_id && entry.message == first.message;
    });
    // One finding, or several identical ones, keep their object. Findings on objects 5 and 6 give
    // no object but keep the first message.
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

void Failures::report(const Rule& rule, std::string message, std::optional<PdfObjectId> object_id,
                      std::optional<std::size_t> page) {
    // The occurrence copies the message before the message is moved into the failure.
    std::vector<Occurrence> occurrences{{message, object_id, page}};
    add(rule, std::move(message), object_id, std::move(occurrences), 1);
}

void Failures::report_objects(const Rule& rule, const std::vector<PdfObjectId>& objects) {
    if (objects.empty() || !applies(rule)) return;
    const std::string message(wording(rule.message, 0));
    std::vector<Occurrence> occurrences;
    // Keeps at most kept_occurrence_count occurrences while the count covers every object: 300
    // objects keep 256 occurrences and count 300.
    for (const PdfObjectId& id : objects | std::views::take(kept_occurrence_count)) {
        occurrences.push_back({message, id, std::nullopt});
    }
    add(rule, message, objects.size() == 1 ? std::optional<PdfObjectId>(objects.front()) : std::nullopt,
        std::move(occurrences), objects.size());
}

void Failures::aggregate(const Rule& rule, const std::vector<RuleFailure>& findings,
                         std::optional<std::string_view> location) {
    if (!applies(rule)) return;
    auto joined = joined_failure(findings);
    if (!joined) return;
    const auto located = [&](const RuleFailure& finding) {
        // Only entries without an object id get the location prefix.
        return location && !finding.object_id ? std::string(*location) + ": " + finding.message : finding.message;
    };
    std::vector<Occurrence> occurrences;
    std::size_t count = 0;
    for (const RuleFailure& finding : findings) {
        if (occurrences.size() < kept_occurrence_count) {
            occurrences.push_back({located(finding), finding.object_id, finding.page});
        }
        // Each finding counts itself plus the findings its bounded list dropped after it, so
        // unkept_after 3 adds 4.
        count += 1 + finding.unkept_after;
    }
    add(rule, located(findings.front()), joined->object_id, std::move(occurrences), count);
}

void Failures::add(const Rule& rule, std::string message, std::optional<PdfObjectId> object_id,
                   std::vector<Occurrence> occurrences, std::size_t count) {
    // Checked here as well because the report overloads call add without checking applies.
    if (!applies(rule)) return;
    failures_.push_back(
        {std::string(rule.id), std::move(message), object_id, rule.category, std::move(occurrences), count});
}

}  // namespace zezav_ivoridovid
