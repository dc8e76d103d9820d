/*
 * Tests tokenize_inline_images, which finds BI … ID … EI inline images in content bytes and
 * records facts from each image dictionary. Those facts are LZW use, a filter outside PDF/A-2,
 * Interpolate, and the colour space and rendering intent names. It also returns the bytes with
 * each image cut down to " BI ", or nullopt when no image was found. The helpers build the
 * expected InlineImage values, and the last suite checks is_pdfa2_inline_filter on its own.
 */
#include "zezav_ivoridovid/content_support/inline_images.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zezav_ivoridovid {
namespace {

// A default InlineImage: no flags set and no colour space or intent name.
InlineImage plain() { return {}; }

// LZW is also outside PDF/A-2, so an LZW image sets both flags.
InlineImage lzw() {
    InlineImage image;
    image.uses_lzw = true;
    image.non_pdfa2_filter = true;
    return image;
}

InlineImage non_pdfa2() {
    InlineImage image;
    image.non_pdfa2_filter = true;
    return image;
}

InlineImage interpolated() {
    InlineImage image;
    image.interpolate = true;
    return image;
}

// Takes the colour space and intent as written after the slash, for example "G" for /CS /G.
InlineImage with_names(std::optional<std::string> colour_space, std::optional<std::string> intent) {
    InlineImage image;
    image.colour_space = std::move(colour_space);
    image.rendering_intent = std::move(intent);
    return image;
}

struct InlineCase {
    std::string bytes;
    std::vector<InlineImage> images;
    std::optional<std::string> rewritten;

