/*
 * Checks how FlateDecode and LZWDecode undo PNG and TIFF predictors set in the filter parameters.
 * Each parameterized case compresses predicted bytes with zlib, decodes them with the layout built
 * by layout, and compares the result against the original samples. Further tests cover LZW
 * followed by prediction, a filter that ignores the parameters, rejected parameter sets, and huge
 * /Columns values.
 */
#include <gtest/gtest.h>

#include "filter_test_support.hpp"

namespace {

using filter_tests::bytes;
using filter_tests::decode_one;
using filter_tests::pack_codes;
using filter_tests::zlib_compressed;
using pdf_reader::DecodeStatus;
using pdf_reader::FilterParameters;

// Fills the four fields that fix the row layout: predictor, colors, bits per component and
// columns.
FilterParameters layout(int predictor, int colors, int bits, int columns) {
    FilterParameters parameters;
    parameters.predictor = predictor;
    parameters.colors = colors;
    parameters.bits_per_component = bits;
    parameters.columns = columns;
    return parameters;
}

struct PredictorCase {
    const char* label;
    FilterParameters parameters;
    std::string encoded;  // predicted bytes, before compression
    std::string expected;
};

class Predictors : public testing::TestWithParam<PredictorCase> {};

// Each case goes through FlateDecode, which is where /Predictor applies.
TEST_P(Predictors, UndoPrediction) {
    const PredictorCase& test = GetParam();
    const auto outcome = decode_one(zlib_compressed(test.encoded), "FlateDecode", test.parameters);
    EXPECT_EQ(outcome.status, DecodeStatus::Ok) << outcome.error;
    EXPECT_EQ(outcome.data, test.expected);
}

// PNG rows carry a leading type byte, so three one-byte samples make a four-byte row. In average,
// the second byte of row 2 is 3 + floor((5 + 2) / 2) = 6. In paeth, the first byte of row 2 sees
// left 0, up 1 and upper-left 0, so up wins and 4 + 1 = 5. In sub_wraps_modulo_256, 200 + 156 =
// 356 is kept as 100. sub_sixteen_bit adds the byte two positions back, giving 1 2 3 5.
// up_one_bit_rows gives 0x0F + 0xF0 = 0xFF. A partial last row decodes the bytes present, and a
// lone type byte adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Png, Predictors,
    testing::Values(
        // Row 1 is "1 2 3" in every case; row 2 "5 6 7" is coded with the row type under test.
        PredictorCase{"none", layout(10, 1, 8, 3), bytes({0, 1, 2, 3, 0, 5, 6, 7}), bytes({1, 2, 3, 5, 6, 7})},
        PredictorCase{"sub", layout(11, 1, 8, 3), bytes({1, 1, 1, 1, 1, 5, 1, 1}), bytes({1, 2, 3, 5, 6, 7})},
        PredictorCase{"up", layout(12, 1, 8, 3), bytes({2, 1, 2, 3, 2, 4, 4, 4}), bytes({1, 2, 3, 5, 6, 7})},
        PredictorCase{"average", layout(13, 1, 8, 3), bytes({0, 1, 2, 3, 3, 5, 3, 3}), bytes({1, 2, 3, 5, 6, 7})},
        PredictorCase{"paeth", layout(14, 1, 8, 3), bytes({0, 1, 2, 3, 4, 4, 1, 1}), bytes({1, 2, 3, 5, 6, 7})},
        PredictorCase{"row_types_vary", layout(15, 1, 8, 3), bytes({1, 1, 1, 1, 2, 4, 4, 4}),
                      bytes({1, 2, 3, 5, 6, 7})},
        PredictorCase{"sub_wraps_modulo_256", layout(11, 1, 8, 2), bytes({1, 200, 156}), bytes({200, 100})},
        PredictorCase{"sub_three_byte_pixels", layout(11, 3, 8, 2), bytes({1, 10, 20, 30, 5, 5, 5}),
                      bytes({10, 20, 30, 15, 25, 35})},
        PredictorCase{"sub_sixteen_bit", layout(11, 1, 16, 2), bytes({1, 1, 2, 2, 3}), bytes({1, 2, 3, 5})},
        PredictorCase{"up_one_bit_rows", layout(12, 1, 1, 8), bytes({0, 0xF0, 2, 0x0F}), bytes({0xF0, 0xFF})},
        PredictorCase{"partial_last_row", layout(11, 1, 8, 3), bytes({1, 1, 1, 1, 1, 5, 1}),
                      bytes({1, 2, 3, 5, 6})},
        PredictorCase{"lone_type_byte_at_end", layout(11, 1, 8, 2), bytes({1, 1, 1, 2}), bytes({1, 2})}),
    [](const testing::TestParamInfo<PredictorCase>& info) { return std::string(info.param.label); });

