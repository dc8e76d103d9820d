/*
 * Builders for report values used by the render tests: a failure, a DocumentFacts with only the
 * version and counts set, and a ValidationReport whose total comes from the profile's implemented
 * checks.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zezav_ivoridovid/report/report.hpp"

namespace zezav_ivoridovid::testing {

inline ValidationFailure failure(std::string rule_id, std::string message,
                                 FailureCategory category = FailureCategory::Conformance,
                                 std::optional<PdfObjectId> object_id = std::nullopt) {
    // The brace order is rule id, message, object id, category, which differs from the parameter
    // order.
    return {std::move(rule_id), std::move(message), object_id, category};
}

inline DocumentFacts document(std::string version, std::size_t page_count, std::size_t object_count) {
    DocumentFacts facts;
    facts.version = std::move(version);
    facts.page_count = page_count;
    facts.object_count = object_count;
    return facts;
}

// A finished report as the pipeline hands it over: counts follow the failures.
inline ValidationReport report(ValidationProfile profile, std::vector<ValidationFailure> failures = {},
                               std::optional<std::string> path = std::nullopt) {
    ValidationReport result;
    result.document = document("1.4", 1, 7);
    result.failures = std::move(failures);
    result.path = std::move(path);
    result.total = implemented_check_count(profile);
    result.failed = result.failures.size();
    // passed is clamped at zero, so a total of 2 with 3 failures gives 0.
    result.passed = result.failed > result.total ? 0 : result.total - result.failed;
    // Compliance means no failures, whatever the counts say.
    result.is_compliant = result.failures.empty();
    result.profile = profile;
    return result;
}

}  // namespace zezav_ivoridovid::testing
