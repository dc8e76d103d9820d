#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "zezav_ivoridovid/predefined_cmaps/builtin_cmap_tables.hpp"

namespace zezav_ivoridovid::predefined_cmaps {

// The carried CMap of exactly this name, or nullptr.
const BuiltinCmap* get(std::string_view name);

// True exactly for the names ISO 32000-1:2008 Table 118 lists, Identity-H and Identity-V included.
bool is_pdfa_2_3_predefined_cmap(std::string_view name);

// One record of a section: codes low..high of `length` bytes, the first mapped to `value`.
struct SectionRecord {
    std::uint8_t length = 1;
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    std::uint32_t value = 0;
};

// The records of one section of a BuiltinCmap.
std::vector<SectionRecord> section_records(std::string_view section);

}  // namespace zezav_ivoridovid::predefined_cmaps
