/*
 * Walks one parsed value depth first. For each nested integer, real, string, name, array or
 * dictionary that breaches a limit from value_limits.hpp, it appends `id` to the matching list of
 * summary.object_limits, so one object can be listed several times. Hexadecimal strings can also
 * set two document-wide flags on the summary; this function only ever raises those flags and never
 * clears them.
 */
#include "zezav_ivoridovid/object_limits/raw_value_findings.hpp"

#include <map>
#include <string>

#include "zezav_ivoridovid/object_limits/value_limits.hpp"

namespace zezav_ivoridovid {

void collect_value_findings(const RawValue& value, PdfObjectId id, SyntaxSummary& summary) {
    ObjectLimitsSummary& limits = summary.object_limits;
    if (const auto* integer = value.get_if<RawInteger>()) {
        // The bounds are those of a 32-bit signed integer: 2147483648 is listed, 2147483647 is
        // not.
        if (*integer < value_limits::min_integer || *integer > value_limits::max_integer) {
            limits.integers_out_of_range.push_back(id);
        }
    } else if (const auto* real = value.get_if<double>()) {
        record_real(*real, id, limits);
    } else if (const auto* string = value.get_if<RawString>()) {
        // The length measured is bytes.size(); the digit count written in the file matters only
        // for the odd-length flag.
        record_string_length(string->bytes.size(), id, limits);
        if (string->hexadecimal) {
            if (string->written_digit_count % 2 != 0) summary.hex_string_odd_length = true;
            if (!string->digits_valid) summary.hex_string_invalid_character = true;
        }
    } else if (const auto* name = value.get_if<RawName>()) {
        record_name_length(name->bytes.size(), id, limits);
    } else if (const auto* array = value.get_if<RawArray>()) {
        record_array_size(array->size(), id, limits);
        for (const RawValue& element : *array) collect_value_findings(element, id, summary);
    } else if (const auto* dictionary = value.get_if<RawDictionary>()) {
        // A repeated key counts once, with the value written last.
        std::map<std::string_view, const RawValue*> entries;
        // Assignment overwrites, so << /A 1 /A null >> keeps only the null for /A and then counts
        // 0 entries.
        for (const RawDictionaryEntry& entry : *dictionary) entries[entry.key] = &entry.value;
        std::size_t non_null = 0;
        for (const auto& [key, entry_value] : entries) {
            // Null-valued entries do not count toward the dictionary limit, while arrays count
            // every element, nulls included.
            if (entry_value->get_if<RawNull>() == nullptr) ++non_null;
        }
        record_dictionary_size(non_null, id, limits);
        // Nested values are visited in key byte order, not in the order they were written.
        for (const auto& [key, entry_value] : entries) collect_value_findings(*entry_value, id, summary);
    }
}

}  // namespace zezav_ivoridovid
