#include "zezav_ivoridovid/font_embedding/cmap_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zezav_ivoridovid/font_embedding/parsed_cmap.hpp"

namespace zezav_ivoridovid {
namespace {

using Cids = std::optional<std::vector<std::uint32_t>>;

Cids decode(std::string_view program, std::string_view bytes) {
    return CmapDecoder(parse_cmap_with_bases(program)).decode(bytes);
}

constexpr std::string_view mixed_widths =
    "1 begincodespacerange <00> <7F> endcodespacerange 1 begincodespacerange <8000> <FFFF> endcodespacerange\n"
    "1 begincidrange <20> <7E> 1 endcidrange 1 begincidrange <8140> <81FF> 500 endcidrange\n"
    "1 begincidchar <8141> 9 endcidchar 1 beginnotdefrange <00> <1F> 3 endnotdefrange\n";

TEST(CmapDecoder, SplitsByCodespaceAndMapsCharsBeforeRanges) {
    EXPECT_EQ(decode(mixed_widths, "A\x81\x40\x81\x41\x05"), (Cids{{34, 500, 9, 8}}));
    EXPECT_EQ(decode(mixed_widths, "\x81"), std::nullopt);      // too short for its codespace
    EXPECT_EQ(decode(mixed_widths, "\x82\x40"), std::nullopt);  // in the codespace, unmapped
    EXPECT_EQ(decode(mixed_widths, ""), (Cids{std::vector<std::uint32_t>{}}));
}

TEST(CmapDecoder, IdentityPairsBytesAndKeepsAnOddLastByte) {
    EXPECT_EQ(CmapDecoder::identity().decode("\x01\x02\x03"), (Cids{{0x0102, 0x03}}));
}

TEST(CmapDecoder, LaterEntriesOverrideEarlierOnes) {
    const std::string program =
        "1 begincodespacerange <00> <FF> endcodespacerange\n"
        "2 begincidrange <00> <FF> 1000 <10> <1F> 50 endcidrange\n";
    EXPECT_EQ(decode(program, "\x0f\x10\x1f\x20"), (Cids{{1015, 50, 65, 1032}}));
}

TEST(CmapDecoder, OwnEntriesOverrideTheirBase) {
    // 90ms-RKSJ-H maps <8140> to CID 633; the program's own entry wins.
    const std::string program = "/90ms-RKSJ-H usecmap 1 begincidchar <8140> 7 endcidchar";
    EXPECT_EQ(decode(program, "\x81\x40\x81\x41 "), (Cids{{7, 634, 231}}));
    EXPECT_EQ(decode("/Identity-H usecmap", "\x12\x34"), (Cids{{0x1234}}));
    EXPECT_EQ(decode("/NotCarried usecmap", "\x12\x34"), std::nullopt);
}

TEST(CmapDecoder, PredefinedCMapsDecodeThroughTheirBase) {
    // V uses H and maps <2122> to a vertical form of its own.
    const auto vertical = predefined_parsed_cmap("V");
    ASSERT_TRUE(vertical.has_value());
    const auto horizontal = predefined_parsed_cmap("H");
    ASSERT_TRUE(horizontal.has_value());
    EXPECT_EQ(CmapDecoder(*horizontal).decode("\x21\x21\x21\x22"), (Cids{{633, 634}}));
    EXPECT_EQ(CmapDecoder(*vertical).decode("\x21\x21\x21\x22"), (Cids{{633, 7887}}));
    EXPECT_FALSE(predefined_parsed_cmap("Unknown-H").has_value());
    EXPECT_EQ(CmapDecoder(*predefined_parsed_cmap("Identity-V")).decode("\xff\xfe"), (Cids{{0xFFFE}}));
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
    EXPECT_EQ(cmap.sections.cid_ranges.size(), 1'000'000u);
    // The last range starting at 0x423F (999999 % 65536) covers <FFFF>.
    EXPECT_EQ(CmapDecoder(cmap).decode("\xff\xff"), (Cids{{999999u + (0xFFFF - 0x423F)}}));
}

}  // namespace
}  // namespace zezav_ivoridovid
