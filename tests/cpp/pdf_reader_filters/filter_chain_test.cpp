/*
 * Checks decode_filters on whole filter chains. Each parameterized case feeds raw bytes through a
 * list of named steps under a 1 MiB cap. It then compares the decoded data, the status and the
 * name of the image codec where decoding stopped. The helpers build hex-encoded input and
 * parameterless step lists from filter names. A second test walks a table of failing chains and
 * expects empty data and an error beginning with a given text, which names the step that broke.
 */
#include <gtest/gtest.h>

#include "filter_test_support.hpp"

namespace {

using filter_tests::zlib_compressed;
using pdf_reader::decode_filters;
using pdf_reader::DecodeStatus;
using pdf_reader::FilterStep;

// Writes two lowercase hex digits per byte, high nibble first, and appends the > end marker that
// ASCIIHexDecode needs, so "AB" becomes "4142>".
std::string hex_of(std::string_view data) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : data) {
        hex.push_back(digits[static_cast<unsigned char>(c) >> 4]);
        hex.push_back(digits[static_cast<unsigned char>(c) & 15]);
    }
    return hex + ">";
}

// Every step gets default parameters, so chains built here test filter names and order only.
std::vector<FilterStep> steps(std::initializer_list<const char*> names) {
    std::vector<FilterStep> result;
    for (const char* name : names) result.push_back({name, {}});
    return result;
}

const std::string plain = "BT /F1 12 Tf (chained) Tj ET";

struct ChainCase {
    const char* label;
    std::string raw;
    std::vector<FilterStep> steps;
    std::string expected;
    // Expected full name of the image codec the chain stopped before, or nullopt when every step
    // decoded.
    std::optional<std::string> stopped_at;
};

class FilterChain : public testing::TestWithParam<ChainCase> {};

TEST_P(FilterChain, DecodesInOrder) {
    const ChainCase& test = GetParam();
    const auto outcome = decode_filters(test.raw, test.steps, 1 << 20);
    EXPECT_EQ(outcome.status, DecodeStatus::Ok) << outcome.error;
    EXPECT_EQ(outcome.data, test.expected);
    EXPECT_EQ(outcome.stopped_at, test.stopped_at);
}

// In the stop cases the expected data is the input to the image codec. The stop is reported under
// the full filter name even when the step was abbreviated (CCF, DCT). Steps after the stop are not
// looked at, so NoSuchFilter raises no error.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterChain,
    testing::Values(
        ChainCase{"no_filters", plain, {}, plain, std::nullopt},
        ChainCase{"hex_then_flate", hex_of(zlib_compressed(plain)), steps({"ASCIIHexDecode", "FlateDecode"}), plain,
                  std::nullopt},
        ChainCase{"abbreviations", hex_of(zlib_compressed(plain)), steps({"AHx", "Fl"}), plain, std::nullopt},
        ChainCase{"crypt_passes_through", hex_of(plain), steps({"Crypt", "ASCIIHexDecode", "Crypt"}), plain,
                  std::nullopt},
        ChainCase{"stops_before_image_codec", hex_of(zlib_compressed(plain)),
                  steps({"ASCIIHexDecode", "FlateDecode", "DCTDecode"}), plain, "DCTDecode"},
        ChainCase{"image_codec_first", "raw image bytes", steps({"JPXDecode", "FlateDecode"}), "raw image bytes",
                  "JPXDecode"},
        ChainCase{"abbreviated_image_codec", hex_of("fax"), steps({"AHx", "CCF"}), "fax", "CCITTFaxDecode"},
        ChainCase{"jbig2", "bits", steps({"JBIG2Decode"}), "bits", "JBIG2Decode"},
        ChainCase{"decodes_nothing_after_the_stop", "x", steps({"DCT", "NoSuchFilter"}), "x", "DCTDecode"}),
    [](const testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.label); });

TEST(FilterChainFaults, ReportTheFailingStep) {
    struct FaultCase {
        const char* label;
        std::string raw;
        std::vector<FilterStep> steps;
        std::size_t cap;
        DecodeStatus status;
        std::string error_start;
    };
    // 33 pass-through Crypt steps, rejected for their count alone.
    const std::vector<FilterStep> too_many(33, FilterStep{"Crypt", {}});
    // plain is 28 bytes, so a cap of 4 fails on the raw data itself, with or without an image
    // codec after it; 100 inflated bytes against a cap of 99 fail in the second step.
    const FaultCase cases[] = {
        {"unknown_filter", plain, steps({"Foo"}), 1 << 20, DecodeStatus::Failed, "unknown filter /Foo"},
        {"second_step_fails", hex_of("not zlib"), steps({"AHx", "Fl"}), 1 << 20, DecodeStatus::Failed,
         "FlateDecode: "},
        {"second_step_too_large", hex_of(zlib_compressed(std::string(100, 'a'))), steps({"AHx", "Fl"}), 99,
         DecodeStatus::TooLarge, "FlateDecode output exceeds the cap of 99 bytes"},
        {"raw_data_over_the_cap", plain, {}, 4, DecodeStatus::TooLarge, "stream data of"},
        {"data_before_image_over_the_cap", plain, steps({"DCTDecode"}), 4, DecodeStatus::TooLarge,
         "stream data of"},
        {"chain_too_long", plain, too_many, 1 << 20, DecodeStatus::Failed, "the stream chains 33 filters"},
    };
    for (const FaultCase& test : cases) {
        const auto outcome = decode_filters(test.raw, test.steps, test.cap);
        EXPECT_EQ(outcome.status, test.status) << test.label;
        // Every fault leaves no partial data, even when an earlier step had succeeded.
        EXPECT_TRUE(outcome.data.empty()) << test.label;
        EXPECT_TRUE(outcome.error.starts_with(test.error_start)) << test.label << ": " << outcome.error;
    }
}

}  // namespace
