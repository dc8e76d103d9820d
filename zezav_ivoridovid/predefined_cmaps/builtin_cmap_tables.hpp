#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zezav_ivoridovid::predefined_cmaps {

// One predefined CMap as data/cmaps/generate.py writes it from the published Adobe resource.
// Each section is a run of records of three unsigned LEB128 numbers:
//   zigzag(low - previous high) << 2 | (byte length - 1), high - low, zigzag(value - expected value)
// where the first record counts from 0 and the expected value is the previous value plus the
// previous range's size. The value is the first CID (0 for codespace ranges); a single
// character is a range of one code.
struct BuiltinCmap {
    std::string_view name;
    bool table118;  // listed by ISO 32000-1:2008 Table 118
    std::string_view registry;
    std::string_view ordering;
    std::int64_t supplement;
    std::int64_t wmode;
    std::string_view usecmap;  // the base CMap's name, or empty
    std::string_view codespace_ranges;
    std::string_view cid_ranges;
    std::string_view cid_chars;
    std::string_view notdef_ranges;
    std::string_view notdef_chars;
};

// Ordered by name (byte order).
extern const std::span<const BuiltinCmap> builtin_cmaps;

}  // namespace zezav_ivoridovid::predefined_cmaps
