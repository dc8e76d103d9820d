/*
 * Checks CmapDecoder, which splits a byte string into codes by the codespace ranges of a parsed
 * CMap and maps each code to a CID. distinct_cids and distinct_codes return each result once, in
 * ascending order, or nullopt when a code cannot be split or mapped. Programs go through
 * parse_cmap_with_bases, so a usecmap base is merged in before decoding. The tests cover
 * precedence among chars, ranges, later entries and base entries.
 */
#include "zezav_ivoridovid/font_embedding/cmap_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zezav_ivoridovid/font_embedding/parsed_cmap.hpp"

namespace zezav_ivoridovid {
namespace {

using Cids = std::optional<std::vector<std::uint32_t>>;

Cids decode(std::string_view program, std::string_view bytes) {
    return CmapDecoder(parse_cmap_with_bases(program)).distinct_cids(bytes);
}

// One-byte codes run 00-7F and two-byte codes 8000-FFFF. 'A' (0x41) falls in the range that starts
// at 0x20 with CID 1, giving 1 + 0x21 = 34. <8141> would get 501 from its range, but its cidchar
// gives 9.
constexpr std::string_view mixed_widths =
    "1 begincodespacerange <00> <7F> endcodespacerange 1 begincodespacerange <8000> <FFFF> endcodespacerange\n"
    "1 begincidrange <20> <7E> 1 endcidrange 1 begincidrange <8140> <81FF> 500 endcidrange\n"
    "1 begincidchar <8141> 9 endcidchar 1 beginnotdefrange <00> <1F> 3 endnotdefrange\n";

TEST(CmapDecoder, SplitsByCodespaceAndMapsCharsBeforeRanges) {
    // Every code of the notdefrange maps to its one CID.
    EXPECT_EQ(decode(mixed_widths, "A\x81\x40\x81\x41\x05\x1f"), (Cids{{3, 9, 34, 500}}));
    EXPECT_EQ(decode(mixed_widths, "\x81"), std::nullopt);      // too short for its codespace
    // The code is inside the two-byte codespace but past the range that ends at 81FF, and the
    // notdef range covers only 00-1F, so the whole decode fails.
    EXPECT_EQ(decode(mixed_widths, "\x82\x40"), std::nullopt);  // in the codespace, unmapped
    EXPECT_EQ(decode(mixed_widths, ""), (Cids{std::vector<std::uint32_t>{}}));
}

TEST(CmapDecoder, IdentityPairsBytesAndKeepsAnOddLastByte) {
    // The first two bytes form 0x0102, and the lone third byte stays a code of its own, 0x03.
    EXPECT_EQ(CmapDecoder::identity().distinct_cids("\x01\x02\x03"), (Cids{{0x03, 0x0102}}));
}

TEST(CmapDecoder, RepeatedCodesCountOnce) {
    EXPECT_EQ(decode(mixed_widths, "AA\x81\x40" "A\x81\x40"), (Cids{{34, 500}}));
    using Codes = std::optional<std::vector<std::string>>;
    // Codes come back as their raw bytes, ordered by unsigned byte value, so 0x05 sorts before 'A'
    // and 0x81 sorts after it.
    EXPECT_EQ(CmapDecoder(parse_cmap_with_bases(mixed_widths)).distinct_codes("\x81\x40" "AA\x81\x40\x05"),
              (Codes{{"\x05", "A", "\x81\x40"}}));
    EXPECT_EQ(CmapDecoder::identity().distinct_codes("\x01\x02\x01\x02\x03"), (Codes{{"\x03", "\x01\x02"}}));
}

TEST(CmapDecoder, LaterEntriesOverrideEarlierOnes) {
    const std::string program =
        "1 begincodespacerange <00> <FF> endcodespacerange\n"
        "2 begincidrange <00> <FF> 1000 <10> <1F> 50 endcidrange\n";
    // 0x0F falls only in the first range: 1000 + 15. 0x10 and 0x1F fall in both ranges and the
    // later one wins: 50 and 50 + 15 = 65. 0x20 is back in the first range only: 1000 + 32.
    EXPECT_EQ(decode(program, "\x0f\x10\x1f\x20"), (Cids{{50, 65, 1015, 1032}}));
}

TEST(CmapDecoder, OwnEntriesOverrideTheirBase) {
    // 90ms-RKSJ-H maps <8140> to CID 633; the program's own entry wins.
    const std::string program = "/90ms-RKSJ-H usecmap 1 begincidchar <8140> 7 endcidchar";
    // The base still decodes what the program leaves alone: <8141> gives 634 and the space byte
    // gives 231.
    EXPECT_EQ(decode(program, "\x81\x40\x81\x41 "), (Cids{{7, 231, 634}}));
    EXPECT_EQ(decode("/Identity-H usecmap", "\x12\x34"), (Cids{{0x1234}}));
    // A base that names no carried table makes the decode fail.
    EXPECT_EQ(decode("/NotCarried usecmap", "\x12\x34"), std::nullopt);
}

TEST(CmapDecoder, PredefinedCMapsDecodeThroughTheirBase) {
    // V uses H and maps <2122> to a vertical form of its own.
    const auto vertical = predefined_parsed_cmap("V");
    ASSERT_TRUE(vertical.has_value());
    const auto horizontal = predefined_parsed_cmap("H");
    ASSERT_TRUE(horizontal.has_value());
    EXPECT_EQ(CmapDecoder(*horizontal).distinct_cids("\x21\x21\x21\x22"), (Cids{{633, 634}}));
    EXPECT_EQ(CmapDecoder(*vertical).distinct_cids("\x21\x21\x21\x22"), (Cids{{633, 7887}}));
    EXPECT_FALSE(predefined_parsed_cmap("Unknown-H").has_value());
    EXPECT_EQ(CmapDecoder(*predefined_parsed_cmap("Identity-V")).distinct_cids("\xff\xfe"), (Cids{{0xFFFE}}));
}

TEST(CmapDecoder, AMillionOverlappingRangesStayBounded) {
    std::string program = "1 begincodespacerange <0000> <FFFF> endcodespacerange\n1000000 begincidrange\n";
    char line[64];
    for (int i = 0; i < 1'000'000; ++i) {
        std::snprintf(line, sizeof line, "<%04X> <FFFF> %d\n", i % 65536, i);
        program += line;
    }
    program += "endcidrange\n";
    const ParsedCmap cmap = parse_cmap_with_bases(program);
    // All million entries are kept. The last start is 999999 % 65536 = 0x423F and the later range
    // wins, so <FFFF> maps to 999999 + 0xBDC0.
    EXPECT_EQ(cmap.sections.cid_ranges.size(), 1'000'000u);
    // The last range starting at 0x423F (999999 % 65536) covers <FFFF>.
    EXPECT_EQ(CmapDecoder(cmap).distinct_cids("\xff\xff"), (Cids{{999999u + (0xFFFF - 0x423F)}}));
}

}  // namespace
}  // namespace zezav_ivoridovid
