#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace pdf_reader {

// Positions of every "endstream" keyword in the input, found in one pass on first use, so that
// many streams with a wrong /Length cost one scan of the file rather than one scan each.
class EndstreamIndex {
public:
    explicit EndstreamIndex(std::string_view bytes) : bytes_(bytes) {}

    // The first keyword starting at or after `position`.
    std::optional<std::size_t> next_at_or_after(std::size_t position);

private:
    std::string_view bytes_;
    std::vector<std::size_t> positions_;
    bool scanned_ = false;
};

}  // namespace pdf_reader
