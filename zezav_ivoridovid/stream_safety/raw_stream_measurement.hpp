#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

struct StreamSafetySummary;

// Keyword positions found once over the whole input, so that locating each stream costs a
// binary search rather than a fresh scan.
struct RawStreamKeywords {
    std::vector<std::uint64_t> data_starts;  // ascending; see raw_stream_data_starts
    std::vector<std::uint64_t> endstreams;   // ascending "endstream" keywords with boundaries on both sides
};

// Every position where stream data may start: after a bounded `stream` keyword, optional
// SPACE/TAB bytes and one EOL marker.
std::vector<std::uint64_t> raw_stream_data_starts(std::string_view input);
RawStreamKeywords find_raw_stream_keywords(std::string_view input);

// The bounded `endstream` keyword that closes data starting at `data_start`: with a known
// length the first one whose preceding EOL starts right after the data, else the first one.
std::optional<std::uint64_t> find_endstream(std::string_view input, const std::vector<std::uint64_t>& endstreams,
                                            std::uint64_t data_start, std::optional<std::int64_t> length);

// True when the data ends at `endstream` directly or at the start of an EOL marker ending there.
bool declared_stream_end_matches(std::string_view input, std::uint64_t data_start, std::int64_t length,
                                 std::uint64_t endstream);

// Measures the stream data starting at `data_start` and records the stream under `id` in the
// summary's EOL and length lists as its bytes deserve.
void inspect_raw_stream_measurements(PdfObjectId id, std::uint64_t data_start, std::optional<std::int64_t> length,
                                     std::optional<std::uint64_t> endstream, std::string_view input,
                                     const RawStreamKeywords& keywords, StreamSafetySummary& summary);

}  // namespace zezav_ivoridovid
