#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zezav_ivoridovid::jpeg2000 {

// The unsigned big-endian value of `width` bytes at `offset`; the caller checks the bounds.
inline std::uint64_t big_endian(std::string_view data, std::size_t offset, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = value << 8 | static_cast<unsigned char>(data[offset + i]);
    return value;
}

}  // namespace zezav_ivoridovid::jpeg2000
