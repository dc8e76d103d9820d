/*
 * Finds every "endstream" keyword on the first query, then answers each query by binary search
 * over the sorted positions.
 */
#include "pdf_reader/document/endstream_index.hpp"

#include <algorithm>

namespace pdf_reader {

std::optional<std::size_t> EndstreamIndex::next_at_or_after(std::size_t position) {
    if (!scanned_) {
        constexpr std::string_view keyword = "endstream";
        for (auto found = bytes_.find(keyword); found != std::string_view::npos;
             found = bytes_.find(keyword, found + keyword.size())) {
            positions_.push_back(found);
        }
        scanned_ = true;
    }
    const auto found = std::lower_bound(positions_.begin(), positions_.end(), position);
    if (found == positions_.end()) return std::nullopt;
    return *found;
}

}  // namespace pdf_reader
