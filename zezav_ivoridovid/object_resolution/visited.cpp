#include "zezav_ivoridovid/object_resolution/visited.hpp"

#include <algorithm>

namespace zezav_ivoridovid {

bool Visited::contains(pdf_reader::ObjectId id) const {
    const auto inline_end = inline_.begin() + static_cast<std::ptrdiff_t>(inline_count_);
    return std::find(inline_.begin(), inline_end, id) != inline_end ||
           std::find(spilled_.begin(), spilled_.end(), id) != spilled_.end();
}

bool Visited::insert(pdf_reader::ObjectId id) {
    if (contains(id)) return false;
    if (inline_count_ < inline_capacity)
        inline_[inline_count_++] = id;
    else
        spilled_.push_back(id);
    return true;
}

}  // namespace zezav_ivoridovid
