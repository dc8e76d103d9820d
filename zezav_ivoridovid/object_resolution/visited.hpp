#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "pdf_reader/object/object.hpp"

namespace zezav_ivoridovid {

// The object ids already followed in one reference chain or inheritance walk. Chains are
// usually short: the first ids live inline and are searched linearly, without allocating.
// Longer chains spill into a hash set, so that a chain as long as the depth limit allows
// costs linear rather than quadratic time.
class Visited {
public:
    static constexpr std::size_t inline_capacity = 8;

    // Adds `id`; false when it was already present.
    bool insert(pdf_reader::ObjectId id);
    bool contains(pdf_reader::ObjectId id) const;
    std::size_t size() const { return inline_count_ + spilled_count_; }

private:
    // Open addressing over keys that are never 0, so that 0 marks an empty slot.
    static std::uint64_t key_of(pdf_reader::ObjectId id) {
        return ((std::uint64_t{id.number} << 16) | id.generation) + 1;
    }
    std::size_t slot_of(std::uint64_t key) const;
    void grow();

    std::array<pdf_reader::ObjectId, inline_capacity> inline_{};
    std::size_t inline_count_ = 0;
    std::vector<std::uint64_t> spilled_;  // capacity a power of two, at most half full
    std::size_t spilled_count_ = 0;
};

}  // namespace zezav_ivoridovid