// TIFF rows have no type byte; each sample adds the previous sample of the same color, restarting
// at each row. Worked numbers: 200 + 100 wraps to 44, and 0x01FF + 0x0002 carries to 0x0201.
// Four-bit 1 1 1 1 becomes 1 2 3 4, packed as 0x12 0x34. Two-bit 0x55 sums to 1 2 3 0, packed as
// 0x6C. One-bit 0xE3 with three columns turns 111 into 101, leaving the five padding bits and
// giving 0xA3.
INSTANTIATE_TEST_SUITE_P(
    Tiff, Predictors,
    testing::Values(
        PredictorCase{"eight_bit_rows_restart", layout(2, 1, 8, 3), bytes({1, 1, 1, 5, 1, 1}),
                      bytes({1, 2, 3, 5, 6, 7})},
        PredictorCase{"eight_bit_three_colors", layout(2, 3, 8, 2), bytes({10, 20, 30, 5, 5, 5}),
                      bytes({10, 20, 30, 15, 25, 35})},
        PredictorCase{"eight_bit_wraps", layout(2, 1, 8, 2), bytes({200, 100}), bytes({200, 44})},
        PredictorCase{"sixteen_bit_carries", layout(2, 1, 16, 2), bytes({0x01, 0xFF, 0x00, 0x02}),
                      bytes({0x01, 0xFF, 0x02, 0x01})},
        PredictorCase{"sixteen_bit_wraps", layout(2, 1, 16, 2), bytes({0xFF, 0xFF, 0x00, 0x02}),
                      bytes({0xFF, 0xFF, 0x00, 0x01})},
        PredictorCase{"four_bit", layout(2, 1, 4, 4), bytes({0x11, 0x11}), bytes({0x12, 0x34})},
        PredictorCase{"four_bit_wraps", layout(2, 1, 4, 2), bytes({0xF1}), bytes({0xF0})},
        PredictorCase{"two_bit", layout(2, 1, 2, 4), bytes({0x55}), bytes({0x6C})},
        PredictorCase{"two_bit_two_colors", layout(2, 2, 2, 2), bytes({0x55}), bytes({0x5A})},
        PredictorCase{"one_bit_rows_restart", layout(2, 1, 1, 8), bytes({0xFF, 0xFF}), bytes({0xAA, 0xAA})},
        PredictorCase{"one_bit_padding_untouched", layout(2, 1, 1, 3), bytes({0xE3}), bytes({0xA3})},
        PredictorCase{"partial_last_row", layout(2, 1, 8, 3), bytes({1, 1, 1, 1, 1}), bytes({1, 2, 3, 1, 2})}),
    [](const testing::TestParamInfo<PredictorCase>& info) { return std::string(info.param.label); });

TEST(Predictors, ApplyAfterLzw) {
    // Codes 1 1 1 1 in nine bits give the bytes 1 1 1 1; TIFF prediction turns them into 1 2 3 4.
    const std::string encoded = pack_codes({{1, 9}, {1, 9}, {1, 9}, {1, 9}, {257, 9}});
    EXPECT_EQ(decode_one(encoded, "LZWDecode", layout(2, 1, 8, 4)).data, bytes({1, 2, 3, 4}));
}

TEST(Predictors, IgnoredByOtherFilters) {
    // Under this TIFF layout 1 1 would become 1 2, so getting 1 1 back shows that ASCIIHexDecode
    // does not apply prediction.
    EXPECT_EQ(decode_one("0101>", "ASCIIHexDecode", layout(2, 1, 8, 2)).data, bytes({1, 1}));
}

TEST(Predictors, InvalidParametersFail) {
    struct InvalidCase {
        const char* label;
        FilterParameters parameters;
        std::string encoded;
    };
    // Predictors 3 and 16, three bits per component, 0 or 33 colors, 0 columns and a PNG row type
    // of 5 must each fail as a FlateDecode error.
    const InvalidCase cases[] = {
        {"unknown_predictor", layout(3, 1, 8, 1), "abc"},
        {"predictor_beyond_png", layout(16, 1, 8, 1), "abc"},
        {"bit_depth_three", layout(2, 1, 3, 1), "abc"},
        {"no_colors", layout(12, 0, 8, 1), "abc"},
        {"too_many_colors", layout(12, 33, 8, 1), "abc"},
        {"no_columns", layout(2, 1, 8, 0), "abc"},
        {"unknown_png_row_type", layout(10, 1, 8, 2), bytes({5, 1, 2})},
    };
    for (const InvalidCase& test : cases) {
        const auto outcome = decode_one(zlib_compressed(test.encoded), "FlateDecode", test.parameters);
        EXPECT_EQ(outcome.status, DecodeStatus::Failed) << test.label;
        EXPECT_TRUE(outcome.error.starts_with("FlateDecode: ")) << test.label << ": " << outcome.error;
    }
}

// Absurd /Columns must not make the decoder allocate a row of that size.
TEST(Predictors, HugeColumnsStayBoundedByTheData) {
    // With 32 colors of 16 bits a pixel spans 64 bytes, so sub finds no left neighbour among the
    // three data bytes and returns them unchanged. The output length follows the data, not the
    // 2^30 columns.
    const auto png = decode_one(zlib_compressed(bytes({1, 1, 1, 1})), "FlateDecode", layout(11, 32, 16, 1 << 30));
    EXPECT_EQ(png.data, bytes({1, 1, 1}));
    // Likewise, the TIFF case decodes its two bytes to 1 2 as a single short row.
    const auto tiff = decode_one(zlib_compressed(bytes({1, 1})), "FlateDecode", layout(2, 1, 8, 1 << 30));
    EXPECT_EQ(tiff.data, bytes({1, 2}));
}

}  // namespace
