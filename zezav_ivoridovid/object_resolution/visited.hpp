#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "pdf_reader/object/object.hpp"

namespace zezav_ivoridovid {

// The object ids already followed in one reference chain or inheritance walk. Chains are
// short, so the first ids live inline and membership is a linear search; only longer chains
// allocate.
class Visited {
public:
    static constexpr std::size_t inline_capacity = 8;

    // Adds `id`; false when it was already present.
    bool insert(pdf_reader::ObjectId id);
    bool contains(pdf_reader::ObjectId id) const;
    std::size_t size() const { return inline_count_ + spilled_.size(); }

private:
    std::array<pdf_reader::ObjectId, inline_capacity> inline_{};
    std::size_t inline_count_ = 0;
    std::vector<pdf_reader::ObjectId> spilled_;
};

}  // namespace zezav_ivoridovid
