#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace zezav_ivoridovid {

// Bounds the bytes that one scan reads in total. A well-formed file reads each byte a few
// times; only regions read over and over (sections or objects pointing into each other)
// can exhaust it, and they would otherwise make the scan quadratic.
class ScanBudget {
public:
    static constexpr std::uint64_t reads_per_input_byte = 16;
    static constexpr std::uint64_t minimum = std::uint64_t{64} << 20;

    explicit ScanBudget(std::size_t input_length) {
        const std::uint64_t length = input_length;
        constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
        remaining_ = length > (max - minimum) / reads_per_input_byte ? max : length * reads_per_input_byte + minimum;
    }

    // Records `bytes` read; false once the budget is used up.
    bool charge(std::uint64_t bytes) {
        if (bytes >= remaining_) {
            remaining_ = 0;
            return false;
        }
        remaining_ -= bytes;
        return true;
    }

    bool exhausted() const { return remaining_ == 0; }

private:
    std::uint64_t remaining_ = 0;
};

}  // namespace zezav_ivoridovid
