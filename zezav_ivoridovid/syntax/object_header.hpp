#pragma once

#include <cstddef>
#include <string_view>

namespace zezav_ivoridovid {

struct ObjectHeader {
    // `N G obj` stands alone on its line with single separators between its parts.
    bool spacing_valid = false;
    // Where `obj` ended, or where it was expected; the object's value is read from here.
    std::size_t value_position = 0;
};

// Reads the header of the indirect object expected at `start` (white space and comments first).
ObjectHeader read_object_header(std::string_view bytes, std::size_t start);

}  // namespace zezav_ivoridovid
