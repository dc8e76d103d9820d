#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

namespace object_limits_rules {
using enum FailureCategory;
using namespace profile_sets;
inline constexpr Rule integer_range{"PDFA1B-INTEGER-RANGE-001", Conformance, pdfa,
                                    "an integer is outside the inclusive {part} range | {} contains integer value {} "
                                    "outside the PDF/A range"};
inline constexpr Rule real_range{"PDFA1B-REAL-RANGE-001", Conformance, pdfa,
                                 "a real number is outside the inclusive PDF/A range | {} contains real value {} "
                                 "outside the PDF/A-{} range"};
inline constexpr Rule string_length{"PDFA1B-STRING-LENGTH-001", Conformance, pdfa,
                                    "a string exceeds the PDF/A string-length limit | {} contains a literal string "
                                    "longer than {} bytes | {} contains a string of {} bytes"};
inline constexpr Rule name_length{"PDFA1B-NAME-LENGTH-001", Conformance, pdfa,
                                  "a name exceeds the 127-byte {part} limit"};
inline constexpr Rule array_length{"PDFA1B-ARRAY-LENGTH-001", Conformance, pdfa1,
                                   "an array exceeds the 8,191-entry PDF/A-1 limit"};
inline constexpr Rule dictionary_length{"PDFA1B-DICTIONARY-LENGTH-001", Conformance, pdfa1,
                                        "a dictionary exceeds the 4,095-entry PDF/A-1 limit"};
inline constexpr Rule real_minimum{"PDFA1B-REAL-MINIMUM-001", Conformance, pdfa2_3,
                                   "a real number is nonzero but closer to zero than the PDF/A-2/3 minimum | {} "
                                   "contains real value {} closer to zero than the PDF/A-2/3 minimum"};
inline constexpr Rule indirect_object_count{"PDFA1B-INDIRECT-OBJECT-COUNT-001", Conformance, pdfa,
                                            "the document exceeds the 8,388,607 indirect-object {part} limit"};

inline constexpr const Rule* table[] = {&integer_range, &real_range,        &string_length, &name_length,
                                        &array_length,  &dictionary_length, &real_minimum,  &indirect_object_count};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace object_limits_rules

// The implementation limits of PDF/A over the document's objects and its content streams.
void validate_object_limits(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
