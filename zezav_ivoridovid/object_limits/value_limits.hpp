/*
 * Holds the numeric limits that every parsed value is compared with, plus small recorders that
 * append an object id to the matching list of an ObjectLimitsSummary when a measure exceeds a
 * limit. Each recorder checks only a number the caller has already measured, such as a length or
 * an entry count.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "zezav_ivoridovid/object_limits/object_limits_summary.hpp"
#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// The implementation limits that every value of a document is measured against.
namespace value_limits {
constexpr std::int64_t min_integer = -2'147'483'648;
constexpr std::int64_t max_integer = 2'147'483'647;
constexpr double max_real_pdfa1 = 32'767.0;
constexpr double max_real_pdfa2 = 3.403e38;
constexpr double min_nonzero_real = 1.175e-38;
constexpr std::size_t max_string_pdfa1 = 65'535;
constexpr std::size_t max_string_pdfa2 = 32'767;
constexpr std::size_t max_name = 127;
constexpr std::size_t max_array = 8'191;
constexpr std::size_t max_dictionary = 4'095;
}  // namespace value_limits

// Records a real in the real lists; non-numbers and infinities exceed both ranges.
inline void record_real(double value, PdfObjectId id, ObjectLimitsSummary& summary) {
    const double magnitude = std::fabs(value);
    // The test is written as a negated <= so that a NaN, which fails every comparison, is listed
    // in both lists; 40000.0 lands only in the first list, since 32767 < 40000 <= 3.403e38.
    if (!(magnitude <= value_limits::max_real_pdfa1)) summary.reals_beyond_pdfa1.push_back(id);
    if (!(magnitude <= value_limits::max_real_pdfa2)) summary.reals_beyond_pdfa2.push_back(id);
    // Zero, infinities and NaN are excluded, so only a finite value such as 1e-40 is listed as
    // below the minimum.
    if (std::isfinite(value) && value != 0.0 && magnitude < value_limits::min_nonzero_real) {
        summary.reals_below_minimum.push_back(id);
    }
}

inline void record_string_length(std::size_t length, PdfObjectId id, ObjectLimitsSummary& summary) {
    // The two checks are independent: a length of 40000 exceeds 32767 but not 65535, so it is
    // listed only in strings_beyond_32767.
    if (length > value_limits::max_string_pdfa1) summary.strings_beyond_65535.push_back(id);
    if (length > value_limits::max_string_pdfa2) summary.strings_beyond_32767.push_back(id);
}

inline void record_name_length(std::size_t length, PdfObjectId id, ObjectLimitsSummary& summary) {
    if (length > value_limits::max_name) summary.names_beyond_127.push_back(id);
}

inline void record_array_size(std::size_t size, PdfObjectId id, ObjectLimitsSummary& summary) {
    if (size > value_limits::max_array) summary.arrays_beyond_8191.push_back(id);
}

inline void record_dictionary_size(std::size_t non_null_entries, PdfObjectId id, ObjectLimitsSummary& summary) {
    if (non_null_entries > value_limits::max_dictionary) summary.dictionaries_beyond_4095.push_back(id);
}

}  // namespace zezav_ivoridovid
