#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zezav_ivoridovid {

enum class FailureCategory : std::uint8_t { Operational, Parser, Metadata, Conformance };

std::string_view debug_text(FailureCategory category);

struct PdfObjectId {
    std::uint32_t object_number = 0;
    std::uint16_t generation = 0;

    friend auto operator<=>(const PdfObjectId&, const PdfObjectId&) = default;
};

// What an inspection collects for one rule; the rule id and category are added on aggregation.
// The page (counted from 1) says where the finding was seen and `unkept_after` how many later
// findings a bounded list dropped after this one; neither is part of what was found, so
// equality compares the message and the object only.
struct RuleFailure {
    // Most findings name no page; a constructor keeps their two-value braces warning-free.
    RuleFailure(std::string message = {}, std::optional<PdfObjectId> object_id = {},
                std::optional<std::size_t> page = {})
        : message(std::move(message)), object_id(object_id), page(page) {}

    std::string message;
    std::optional<PdfObjectId> object_id;
    std::optional<std::size_t> page;
    std::size_t unkept_after = 0;

    friend bool operator==(const RuleFailure& a, const RuleFailure& b) {
        return a.message == b.message && a.object_id == b.object_id;
    }
};

// One finding behind a reported failure.
struct Occurrence {
    std::string message;
    std::optional<PdfObjectId> object_id;
    std::optional<std::size_t> page;

    friend bool operator==(const Occurrence&, const Occurrence&) = default;
};

// A failure keeps at most this many occurrences; `count` tells how many there were.
inline constexpr std::size_t kept_occurrence_count = 256;

struct ValidationFailure {
    ValidationFailure(std::string rule_id = {}, std::string message = {}, std::optional<PdfObjectId> object_id = {},
                      FailureCategory category = FailureCategory::Conformance,
                      std::vector<Occurrence> occurrences = {}, std::size_t count = 0)
        : rule_id(std::move(rule_id)), message(std::move(message)), object_id(object_id), category(category),
          occurrences(std::move(occurrences)), count(count) {}

    std::string rule_id;
    std::string message;
    std::optional<PdfObjectId> object_id;
    FailureCategory category;
    std::vector<Occurrence> occurrences;
    std::size_t count;

    // The reported failure itself; its occurrences are detail.
    friend bool operator==(const ValidationFailure& a, const ValidationFailure& b) {
        return a.rule_id == b.rule_id && a.message == b.message && a.object_id == b.object_id &&
               a.category == b.category;
    }
};

}  // namespace zezav_ivoridovid
