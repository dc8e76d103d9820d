#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// A plain reported failure, for rules evaluated inline.
ValidationFailure failure(std::string rule_id, std::string message, std::optional<PdfObjectId> object_id,
                          FailureCategory category);

struct JoinedFailure {
    std::optional<PdfObjectId> object_id;
    std::string message;
};

// What a non-empty list of findings reports: the first message, and the first object id only
// when every entry names that same object with that same message. None for an empty list.
std::optional<JoinedFailure> joined_failure(const std::vector<RuleFailure>& findings);

// Appends at most one Conformance failure for the list, so one rule reports once however many
// objects break it.
void aggregate_failures(const std::vector<RuleFailure>& findings, std::string_view rule_id,
                        std::vector<ValidationFailure>& failures);

// As aggregate_failures; a first entry without object id is prefixed with "{location}: ".
void aggregate_failures_with_location(const std::vector<RuleFailure>& findings, std::string_view rule_id,
                                      std::optional<std::string_view> location,
                                      std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
