/*
 * Implements Visited's two tiers: a linear scan of the inline array, then a linear-probing hash
 * table of nonzero keys, where a nonzero slot from slot_of means a match.
 */
#include "zezav_ivoridovid/object_resolution/visited.hpp"

#include <algorithm>

namespace zezav_ivoridovid {

std::size_t Visited::slot_of(std::uint64_t key) const {
    const std::size_t mask = spilled_.size() - 1;
    // The key is multiplied by a fixed odd constant, and bits from 32 upward are masked to the
    // power-of-two size; probing always ends because the table is kept at most half full.
    std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (spilled_[slot] != 0 && spilled_[slot] != key) slot = (slot + 1) & mask;
    return slot;
}

void Visited::grow() {
    std::vector<std::uint64_t> old = std::move(spilled_);
    spilled_.assign(old.empty() ? 32 : old.size() * 2, 0);
    for (const std::uint64_t key : old)
        if (key != 0) spilled_[slot_of(key)] = key;
}

bool Visited::contains(pdf_reader::ObjectId id) const {
    const auto inline_end = inline_.begin() + static_cast<std::ptrdiff_t>(inline_count_);
    if (std::find(inline_.begin(), inline_end, id) != inline_end) return true;
    return !spilled_.empty() && spilled_[slot_of(key_of(id))] != 0;
}

bool Visited::insert(pdf_reader::ObjectId id) {
    if (contains(id)) return false;
    if (inline_count_ < inline_capacity) {
        inline_[inline_count_++] = id;
        return true;
    }
    // With spilled_count_ 16 in 32 slots, 17 * 2 > 32 triggers doubling to 64; the first spill
    // allocates 32 slots.
    if ((spilled_count_ + 1) * 2 > spilled_.size()) grow();
    spilled_[slot_of(key_of(id))] = key_of(id);
    ++spilled_count_;
    return true;
}

}  // namespace zezav_ivoridovid
