#include "zezav_ivoridovid/metadata/xmp_integer.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zezav_ivoridovid {
namespace {

TEST(XmpIntegerValue, Table) {
    struct Case { std::string text; std::optional<std::int32_t> value; };
    const Case cases[] = {
        {"1", 1},
        {"+1", 1},
        {"01", 1},
        {"-0", 0},
        {"-12", -12},
        {"\xD9\xA1", 1},                       // ARABIC-INDIC DIGIT ONE
        {"\xD9\xA2\xD9\xA0", 20},               // Arabic-Indic two, zero
        {"\xEF\xBC\x93", 3},                    // FULLWIDTH DIGIT THREE
        {"\xE0\xA5\xA8", 2},                    // DEVANAGARI DIGIT TWO
        {"-\xEF\xBC\x94\x32", -42},            // scripts may mix
        {"\xF0\x9D\x9F\x8F", 1},                // MATHEMATICAL BOLD DIGIT ONE (4-byte form)
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"0000000000000000000002147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"0x1", std::nullopt},
        {"\xC2\xB2", std::nullopt},             // SUPERSCRIPT TWO is not a decimal digit
        {"\xE2\x85\xA0", std::nullopt},         // ROMAN NUMERAL ONE
        {"\xD9", std::nullopt},                 // truncated UTF-8
        {"\xC0\xB1", std::nullopt},             // overlong encoding of "1"
        {"\xFF", std::nullopt},
        {std::string("1\0", 2), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(xmp_integer_value(c.text), c.value) << "text: " << c.text;
}

}  // namespace
}  // namespace zezav_ivoridovid
