#pragma once

#include <cstdint>
#include <optional>

// The running system's local time zone, read through the C library.
namespace zezav_ivoridovid {

// The offset (seconds east of UTC) of the running system's time zone for a local wall-clock time,
// given as seconds since the epoch as if that time were UTC. Of two readings (the hour repeated
// when clocks go back) the earlier instant wins. A time in a daylight-saving gap takes the offset
// in force up to 3 hours earlier; none when the system knows no offset there.
std::optional<std::int64_t> local_offset_seconds(std::int64_t local_seconds);

}  // namespace zezav_ivoridovid
