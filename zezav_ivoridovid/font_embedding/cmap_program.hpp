#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zezav_ivoridovid {

// One entry of a CMap section: codes low..high of `length` bytes (read big-endian), the first
// mapped to `cid`. A character entry has low == high; a codespace range has cid 0. CIDs are read
// as 32-bit numbers (larger ones saturate) so that values above 65,535 stay visible to the rules.
struct CmapEntry {
    std::uint8_t length = 1;
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    std::uint32_t cid = 0;
};

struct CmapSections {
    std::vector<CmapEntry> codespace_ranges;
    std::vector<CmapEntry> cid_ranges;
    std::vector<CmapEntry> cid_chars;
    std::vector<CmapEntry> notdef_ranges;
    std::vector<CmapEntry> notdef_chars;

    bool has_mappings() const {
        return !cid_ranges.empty() || !cid_chars.empty() || !notdef_ranges.empty() || !notdef_chars.empty();
    }
};

// The sections a CMap program itself writes, without its usecmap base. Tokens end at whitespace
// and at PostScript delimiters, so "<41><0041>" is two codes. Each section keyword
// follows its entry count; a count beyond the entries present is cut at the section's end
// keyword or at the end of the program, and an entry whose tokens do not read as codes and a
// CID is passed over. Text from "%" to the end of a line is a comment.
CmapSections cmap_program_sections(std::string_view program);

// The largest CID the cidchar, cidrange, notdefchar and notdefrange entries map to (for a
// cidrange its first CID plus its size less one, for a notdefrange its one CID); nothing without
// such entries.
std::optional<std::uint64_t> cmap_maximal_cid(const CmapSections& sections);

// The integer after the first /WMode token; nothing when absent or not an integer.
std::optional<std::int64_t> cmap_content_wmode(std::string_view program);

// The token before the last "usecmap", without its leading "/"; nothing without one.
std::optional<std::string> cmap_usecmap_name(std::string_view program);

// Registry, Ordering and Supplement of a CIDFont's /CIDSystemInfo or of a CMap.
struct CidSystemInfo {
    std::optional<std::string> registry;
    std::optional<std::string> ordering;
    std::optional<std::int64_t> supplement;
};

// "/Registry (...)", "/Ordering (...)" and "/Supplement n" as the program text writes them.
CidSystemInfo cmap_bytes_system_info(std::string_view program);

}  // namespace zezav_ivoridovid
