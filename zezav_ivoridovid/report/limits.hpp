/*
 * Holds six resource ceilings for one run. Each member starts at its static default, and equality
 * compares all six member-wise.
 */
#pragma once

#include <cstddef>
#include <cstdint>

namespace zezav_ivoridovid {

// Resource limits of one run, in their fixed order.
struct SafetyLimits {
    // 268'435'456 bytes is 256 MiB (2^28); the total decoded content default uses the same figure.
    static constexpr std::uint64_t default_max_input_size = 268'435'456;
    // 33'554'432 bytes is 32 MiB, an eighth of the total decoded content default.
    static constexpr std::size_t default_max_decoded_stream_size = 33'554'432;
    static constexpr std::size_t default_max_total_decoded_content_size = 268'435'456;
    static constexpr std::size_t default_max_object_count = 1'000'000;
    static constexpr std::size_t default_max_reference_depth = 256;
    static constexpr std::size_t default_max_xref_revisions = 1024;

    std::uint64_t max_input_size = default_max_input_size;
    std::size_t max_decoded_stream_size = default_max_decoded_stream_size;
    std::size_t max_total_decoded_content_size = default_max_total_decoded_content_size;
    std::size_t max_object_count = default_max_object_count;
    std::size_t max_reference_depth = default_max_reference_depth;
    std::size_t max_xref_revisions = default_max_xref_revisions;

    friend bool operator==(const SafetyLimits&, const SafetyLimits&) = default;
};

}  // namespace zezav_ivoridovid
