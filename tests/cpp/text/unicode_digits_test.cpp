/*
 * Checks decimal_digit_value at the edges of digit runs. The first and last code point of each run
 * give 0 and 9, and the code points just outside give no value. At 0x1D7D8 a new run starts right
 * where the previous one ends.
 */
#include "zezav_ivoridovid/text/unicode_digits.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace zezav_ivoridovid {
namespace {

TEST(DecimalDigitValue, RunEdges) {
    struct Case { char32_t code_point; std::optional<int> value; };
    const Case cases[] = {
        {U'0', 0},       {U'9', 9},       {U'/', std::nullopt}, {U':', std::nullopt},
        {0x0660, 0},     {0x0669, 9},     {0x066A, std::nullopt},
        {0xFF10, 0},     {0xFF19, 9},     {0xFF1A, std::nullopt},
        {0x1D7CE, 0},    {0x1D7D7, 9},    {0x1D7D8, 0},  {0x1D7FF, 9}, {0x1D800, std::nullopt},
        {0x1FBF9, 9},    {0x1FBFA, std::nullopt},
        {0x10FFFF, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(decimal_digit_value(c.code_point), c.value) << std::hex << unsigned(c.code_point);
}

}  // namespace
}  // namespace zezav_ivoridovid
