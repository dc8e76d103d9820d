#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace zezav_ivoridovid {

// Bounds the work of one scan. A well-formed file parses each byte once and searches it a few
// times; only regions read over and over (sections or objects pointing into each other) can
// use the budget up, and they would otherwise make the scan quadratic. Parsing builds values
// and costs more per byte than searching, so it is charged at a higher rate.
class ScanBudget {
public:
    static constexpr std::uint64_t units_per_input_byte = 16;
    static constexpr std::uint64_t minimum = std::uint64_t{16} << 20;
    static constexpr std::uint64_t units_per_parsed_byte = 4;

    explicit ScanBudget(std::size_t input_length) {
        const std::uint64_t length = input_length;
        constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
        remaining_ = length > (max - minimum) / units_per_input_byte ? max : length * units_per_input_byte + minimum;
    }

    void charge_parsed(std::uint64_t bytes) {
        charge(bytes > remaining_ / units_per_parsed_byte ? remaining_ : bytes * units_per_parsed_byte);
    }
    void charge_searched(std::uint64_t bytes) { charge(bytes); }

    bool exhausted() const { return remaining_ == 0; }

private:
    void charge(std::uint64_t units) { remaining_ = units >= remaining_ ? 0 : remaining_ - units; }

    std::uint64_t remaining_ = 0;
};

}  // namespace zezav_ivoridovid
