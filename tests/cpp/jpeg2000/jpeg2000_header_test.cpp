/*
 * Tests read_jpeg2000_facts on JP2 box sequences and raw codestreams, and parse_jp2_boxes on long
 * and deeply nested box lists. Test bytes come from helpers that build boxes, files and
 * codestreams. describe turns the facts into a single line, which each case compares with its
 * expected text. The cases cover the forms of the length field, truncated or undersized boxes and
 * segments, and the bound on superbox depth.
 */
#include "zezav_ivoridovid/jpeg2000/jpeg2000_header.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/support/jpeg2000_bytes.hpp"

namespace zezav_ivoridovid::jpeg2000 {
namespace {

using namespace zezav_ivoridovid::testing;

// "channels 3; depths 8 8; methods 1; approx 0; space 16", absent parts left out.
std::string describe(const Jpeg2000Facts& facts) {
    std::string text;
    // Parts are joined with "; ", so the first part gets no separator; when no part is added, the
    // result is "nothing", which the malformed cases expect.
    const auto part = [&text](const std::string& piece) { text += (text.empty() ? "" : "; ") + piece; };
    if (facts.channels) part("channels " + std::to_string(*facts.channels));
    if (!facts.bit_depths.empty()) {
        std::string depths = "depths";
        for (int depth : facts.bit_depths) depths += " " + std::to_string(depth);
        part(depths);
    }
    if (!facts.color_methods.empty()) {
        std::string methods = "methods";
        for (int method : facts.color_methods) methods += " " + std::to_string(method);
        // The approximation count is printed only together with the methods, so cases without a
        // colr box show no approx.
        part(methods + "; approx " + std::to_string(facts.approximated_color_specs));
    }
    if (facts.enumerated_color_space) part("space " + std::to_string(*facts.enumerated_color_space));
    return text.empty() ? "nothing" : text;
}

struct HeaderCase {
    const char* label;
    std::string bytes;
    std::string expected;
};

class Jpeg2000Header : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(Jpeg2000Header, ReadsWhatTheHeaderDeclares) {
    // The label is printed only on failure, because the suites name cases by index; label text
    // containing spaces cannot serve as a gtest test name.
    EXPECT_EQ(describe(read_jpeg2000_facts(GetParam().bytes)), GetParam().expected) << GetParam().label;
}

// An ihdr with 3 components and depth byte 7, plus a colr box with method 1 and space 16. The
// expected depths follow the byte's low seven bits plus one: 7 gives 8, 0x8F gives 16 and 255
// gives 128.
const std::string rgb = ihdr_box(3, 7) + colr_box(1, 0, 16);
// The ihdr body alone, without its 8-byte length and type header, so that a case can wrap it in a
// box whose length field is 0.
const std::string ihdr_content = ihdr_box(3, 7).substr(8);

// In the extended cases, a length of 1 means an 8-byte length follows, making a 16-byte header; 16
// + rgb.size() therefore covers the box exactly, while 15 falls below its own header.
INSTANTIATE_TEST_SUITE_P(
    Boxes, Jpeg2000Header,
    ::testing::Values(
        HeaderCase{"sRGB file", jp2_file(rgb), "channels 3; depths 8; methods 1; approx 0; space 16"},
        HeaderCase{"two components", jp2_file(ihdr_box(2, 7)), "channels 2; depths 8"},
        HeaderCase{"signed 16-bit depth", jp2_file(ihdr_box(1, 0x8F)), "channels 1; depths 16"},
        HeaderCase{"varying depths", jp2_file(ihdr_box(3, 255)), "channels 3; depths 128"},
        HeaderCase{"two specifications", jp2_file(rgb + colr_box(2, 1)),
                   "channels 3; depths 8; methods 1 2; approx 1; space 16"},
        HeaderCase{"last enumerated space", jp2_file(colr_box(1, 0, 19) + colr_box(1, 0, 17)),
                   "methods 1 1; approx 0; space 17"},
        HeaderCase{"method 4 has no space", jp2_file(colr_box(4, 0)), "methods 4; approx 0"},
        HeaderCase{"short colr", jp2_file(jp2_box("colr", std::string("\x01\x00", 2))), "nothing"},
        HeaderCase{"short ihdr", jp2_file(jp2_box("ihdr", std::string(10, '\0'))), "nothing"},
        HeaderCase{"ihdr outside jp2h", ihdr_box(4, 7), "channels 4; depths 8"},
        HeaderCase{"other superboxes are skipped", jp2_box("res ", ihdr_box(2, 7)) + ihdr_box(1, 7),
                   "channels 1; depths 8"},
        HeaderCase{"extended length", big_endian_bytes(1, 4) + "jp2h" + big_endian_bytes(16 + rgb.size(), 8) + rgb,
                   "channels 3; depths 8; methods 1; approx 0; space 16"},
        HeaderCase{"length zero runs to the end", jp2_box("ftyp", "jp2 ") + big_endian_bytes(0, 4) + "jp2h" + rgb,
                   "channels 3; depths 8; methods 1; approx 0; space 16"},
        HeaderCase{"length zero inside a superbox",
                   jp2_box("jp2h", big_endian_bytes(0, 4) + "ihdr" + ihdr_content) + ihdr_box(1, 7),
                   "channels 1; depths 8 8"},
        HeaderCase{"length past the end ends the reading", ihdr_box(1, 7) + big_endian_bytes(100, 4) + "jp2h" + rgb,
                   "channels 1; depths 8"},
        HeaderCase{"length below the header ends the reading", big_endian_bytes(7, 4) + "jp2h" + rgb, "nothing"},
        HeaderCase{"extended length below its header", big_endian_bytes(1, 4) + "jp2h" + big_endian_bytes(15, 8) + rgb,
                   "nothing"},
        HeaderCase{"extended length cut short", big_endian_bytes(1, 4) + "jp2h" + std::string(4, '\0'), "nothing"},
        HeaderCase{"fewer than eight bytes", std::string("\x00\x00\x00", 3), "nothing"},
        HeaderCase{"empty", "", "nothing"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// SIZ cases. A segment length below 38, or one running past the end, gives nothing. In the last
// case the length 0x2C is 44, leaving 44 − 38 = 6 bytes, room for two 3-byte components although
// Csiz says 5.
INSTANTIATE_TEST_SUITE_P(
    Codestreams, Jpeg2000Header,
    ::testing::Values(
        HeaderCase{"three components", codestream({8, 8, 16}), "channels 3; depths 8 8 16"},
        HeaderCase{"one component", codestream({12}), "channels 1; depths 12"},
        HeaderCase{"SIZ after other bytes", std::string("\xFF\x4F\x00\x00", 4) + codestream({8}).substr(2),
                   "channels 1; depths 8"},
        HeaderCase{"segment shorter than 38", std::string("\xFF\x4F\xFF\x51\x00\x25", 6) + std::string(40, '\0'),
                   "nothing"},
        HeaderCase{"segment past the end", codestream({8, 8}).substr(0, 45), "nothing"},
        HeaderCase{"no SIZ", std::string("\xFF\x4F\xFF\xD9", 4), "nothing"},
        // Csiz 5 with room for two components: the depths stop at the segment's end.
        HeaderCase{"more components than the segment holds",
                   std::string("\xFF\x4F\xFF\x51\x00\x2C", 6) + std::string(34, '\0') + big_endian_bytes(5, 2) +
                       std::string("\x07\x01\x01\x07\x01\x01", 6),
                   "channels 5; depths 8 8"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(Jp2Boxes, ManyBoxesAndDeepNestingStayBounded) {
    std::string many;
    // One hundred thousand empty free boxes placed before the ihdr are still walked through to
    // reach it.
    for (int i = 0; i < 100'000; ++i) many += jp2_box("free", "");
    EXPECT_EQ(describe(parse_jp2_boxes(many + ihdr_box(3, 7))), "channels 3; depths 8");

    std::string nested = ihdr_box(1, 7);
    // A box nested max_superbox_depth levels deep is still read, while one more level of jp2h
    // gives nothing.
    for (std::size_t i = 0; i < max_superbox_depth; ++i) nested = jp2_box("jp2h", nested);
    EXPECT_EQ(describe(parse_jp2_boxes(nested)), "channels 1; depths 8");
    EXPECT_EQ(describe(parse_jp2_boxes(jp2_box("jp2h", nested))), "nothing");
}

}  // namespace
}  // namespace zezav_ivoridovid::jpeg2000
