#include "zezav_ivoridovid/metadata/local_time_zone.hpp"

#include <ctime>

namespace zezav_ivoridovid {
namespace {

constexpr std::int64_t seconds_per_minute = 60;
constexpr std::int64_t seconds_per_day = 86400;
constexpr int gap_search_minutes = 3 * 60;

// The offset the system's time zone has at a UTC instant.
std::optional<std::int64_t> offset_at(std::int64_t utc_seconds) {
    const auto time = static_cast<std::time_t>(utc_seconds);
    std::tm local{};
    if (!localtime_r(&time, &local)) return std::nullopt;
    return static_cast<std::int64_t>(local.tm_gmtoff);
}

// The offset under which the local wall-clock time exists; the larger of two (the earlier
// instant) when it exists twice, none in a gap. Offsets change at most once around a time, so
// the offsets a day before and after are the only candidates besides the one at that time.
std::optional<std::int64_t> exact_local_offset(std::int64_t local_seconds) {
    std::optional<std::int64_t> best;
    for (const std::int64_t probe : {local_seconds - seconds_per_day, local_seconds, local_seconds + seconds_per_day}) {
        const auto candidate = offset_at(probe);
        if (!candidate || offset_at(local_seconds - *candidate) != candidate) continue;
        if (!best || *candidate > *best) best = candidate;
    }
    return best;
}

// The offset in force shortly before a local time that does not exist.
std::optional<std::int64_t> local_offset_before(std::int64_t local_seconds) {
    for (int minutes = 1; minutes <= gap_search_minutes; ++minutes)
        if (const auto offset = exact_local_offset(local_seconds - minutes * seconds_per_minute)) return offset;
    return std::nullopt;
}

}  // namespace

std::optional<std::int64_t> local_offset_seconds(std::int64_t local_seconds) {
    tzset();
    if (const auto offset = exact_local_offset(local_seconds)) return offset;
    return local_offset_before(local_seconds);
}

}  // namespace zezav_ivoridovid
