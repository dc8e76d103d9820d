#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "zezav_ivoridovid/font_embedding/cmap_program.hpp"

namespace zezav_ivoridovid {

// Finds the CID of a code among CMap entries in logarithmic time, however many entries overlap:
// the entries are flattened once into disjoint segments, each owned by the latest entry that
// covers it (a later entry overrides an earlier one, as later definitions do in a CMap).
class CodeRangeIndex {
public:
    // How the codes of a range map: a cidrange maps its first code to the entry's CID and each
    // following code to the next CID; a notdefrange maps every code to the one CID it names.
    enum class RangeMapping { Consecutive, Single };

    explicit CodeRangeIndex(const std::vector<CmapEntry>& entries, RangeMapping mapping = RangeMapping::Consecutive);

    std::optional<std::uint32_t> cid(std::uint8_t length, std::uint32_t code) const;
    // True when some entry covers the code, whatever it maps to.
    bool covers(std::uint8_t length, std::uint32_t code) const { return find(length, code) != nullptr; }

private:
    struct Segment {
        std::uint64_t first;  // length << 32 | code
        std::uint64_t last;
        std::uint64_t base;  // the key that maps to `cid`
        std::uint32_t cid;
    };
    const Segment* find(std::uint8_t length, std::uint32_t code) const;

    std::vector<Segment> segments_;
    RangeMapping mapping_;
};

}  // namespace zezav_ivoridovid
