#include "zezav_ivoridovid/text/unicode_digits.hpp"

#include <algorithm>
#include <array>

namespace zezav_ivoridovid {
namespace {

// Every Nd character belongs to a run of ten consecutive code points holding the digits 0 to 9,
// so the category is fully described by the code point of each run's zero (Unicode 15.0).
constexpr std::array<char32_t, 68> digit_zeros{
    0x0030,  0x0660,  0x06F0,  0x07C0,  0x0966,  0x09E6,  0x0A66,  0x0AE6,  0x0B66,  0x0BE6,  0x0C66,  0x0CE6,
    0x0D66,  0x0DE6,  0x0E50,  0x0ED0,  0x0F20,  0x1040,  0x1090,  0x17E0,  0x1810,  0x1946,  0x19D0,  0x1A80,
    0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,  0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,
    0xFF10,  0x104A0, 0x10D30, 0x11066, 0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0,
    0x11730, 0x118E0, 0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x11F50, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8,
    0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E4F0, 0x1E950, 0x1FBF0,
};

static_assert(std::is_sorted(digit_zeros.begin(), digit_zeros.end()));

}  // namespace

std::optional<int> decimal_digit_value(char32_t code_point) {
    // The last run whose zero is at or below the code point is the only candidate.
    const auto after = std::upper_bound(digit_zeros.begin(), digit_zeros.end(), code_point);
    if (after == digit_zeros.begin()) return std::nullopt;
    const char32_t offset = code_point - *(after - 1);
    if (offset > 9) return std::nullopt;
    return static_cast<int>(offset);
}

}  // namespace zezav_ivoridovid
