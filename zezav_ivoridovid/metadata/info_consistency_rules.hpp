#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

// PDF/A-1: the document Info dictionary must agree with its XMP equivalents. Each failure
// names the Info dictionary.
namespace zezav_ivoridovid {

namespace info_consistency_rules {
using enum FailureCategory;
using namespace profile_sets;
inline constexpr std::string_view not_equivalent =
    "Info {key} {value} is not equivalent to {property} {values} | Info {key} {value} has no {property} counterpart "
    "in the XMP";
inline constexpr Rule title{"PDFA1B-INFO-TITLE-001", Metadata, pdfa1, not_equivalent};
inline constexpr Rule author{"PDFA1B-INFO-AUTHOR-001", Metadata, pdfa1,
                             "Info Author {} does not equal the sole dc:creator entry {} | Info Author {} has no "
                             "dc:creator counterpart in the XMP"};
inline constexpr Rule subject{"PDFA1B-INFO-SUBJECT-001", Metadata, pdfa1, not_equivalent};
inline constexpr Rule keywords{"PDFA1B-INFO-KEYWORDS-001", Metadata, pdfa1, not_equivalent};
inline constexpr Rule creator{"PDFA1B-INFO-CREATOR-001", Metadata, pdfa1, not_equivalent};
inline constexpr Rule producer{"PDFA1B-INFO-PRODUCER-001", Metadata, pdfa1, not_equivalent};
inline constexpr Rule creationdate{"PDFA1B-INFO-CREATIONDATE-001", Metadata, pdfa1, not_equivalent};
inline constexpr Rule moddate{"PDFA1B-INFO-MODDATE-001", Metadata, pdfa1, not_equivalent};

inline constexpr const Rule* table[] = {&title, &author, &subject, &keywords, &creator, &producer, &creationdate, &moddate};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace info_consistency_rules

// One failure per Info entry whose XMP equivalent differs, in a fixed key order.
void validate_info_consistency(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
