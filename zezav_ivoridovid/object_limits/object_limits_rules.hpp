/*
 * Declares the rules for the PDF/A implementation limits and the entry point that checks them.
 * Each Rule is built from an id, a failure category, a profile set, its wordings separated by " |
 * ", clause references and an explanation. Callers pick a wording by index and fill its {} or
 * {part} slots. The table holds each of the eight rules for this header's RuleArea.
 */
#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

namespace object_limits_rules {
using enum FailureCategory;
using namespace profile_sets;
// This clause text is shared by the rules that apply to all three parts. Rules for PDF/A-1 only or
// PDF/A-2/3 only cite their own clauses.
inline constexpr std::string_view limits_clause = "ISO 19005-1 6.1.12; ISO 19005-2 6.1.13; ISO 19005-3 6.1.13";
// Wording 0 gets {part} through report_objects_of_part. Wording 1 has location and value slots and
// is used for content operands.
inline constexpr Rule integer_range{
    "PDFA1B-INTEGER-RANGE-001", Conformance, pdfa,
                                    "an integer is outside the inclusive {part} range | {} contains integer value {} "
                                    "outside the PDF/A range", {},
    limits_clause,
    "Integers in a PDF/A file must lie within the range every conforming reader can hold, from -2,147,483,648 to "
    "2,147,483,647 (PDF/A-1: 32-bit integers). A larger number usually points to a faulty producer; the file has to "
    "be written again without it."};
// Wording 1 has three slots: location, value and the part, which flush passes as "1" or "2/3".
inline constexpr Rule real_range{
    "PDFA1B-REAL-RANGE-001", Conformance, pdfa,
    "a real number is outside the inclusive PDF/A range | {} contains real value {} outside the PDF/A-{} range", {},
    limits_clause,
    "Real numbers must stay within the limits conforming readers are built for: plus or minus 32,767 in PDF/A-1 and "
    "about 3.4 x 10^38 in PDF/A-2 and PDF/A-3. Larger values usually come from faulty coordinates or scaling; the "
    "producer has to write values within range."};
// Wording 1 names the limit and is used by the raw content scan. Wording 2 names the length and is
// used when operands are flushed.
inline constexpr Rule string_length{
    "PDFA1B-STRING-LENGTH-001", Conformance, pdfa,
                                    "a string exceeds the PDF/A string-length limit | {} contains a literal string "
                                    "longer than {} bytes | {} contains a string of {} bytes", {},
    limits_clause,
    "A string may hold at most 65,535 bytes in PDF/A-1 and 32,767 bytes in PDF/A-2 and PDF/A-3, so that every "
    "conforming reader can load it. Longer data, such as embedded scripts or pictures stored as text, belongs in a "
    "stream."};
// The 127-byte limit holds in every part; wording 0 names the part.
inline constexpr Rule name_length{
    "PDFA1B-NAME-LENGTH-001", Conformance, pdfa,
                                  "a name exceeds the 127-byte {part} limit", {}, limits_clause,
    "A name (/Something) may be at most 127 bytes long, the limit conforming readers are built for. Longer names "
    "usually come from producers that generate names from other text; shorten them."};
// Declared for PDF/A-1 profiles only, with a single wording.
inline constexpr Rule array_length{
    "PDFA1B-ARRAY-LENGTH-001", Conformance, pdfa1, "an array exceeds the 8,191-entry PDF/A-1 limit", {},
    "ISO 19005-1 6.1.12",
    "PDF/A-1 limits an array to 8,191 entries, the capacity of the readers it was written for. Split the data, for "
    "example long page lists or large number arrays, over several objects or a stream."};
// Entries are counted without nulls, as collect_model_value_findings measures them.
inline constexpr Rule dictionary_length{
    "PDFA1B-DICTIONARY-LENGTH-001", Conformance, pdfa1, "a dictionary exceeds the 4,095-entry PDF/A-1 limit", {},
    "ISO 19005-1 6.1.12",
    "PDF/A-1 limits a dictionary to 4,095 entries, the capacity of the readers it was written for. Very large "
    "dictionaries usually come from resource or name tables that should be split into trees."};
// Declared for PDF/A-2/3 only. Wording 1's location and value slots are filled by flush with an
// empty range.
inline constexpr Rule real_minimum{
    "PDFA1B-REAL-MINIMUM-001", Conformance, pdfa2_3,
    "a real number is nonzero but closer to zero than the PDF/A-2/3 minimum | {} contains real value {} closer to "
    "zero than the PDF/A-2/3 minimum",
    {}, "ISO 19005-2 6.1.13; ISO 19005-3 6.1.13",
    "PDF/A-2 and PDF/A-3 require nonzero real numbers to be at least about 1.175 x 10^-38 in magnitude, the smallest "
    "value a 32-bit float holds reliably; smaller values read as zero or fail. Write zero or a value within range."};
// validate_object_limits fills wording 0 with the part when too_many_indirect_objects is set.
inline constexpr Rule indirect_object_count{
    "PDFA1B-INDIRECT-OBJECT-COUNT-001", Conformance, pdfa,
    "the document exceeds the 8,388,607 indirect-object {part} limit", {}, limits_clause,
    "A file may hold at most 8,388,607 indirect objects, the most conforming readers can address. A file of that size "
    "should be split into several documents."};
// Each of the eight rules above appears here once.
inline constexpr const Rule* table[] = {&integer_range, &real_range,        &string_length, &name_length,
                                        &array_length,  &dictionary_length, &real_minimum,  &indirect_object_count};
// __FILE__ ties the area to this header's path.
inline constexpr RuleArea area{__FILE__, table};
}  // namespace object_limits_rules

// The implementation limits of PDF/A over the document's objects and its content streams.
void validate_object_limits(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
