/*
 * Tests cmap_subtable_glyph on one small subtable each of formats 0, 4, 6 and 12. A code mapped to
 * glyph 0 must give 0, while a code the subtable does not cover gives nullopt. A last test checks
 * that cmap_records keeps a record whose subtable offset is unusable.
 */
#include "zezav_ivoridovid/font_programs/cmap_subtable.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/cpp/support/sfnt_tables.hpp"

namespace zezav_ivoridovid::font_programs {
namespace {

using testing::format4_cmap;
using testing::put_sfnt_field;

// Appends each value through put_sfnt_field at its given byte size and returns the joined bytes.
std::string fields(std::initializer_list<std::pair<std::uint32_t, std::size_t>> values) {
    std::string out;
    for (const auto& [value, size] : values) put_sfnt_field(out, value, size);
    return out;
}

// Codes 0x41 and 0x43 map to glyphs 1 and 2, 0x42 to glyph 0; every other code is outside.
const std::string format4 = format4_cmap(3, 0, {{0x41, {1, 0, 2}}}).substr(12);
// Every code of a byte table is inside it; 0x41 maps to 1.
const std::string format0 =
    fields({{0, 2}, {262, 2}, {0, 2}}) + std::string(0x41, '\0') + '\x01' + std::string(190, '\0');
// Format 6: length 16, language 0, first code 0x41, and three entries mapping 0x41, 0x42 and 0x43
// to glyphs 1, 0 and 2.
const std::string format6 = fields({{6, 2}, {16, 2}, {0, 2}, {0x41, 2}, {3, 2}, {1, 2}, {0, 2}, {2, 2}});
// Format 12: length 28, language 0, and one group covering 0x41 to 0x43 from glyph 0, so 0x43 maps
// to 2.
const std::string format12 = fields({{12, 2}, {0, 2}, {28, 4}, {0, 4}, {1, 4}, {0x41, 4}, {0x43, 4}, {0, 4}});

struct LookupCase {
    const char* label;
    const std::string* subtable;
    std::uint32_t code;
    std::optional<std::uint32_t> glyph;
};

TEST(CmapSubtable, MappedNotdefIsToldFromOutside) {
    const LookupCase cases[] = {
        {"format 4 glyph", &format4, 0x43, 2},
        {"format 4 notdef", &format4, 0x42, 0},
        {"format 4 outside", &format4, 0x44, std::nullopt},
        {"format 0 glyph", &format0, 0x41, 1},
        {"format 0 notdef", &format0, 0x20, 0},
        {"format 0 wide code", &format0, 0xF041, std::nullopt},
        {"format 6 notdef", &format6, 0x42, 0},
        {"format 6 outside", &format6, 0x44, std::nullopt},
        {"format 12 notdef", &format12, 0x41, 0},
        {"format 12 glyph", &format12, 0x43, 2},
        {"format 12 outside", &format12, 0x40, std::nullopt},
    };
    for (const LookupCase& c : cases) EXPECT_EQ(cmap_subtable_glyph(*c.subtable, c.code), c.glyph) << c.label;
}

// Every prefix short of the last 8 bytes must answer nullopt for code 0x43, instead of a value
// read from partial data.
TEST(CmapSubtable, ShortDataAnswersNothing) {
    for (std::size_t size = 0; size < format4.size() - 8; ++size)
        EXPECT_EQ(cmap_subtable_glyph(format4.substr(0, size), 0x43), std::nullopt) << size;
}

// A record whose offset lies outside the table still appears in its place, with an empty subtable
// view, instead of being dropped.
TEST(CmapSubtable, RecordsKeepTheirPlaceWhenTheOffsetIsOutside) {
    std::string cmap = format4_cmap(3, 0, {{0x41, {1}}});
    const auto records = cmap_records(cmap);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].platform, 3);
    EXPECT_EQ(cmap_subtable_format(records[0].subtable), 4);
    cmap[10] = '\x7F';  // offset far past the table
    ASSERT_EQ(cmap_records(cmap).size(), 1u);
    EXPECT_TRUE(cmap_records(cmap)[0].subtable.empty());
}

}  // namespace
}  // namespace zezav_ivoridovid::font_programs
