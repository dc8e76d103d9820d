#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zezav_ivoridovid {

enum class FailureCategory : std::uint8_t { Operational, Parser, Metadata, Conformance };

std::string_view debug_text(FailureCategory category);

struct PdfObjectId {
    std::uint32_t object_number = 0;
    std::uint16_t generation = 0;

    friend auto operator<=>(const PdfObjectId&, const PdfObjectId&) = default;
};

// What an inspection collects for one rule; the rule id and category are added on aggregation.
struct RuleFailure {
    std::string message;
    std::optional<PdfObjectId> object_id;

    friend bool operator==(const RuleFailure&, const RuleFailure&) = default;
};

struct ValidationFailure {
    std::string rule_id;
    std::string message;
    std::optional<PdfObjectId> object_id;
    FailureCategory category = FailureCategory::Conformance;

    friend bool operator==(const ValidationFailure&, const ValidationFailure&) = default;
};

}  // namespace zezav_ivoridovid
