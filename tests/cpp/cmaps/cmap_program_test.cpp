/*
 * Checks the text reader for CMap programs. cmap_program_sections collects codespace, cid and
 * notdef entries as CmapEntry values of byte length, low code, high code and CID. The other
 * readers pull out /WMode, the usecmap name, the CIDSystemInfo strings and the largest CID.
 * entries turns a section into tuples so that each expectation can be a brace list, and the
 * CmapRanges rows feed malformed and boundary programs through the same reader.
 */
#include "zezav_ivoridovid/font_embedding/cmap_program.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace zezav_ivoridovid {
namespace {

using Entries = std::vector<std::tuple<int, std::uint32_t, std::uint32_t, std::uint32_t>>;

Entries entries(const std::vector<CmapEntry>& section) {
    Entries out;
    for (const CmapEntry& e : section) out.emplace_back(e.length, e.low, e.high, e.cid);
    return out;
}

TEST(CmapProgram, ReadsEverySection) {
    const auto sections = cmap_program_sections(
        "1 begincodespacerange <00> <80> endcodespacerange\n"
        "2 begincodespacerange\n<8140> <9FFC> <E040> <FCFC>\nendcodespacerange\n"
        "1 begincidrange <8140> <817E> 633 endcidrange\n"
        "1 begincidchar <20> 1 endcidchar\n"
        "1 beginnotdefrange <00> <1F> 231 endnotdefrange\n"
        "1 beginnotdefchar <7F> 0 endnotdefchar\n");
    // Length is the number of bytes the hex string spells: <00> is 1 and <8140> is 2. Codespace
    // entries carry CID 0, and the count 2 reads both pairs on the following line.
    EXPECT_EQ(entries(sections.codespace_ranges),
              (Entries{{1, 0, 0x80, 0}, {2, 0x8140, 0x9FFC, 0}, {2, 0xE040, 0xFCFC, 0}}));
    EXPECT_EQ(entries(sections.cid_ranges), (Entries{{2, 0x8140, 0x817E, 633}}));
    // A single code is stored as a range whose low and high codes are equal.
    EXPECT_EQ(entries(sections.cid_chars), (Entries{{1, 0x20, 0x20, 1}}));
    EXPECT_EQ(entries(sections.notdef_ranges), (Entries{{1, 0, 0x1F, 231}}));
    EXPECT_EQ(entries(sections.notdef_chars), (Entries{{1, 0x7F, 0x7F, 0}}));
}

TEST(CmapProgram, TokensEndAtPostScriptDelimiters) {
    // Valid PostScript without spaces between the strings; whitespace inside one is ignored.
    const auto sections = cmap_program_sections(
        "1 begincodespacerange<00><FF>endcodespacerange 1 begincidchar<41>5 endcidchar "
        "1 begincidrange<4 2><44>7 endcidrange/WMode 1 def");
    EXPECT_EQ(entries(sections.codespace_ranges), (Entries{{1, 0, 0xFF, 0}}));
    EXPECT_EQ(entries(sections.cid_chars), (Entries{{1, 0x41, 0x41, 5}}));
    // <4 2> reads as 0x42 because the space inside the hex string is dropped.
    EXPECT_EQ(entries(sections.cid_ranges), (Entries{{1, 0x42, 0x44, 7}}));
    EXPECT_EQ(cmap_content_wmode("/WMode 1 def"), 1);
    EXPECT_EQ(cmap_usecmap_name("/Identity-H usecmap"), "Identity-H");
}

// Each row: a program and the cid ranges it yields.
struct RangeCase {
    std::string program;
    Entries ranges;
};

class CmapRanges : public testing::TestWithParam<RangeCase> {};

TEST_P(CmapRanges, Read) {
    EXPECT_EQ(entries(cmap_program_sections(GetParam().program).cid_ranges), GetParam().ranges);
}

// The four-byte row keeps length 4 and the full 32-bit high code 0xFFFFFFFF.
INSTANTIATE_TEST_SUITE_P(
    Cases, CmapRanges,
    testing::Values(
        // A count beyond the entries present stops at the end keyword and at the end of the program.
        RangeCase{"5 begincidrange <00> <0F> 1 endcidrange 1 begincidrange <10> <1F> 20",
                  {{1, 0, 0xF, 1}, {1, 0x10, 0x1F, 20}}},
        RangeCase{"9 begincidrange <00> <0F> 1 <20>", {{1, 0, 0xF, 1}}},
        // Entries that do not read are passed over: odd digits, reversed, mixed lengths, negative CID.
        RangeCase{"4 begincidrange <0> <F> 1 <0F> <00> 1 <00> <00FF> 1 <00> <01> -1 endcidrange", {}},
        // CIDs beyond 16 bits are kept; beyond 32 bits they saturate.
        RangeCase{"2 begincidrange <00> <01> 70000 <02> <02> 99999999999999999999 endcidrange",
                  {{1, 0, 1, 70000}, {1, 2, 2, 4294967295u}}},
        // A comment hides a section; a count that is not an integer starts none.
        RangeCase{"% 1 begincidrange <00> <01> 5 endcidrange\nx begincidrange <00> <01> 5 endcidrange", {}},
        RangeCase{"1 begincidrange <00000000> <FFFFFFFF> 0 endcidrange", {{4, 0, 0xFFFFFFFF, 0}}}));

TEST(CmapProgram, MaximalCidCountsRangeEndsAndSaturatesNothing) {
    // The range 0000-FFFF starts at CID 1 and ends at 1 + 65535 = 65536.
    EXPECT_EQ(cmap_maximal_cid(cmap_program_sections("1 begincidrange <0000> <FFFF> 1 endcidrange")), 65536u);
    EXPECT_EQ(cmap_maximal_cid(
                  cmap_program_sections("1 begincidchar <00> 7 endcidchar 1 beginnotdefchar <01> 9 endnotdefchar")),
              9u);
    // A notdef range maps every code to its one CID, so the largest is 1, not 1 + 65535.
    EXPECT_EQ(cmap_maximal_cid(cmap_program_sections("1 beginnotdefrange <0000> <FFFF> 1 endnotdefrange")), 1u);
    EXPECT_EQ(cmap_maximal_cid(cmap_program_sections("1 begincodespacerange <00> <FF> endcodespacerange")),
              std::nullopt);
    // 4294967295 + 0xFFFFFFFF = 8589934590. That is past 32 bits, so the sum is kept whole and not
    // clamped.
    EXPECT_EQ(cmap_maximal_cid(cmap_program_sections("1 begincidrange <00000000> <FFFFFFFF> 4294967295 endcidrange")),
              8589934590u);
}

TEST(CmapProgram, WModeUsecmapAndSystemInfo) {
    const std::string program =
        "/CIDSystemInfo 3 dict dup begin /Registry (Adobe) def /Ordering (Japan1) def /Supplement 6 def end def\n"
        "/CMapName /Custom def /WMode 1 def /Other usecmap /UniJIS-UCS2-H usecmap\n";
    EXPECT_EQ(cmap_content_wmode(program), 1);
    // When there are two usecmap names, the last one is returned.
    EXPECT_EQ(cmap_usecmap_name(program), "UniJIS-UCS2-H");
    const CidSystemInfo info = cmap_bytes_system_info(program);
    EXPECT_EQ(info.registry, "Adobe");
    EXPECT_EQ(info.ordering, "Japan1");
    EXPECT_EQ(info.supplement, 6);
    EXPECT_EQ(cmap_content_wmode("/WMode"), std::nullopt);
    EXPECT_EQ(cmap_usecmap_name("usecmap"), std::nullopt);
    // Here Adobe is a name, not a string, so no registry is read.
    EXPECT_EQ(cmap_bytes_system_info("/Registry Adobe").registry, std::nullopt);
}

}  // namespace
}  // namespace zezav_ivoridovid
