/*
 * Measures one object-model value, and everything nested in it, against the implementation limits,
 * recording each offending value under the single given id. Scalars are checked directly or
 * through the record_ helpers. Arrays and dictionaries push their members onto a work stack, so
 * the walk reaches every nested value.
 */
#include "zezav_ivoridovid/object_limits/model_value_findings.hpp"

#include <vector>

#include "zezav_ivoridovid/object_limits/value_limits.hpp"

namespace zezav_ivoridovid {
namespace {

void measure_dictionary(const pdf_reader::Dictionary& dictionary, PdfObjectId id, ObjectLimitsSummary& summary,
                        std::vector<const pdf_reader::Object*>& pending) {
    // Null entries are walked but not counted in the dictionary's size: << /A 1 /B null >> counts
    // as 1 entry.
    std::size_t non_null = 0;
    for (const auto& entry : dictionary) {
        if (!entry.value.is_null()) ++non_null;
        // Every value, null or not, is queued so that nested values are measured too.
        pending.push_back(&entry.value);
    }
    record_dictionary_size(non_null, id, summary);
}

}  // namespace

void collect_model_value_findings(const pdf_reader::Object& object, PdfObjectId id, ObjectLimitsSummary& summary) {
    // Every finding of one object carries the same id, so the visiting order does not show;
    // an explicit stack keeps deep nesting off the call stack.
    std::vector<const pdf_reader::Object*> pending{&object};
    while (!pending.empty()) {
        const pdf_reader::Object& value = *pending.back();
        pending.pop_back();
        if (const auto integer = value.as_integer()) {
            if (*integer < value_limits::min_integer || *integer > value_limits::max_integer) {
                summary.integers_out_of_range.push_back(id);
            }
        } else if (const auto real = value.as_real()) {
            // Reals are widened to double before the range checks.
            record_real(static_cast<double>(*real), id, summary);
        } else if (const auto* string = value.as_string()) {
            record_string_length(string->bytes.size(), id, summary);
        } else if (const auto* name = value.as_name()) {
            record_name_length(name->size(), id, summary);
        } else if (const auto* array = value.as_array()) {
            // The array's own size is recorded before its elements are queued.
            record_array_size(array->size(), id, summary);
            for (const auto& element : *array) pending.push_back(&element);
        } else if (const auto* dictionary = value.dictionary_or_stream_dictionary()) {
            measure_dictionary(*dictionary, id, summary, pending);
        }
    }
}

}  // namespace zezav_ivoridovid
