/*
 * Declares the report model. A report holds optional document facts, its failures and its three
 * counts, while ComplianceResult pairs a profile with a verdict. A std::hash specialization lets
 * ComplianceResult key unordered containers.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/profile.hpp"

namespace zezav_ivoridovid {

struct ValidationCounts {
    std::size_t total = 0;
    std::size_t passed = 0;
    std::size_t failed = 0;

    friend bool operator==(const ValidationCounts&, const ValidationCounts&) = default;
};

struct ValidationReport {
    std::optional<DocumentFacts> document;
    std::vector<ValidationFailure> failures;
    std::optional<std::string> path;
    std::size_t total = 0;
    std::size_t passed = 0;
    std::size_t failed = 0;
    // Defaults to compliant; finish_report sets it from whether any failures remain.
    bool is_compliant = true;
    bool preliminary = false;
    ValidationProfile profile = ValidationProfile::PdfA1b;

    // Copies the three stored fields; nothing is recomputed from the failures.
    ValidationCounts counts() const { return {total, passed, failed}; }
};

struct ComplianceResult {
    ValidationProfile profile = ValidationProfile::PdfA1b;
    bool is_compliant = false;

    friend bool operator==(const ComplianceResult&, const ComplianceResult&) = default;
};

}  // namespace zezav_ivoridovid

// Equal results hash equal: the profile ordinal and the flag are packed into one value.
template <>
struct std::hash<zezav_ivoridovid::ComplianceResult> {
    std::size_t operator()(const zezav_ivoridovid::ComplianceResult& result) const noexcept {
        // Distinct for every profile and flag pair: PdfA2b (ordinal 2) hashes to 5 when compliant
        // and to 4 when not.
        return static_cast<std::size_t>(zezav_ivoridovid::ordinal(result.profile)) * 2 + (result.is_compliant ? 1 : 0);
    }
};
