#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/profile.hpp"
#include "zezav_ivoridovid/rules/rule.hpp"

namespace zezav_ivoridovid {

struct JoinedFailure {
    std::optional<PdfObjectId> object_id;
    std::string message;
};

// What a non-empty list of findings reports: the first message, and the first object id only
// when every entry names that same object with that same message. None for an empty list.
std::optional<JoinedFailure> joined_failure(const std::vector<RuleFailure>& findings);

// The findings of two lists that one rule reports as one, the first list's first.
std::vector<RuleFailure> concatenated(const std::vector<RuleFailure>& first, const std::vector<RuleFailure>& second);

// The failures of one rule evaluation. Rule code reports through a rule's row only, and a row
// whose profiles exclude the evaluated profile reports nothing: rule code never gates on the
// profile a row already names.
class Failures {
public:
    explicit Failures(ValidationProfile profile) : profile_(profile) {}

    ValidationProfile profile() const { return profile_; }
    bool applies(const Rule& rule) const { return rule.profiles.contains(profile_); }

    // A failure with the row's own message (its first wording), its one occurrence.
    void report(const Rule& rule, std::optional<PdfObjectId> object_id = {});
    // A failure with the message the rule filled in from the row's pattern, seen on `page`.
    void report(const Rule& rule, std::string message, std::optional<PdfObjectId> object_id = {},
                std::optional<std::size_t> page = {});

    // One failure with the row's message for a non-empty list of offending objects, naming the
    // object only when it is the only one; each object is an occurrence.
    void report_objects(const Rule& rule, const std::vector<PdfObjectId>& objects);

    // At most one failure for a list of findings (joined_failure), so one rule reports once
    // however many objects break it; the findings are its occurrences. With a location, an entry
    // without object id reads "{location}: {message}".
    void aggregate(const Rule& rule, const std::vector<RuleFailure>& findings,
                   std::optional<std::string_view> location = {});

    bool empty() const { return failures_.empty(); }
    std::size_t size() const { return failures_.size(); }
    const std::vector<ValidationFailure>& list() const { return failures_; }
    std::vector<ValidationFailure> take() && { return std::move(failures_); }

private:
    void add(const Rule& rule, std::string message, std::optional<PdfObjectId> object_id,
             std::vector<Occurrence> occurrences, std::size_t count);

    ValidationProfile profile_;
    std::vector<ValidationFailure> failures_;
};

}  // namespace zezav_ivoridovid