    // Prints only the content bytes, so a failing case is identified by its input.
    friend void PrintTo(const InlineCase& c, std::ostream* os) { *os << testing::PrintToString(c.bytes); }
};

class InlineImages : public testing::TestWithParam<InlineCase> {};

// Both the recorded images and the rewritten bytes must match. An image replaced by " BI " leaves
// the spaces around it, so "q " + " BI " + " Q" gives "q  BI  Q".
TEST_P(InlineImages, RecordAndCut) {
    const auto result = tokenize_inline_images(GetParam().bytes);
    EXPECT_EQ(result.images, GetParam().images);
    EXPECT_EQ(result.rewritten, GetParam().rewritten);
}

// Matches an image written with both /F /LZW and /I true.
InlineImage lzw_interpolated() {
    InlineImage image = lzw();
    image.interpolate = true;
    return image;
}

// Data ends only at an EI set off by delimiters. "xEIx" and "EIx" are skipped, "x/EI/" ends and
// keeps the trailing slash, and "(" or "%" inside the data starts no string or comment. Data that
// runs to the end of the input without an EI still counts as an image, and the cut reaches the
// end. A later BI with no ID is left as written, and a % comment inside the dictionary is skipped.
INSTANTIATE_TEST_SUITE_P(
    Images, InlineImages,
    testing::Values(
        InlineCase{"q BI /W 1 /H 1 /F /LZW /I true ID x EI Q", {lzw_interpolated()}, "q  BI  Q"},
        InlineCase{"BI /W 1 ID xEIx EI Q", {plain()}, " BI  Q"},
        InlineCase{"BI ID x/EI/ Q", {plain()}, " BI / Q"},
        InlineCase{"BI ID (%\nEI Q", {plain()}, " BI  Q"},
        InlineCase{"BI /W 1 ID\nEI", {plain()}, " BI "},
        InlineCase{"BI ID abc EIx", {plain()}, " BI "},
        InlineCase{"BI /CS /G ID a EI BI /ColorSpace /DeviceRGB /Intent /Perceptual ID b EI",
                   {with_names("G", std::nullopt), with_names("DeviceRGB", "Perceptual")},
                   " BI   BI "},
        InlineCase{"q BI ID x EI Q BI /W 2", {plain()}, "q  BI  Q BI /W 2"},
        InlineCase{"BI % a comment\n/F /AHx ID x EI", {plain()}, " BI "},
        // The data ends at the first delimited EI, whatever size the dictionary gives it.
        InlineCase{"BI /W 4 /H 1 /BPC 8 /CS /G ID \x01 EI\nEI Q", {with_names("G", std::nullopt)}, " BI \nEI Q"},
        InlineCase{"q BI /W 4 /H 4 /F /AHx ID 00ff>\nEI Q", {plain()}, "q  BI  Q"},
        InlineCase{"BI /W 1 /H 1 ID abc", {plain()}, " BI "}));

// Every filter in an array counts, even in nested arrays, and a name's # escape is resolved before
// matching. /Crypt and /JBIG2Decode mark the image as outside PDF/A-2. A /DP dictionary and an /F
// inside another key's array are not filters, and an unclosed filter array is ended by ID.
INSTANTIATE_TEST_SUITE_P(
    Filters, InlineImages,
    testing::Values(InlineCase{"BI /F [/AHx /DCT] ID x EI", {plain()}, " BI "},
                    InlineCase{"BI /F [/AHx /JBIG2Decode] ID x EI", {non_pdfa2()}, " BI "},
                    InlineCase{"BI /Filter /LZWDecode ID x EI", {lzw()}, " BI "},
                    InlineCase{"BI /F /LZW#44ecode ID x EI", {lzw()}, " BI "},
                    InlineCase{"BI /F [[/LZW]] ID x EI", {lzw()}, " BI "},
                    InlineCase{"BI /F /Crypt ID x EI", {non_pdfa2()}, " BI "},
                    InlineCase{"BI /F /Fl /DP << /Predictor 12 >> ID x EI", {plain()}, " BI "},
                    InlineCase{"BI /D [/F /LZW] ID x EI", {plain()}, " BI "},
                    InlineCase{"BI /F [/LZW ID x EI", {lzw()}, " BI "}));

// Only the boolean true under /Interpolate or /I sets the flag. The name /true does not, and
// neither does /I found inside an array value, such as under /D or /CS.
INSTANTIATE_TEST_SUITE_P(
    Interpolation, InlineImages,
    testing::Values(InlineCase{"BI /Interpolate true ID x EI", {interpolated()}, " BI "},
                    InlineCase{"BI /I false ID x EI", {plain()}, " BI "},
                    InlineCase{"BI /I /true ID x EI", {plain()}, " BI "},
                    InlineCase{"BI /D [/I true] ID x EI", {plain()}, " BI "},
                    InlineCase{"BI /CS [/I /RGB 1 <00ff>] ID x EI", {plain()}, " BI "}));

// Nothing is recorded and the result is nullopt when BI is not an operator (inside an array, a
// string, a comment, a name or a longer word) or when the dictionary never reaches ID.
INSTANTIATE_TEST_SUITE_P(
    NoImage, InlineImages,
    testing::Values(InlineCase{"", {}, std::nullopt}, InlineCase{"q 1 0 0 1 0 0 cm Q", {}, std::nullopt},
                    InlineCase{"[ BI ] ID x EI", {}, std::nullopt}, InlineCase{"(BI) Tj", {}, std::nullopt},
                    InlineCase{"/BI BIx xBI", {}, std::nullopt}, InlineCase{"q BI /W 1", {}, std::nullopt},
                    InlineCase{"BI /W 1 /H", {}, std::nullopt}, InlineCase{"BI /F [/LZW", {}, std::nullopt},
                    InlineCase{"% BI ID x EI", {}, std::nullopt}));

// A key left without a value does not stop ID from closing the dictionary.
TEST(InlineImages, KeyWithoutValueEndsAtId) {
    const auto result = tokenize_inline_images("BI /W ID x EI Q");
    ASSERT_EQ(result.images.size(), 1u);
    EXPECT_EQ(result.rewritten, " BI  Q");
}

struct FilterCase {
    std::string name;
    bool permitted;
};

class InlineFilters : public testing::TestWithParam<FilterCase> {};

// Permission depends only on the exact name, so an abbreviation must be matched as written.
TEST_P(InlineFilters, Permitted) { EXPECT_EQ(is_pdfa2_inline_filter(GetParam().name), GetParam().permitted); }

// Six filters are permitted, by full name or abbreviation. LZW, JBIG2, JPX and Crypt are rejected.
// Matching is case-sensitive and the empty name is rejected.
INSTANTIATE_TEST_SUITE_P(
    Cases, InlineFilters,
    testing::Values(FilterCase{"ASCIIHexDecode", true}, FilterCase{"AHx", true}, FilterCase{"ASCII85Decode", true},
                    FilterCase{"A85", true}, FilterCase{"FlateDecode", true}, FilterCase{"Fl", true},
                    FilterCase{"RunLengthDecode", true}, FilterCase{"RL", true}, FilterCase{"CCITTFaxDecode", true},
                    FilterCase{"CCF", true}, FilterCase{"DCTDecode", true}, FilterCase{"DCT", true},
                    FilterCase{"LZWDecode", false}, FilterCase{"LZW", false}, FilterCase{"JBIG2Decode", false},
                    FilterCase{"JPXDecode", false}, FilterCase{"Crypt", false}, FilterCase{"flatedecode", false},
                    FilterCase{"", false}));

}  // namespace
}  // namespace zezav_ivoridovid
