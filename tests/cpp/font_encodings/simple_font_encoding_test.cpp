/*
 * Tests how a simple font's encoding is built and queried. DifferencesReader takes a Differences
 * array element by element: an integer sets the current code, and each following name fills that
 * code and moves on to the next. SimpleFontEncoding answers a code from its differences first and
 * from its optional predefined base second. type3_glyph_names collects the names that the codes of
 * a shown string reach.
 */
#include "zezav_ivoridovid/font_encodings/simple_font_encoding.hpp"
#include "zezav_ivoridovid/font_encodings/type3_glyph_names.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace zezav_ivoridovid {
namespace {

using Element = std::variant<std::int64_t, std::string>;
using Differences = std::map<std::uint8_t, std::string>;

// Feeds the mixed array to a fresh reader in order, integers through code() and strings through
// glyph_name(), then moves the reader to take() its map.
Differences read(const std::vector<Element>& elements) {
    DifferencesReader reader;
    for (const Element& element : elements) {
        if (const auto* code = std::get_if<std::int64_t>(&element)) {
            reader.code(*code);
        } else {
            reader.glyph_name(std::get<std::string>(element));
        }
    }
    return std::move(reader).take();
}

constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t smallest = std::numeric_limits<std::int64_t>::min();

struct DifferencesCase {
    std::vector<Element> elements;
    Differences expected;
};

class DifferencesArrays : public testing::TestWithParam<DifferencesCase> {};

TEST_P(DifferencesArrays, Read) { EXPECT_EQ(read(GetParam().elements), GetParam().expected); }

// Traced: {254, "y", "z", "w"} puts y at 254 and z at 255, and w would land at 256 and is dropped.
// Names before any code are ignored. A code outside 0..255 discards names until a later code lands
// in range, so {-1, "a", "b"} keeps only b at 0. Codes at the int64 limits keep nothing. A later
// code for the same slot replaces the earlier name. Invalid UTF-8 in a name becomes U+FFFD, and an
// empty name is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, DifferencesArrays,
    testing::Values(DifferencesCase{{}, {}},
                    DifferencesCase{{65, "a", "b", 66, "c"}, {{65, "a"}, {66, "c"}}},
                    DifferencesCase{{"x", 65, "A"}, {{65, "A"}}},
                    DifferencesCase{{254, "y", "z", "w"}, {{254, "y"}, {255, "z"}}},
                    DifferencesCase{{-1, "a", "b"}, {{0, "b"}}},
                    DifferencesCase{{300, "a", 10, "b"}, {{10, "b"}}},
                    DifferencesCase{{largest, "a", "b"}, {}}, DifferencesCase{{smallest, "a"}, {}},
                    DifferencesCase{{1, 2, "two"}, {{2, "two"}}},
                    DifferencesCase{{1, "\xff" "a"}, {{1, "\xEF\xBF\xBD" "a"}}},
                    DifferencesCase{{0, ""}, {{0, ""}}}));

struct LookupCase {
    SimpleFontEncoding encoding;
    unsigned code;
    std::optional<std::string> name;
};

class SimpleFontGlyphNames : public testing::TestWithParam<LookupCase> {};

// Differences win over the base. With WinAnsiEncoding and {65, "zeta"}, code 65 gives zeta, 66
// still falls through to B, and neither source names code 0.
TEST_P(SimpleFontGlyphNames, DifferencesThenBase) {
    const auto name = GetParam().encoding.glyph_name(static_cast<std::uint8_t>(GetParam().code));
    EXPECT_EQ(name ? std::optional<std::string>(*name) : std::nullopt, GetParam().name);
}

// No base, so any code missing from the differences has no name.
SimpleFontEncoding differences_only(Differences differences) { return {std::nullopt, std::move(differences)}; }

SimpleFontEncoding base_only(PredefinedEncoding base) {
    SimpleFontEncoding encoding;
    encoding.base = base;
    return encoding;
}

SimpleFontEncoding win_ansi_with_differences() { return {PredefinedEncoding::WinAnsiEncoding, {{65, "zeta"}}}; }

std::vector<LookupCase> lookup_cases() {
    return {
        {SimpleFontEncoding(), 65, std::nullopt},
        {differences_only({{65, "a"}}), 65, "a"},
        {differences_only({{65, "a"}}), 66, std::nullopt},
        {win_ansi_with_differences(), 65, "zeta"},
        {win_ansi_with_differences(), 66, "B"},
        {win_ansi_with_differences(), 0, std::nullopt},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, SimpleFontGlyphNames, testing::ValuesIn(lookup_cases()));

struct Type3Case {
    SimpleFontEncoding encoding;
    std::string shown;
    std::vector<std::string> names;
};

class Type3GlyphNames : public testing::TestWithParam<Type3Case> {};

// Each name is returned once, sorted by byte value rather than by first appearance. "B" sorts
// before "a", and both sort before the U+FFFD bytes. Codes with no name, such as the NUL in
// "AB\0", add nothing.
TEST_P(Type3GlyphNames, DistinctInByteOrder) {
    EXPECT_EQ(font_encodings::type3_glyph_names(GetParam().encoding, GetParam().shown), GetParam().names);
}

std::vector<Type3Case> type3_cases() {
    return {
        {differences_only({{1, "square"}, {2, "circle"}}), "\x02\x01\x02", {"circle", "square"}},
        {base_only(PredefinedEncoding::WinAnsiEncoding), "A", {"A"}},
        {SimpleFontEncoding(), "ABC", {}},
        {differences_only({{1, "a"}}), "", {}},
        {win_ansi_with_differences(), std::string("AB\0", 3), {"B", "zeta"}},
        {differences_only({{1, "a"}, {2, "B"}, {3, "\xEF\xBF\xBD"}, {4, "a"}}), "\x01\x02\x03\x04",
         {"B", "a", "\xEF\xBF\xBD"}},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, Type3GlyphNames, testing::ValuesIn(type3_cases()));

}  // namespace
}  // namespace zezav_ivoridovid
