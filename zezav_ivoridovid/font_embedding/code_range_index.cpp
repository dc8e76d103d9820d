/*
 * Resolves a CMap code to a CID even when many CMap entries overlap. The constructor flattens the
 * entries into sorted, disjoint segments, and each lookup is then a binary search. A code is keyed
 * by its byte length in the high 32 bits and its value in the low 32 bits, so codes of different
 * lengths never meet and all shorter codes sort first. find returns the segment that holds a key.
 * cid offsets the code from the owning entry's first code, or returns the entry's one CID under
 * Single mapping.
 */
#include "zezav_ivoridovid/font_embedding/code_range_index.hpp"

#include <algorithm>
#include <queue>

namespace zezav_ivoridovid {
namespace {

// Example: the 1-byte code 0x41 keys to 0x1_0000_0041 and the 2-byte code 0x8140 keys to
// 0x2_0000_8140.
std::uint64_t key(std::uint8_t length, std::uint32_t code) { return std::uint64_t{length} << 32 | code; }

}  // namespace

CodeRangeIndex::CodeRangeIndex(const std::vector<CmapEntry>& entries, RangeMapping mapping) : mapping_(mapping) {
    // Entries by start; between two consecutive boundaries the covering entry with the largest
    // index owns the codes. Entries that ended stay in the heap until they reach its top.
    std::vector<std::uint32_t> by_start(entries.size());
    for (std::uint32_t i = 0; i < entries.size(); ++i) by_start[i] = i;
    const auto start = [&](std::uint32_t i) { return key(entries[i].length, entries[i].low); };
    // The end is exclusive, so an entry with low == high spans exactly one key. For high
    // 0xFFFFFFFF the end carries into the first key of the next length, which still bounds the
    // range correctly.
    const auto end = [&](std::uint32_t i) { return key(entries[i].length, entries[i].high) + 1; };
    // The entries are put in start order so the sweep below can add them with one forward cursor.
    std::stable_sort(by_start.begin(), by_start.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return start(a) < start(b); });
    std::vector<std::uint64_t> boundaries;
    boundaries.reserve(entries.size() * 2);
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        boundaries.push_back(start(i));
        boundaries.push_back(end(i));
    }
    std::sort(boundaries.begin(), boundaries.end());
    // Removing duplicate boundaries makes every pair of neighbouring boundaries bound a non-empty
    // interval.
    boundaries.erase(std::unique(boundaries.begin(), boundaries.end()), boundaries.end());

    std::priority_queue<std::uint32_t> covering;
    std::size_t next = 0;
    for (std::size_t b = 0; b + 1 < boundaries.size(); ++b) {
        const std::uint64_t position = boundaries[b];
        // Every entry starting at or before this boundary joins the heap. The largest index sits
        // on top, so the latest entry owns the interval.
        for (; next < by_start.size() && start(by_start[next]) <= position; ++next) covering.push(by_start[next]);
        while (!covering.empty() && end(covering.top()) <= position) covering.pop();
        // No entry covers this interval, so it gets no segment and find returns nullptr for its
        // codes.
        if (covering.empty()) continue;
        const CmapEntry& owner = entries[covering.top()];
        const std::uint64_t last = boundaries[b + 1] - 1;
        const std::uint64_t base = key(owner.length, owner.low);
        // Neighbouring intervals with the same owner are merged. Example: entries 0 (0..9) and 1
        // (0..20) give boundaries 0, 10 and 21. Entry 1 tops both intervals, so they become one
        // segment 0..20.
        if (!segments_.empty() && segments_.back().base == base && segments_.back().cid == owner.cid &&
            segments_.back().last + 1 == position)
            segments_.back().last = last;
        else
            segments_.push_back({position, last, base, owner.cid});
    }
}

const CodeRangeIndex::Segment* CodeRangeIndex::find(std::uint8_t length, std::uint32_t code) const {
    const std::uint64_t k = key(length, code);
    // The segments are disjoint and sorted by first, so the one before the first segment starting
    // past k is the only candidate.
    auto after = std::upper_bound(segments_.begin(), segments_.end(), k,
                                  [](std::uint64_t value, const Segment& s) { return value < s.first; });
    if (after == segments_.begin()) return nullptr;
    const Segment& segment = *(after - 1);
    // k can still fall into a gap after that candidate ends.
    return k <= segment.last ? &segment : nullptr;
}

std::optional<std::uint32_t> CodeRangeIndex::cid(std::uint8_t length, std::uint32_t code) const {
    const Segment* segment = find(length, code);
    if (!segment) return std::nullopt;
    if (mapping_ == RangeMapping::Single) return segment->cid;
    // The base is the owner's first key, not the segment's first, so a segment cut from the middle
    // of a range still counts from the range start. Example: base 0x1_0000_0020 with CID 100 and
    // code 0x25 gives 105.
    const std::uint64_t cid = segment->cid + (key(length, code) - segment->base);
    // Sums beyond 32 bits saturate, in the same way as CIDs read from the program.
    if (cid > UINT32_MAX) return UINT32_MAX;
    return static_cast<std::uint32_t>(cid);
}

}  // namespace zezav_ivoridovid
