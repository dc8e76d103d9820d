/*
 * Exercises FlateDecode through single-step chains. A 2000-line text is compressed with zlib and
 * decoded back whole, under both its full and its abbreviated name. It is then damaged in several
 * ways to pin down which damage still yields output. The output cap is probed at its exact
 * boundary and against a highly compressible input.
 */
#include <gtest/gtest.h>

#include "filter_test_support.hpp"

namespace {

using filter_tests::decode_one;
using filter_tests::zlib_compressed;
using pdf_reader::DecodeStatus;

const std::string sample_text = [] {
    std::string text;
    for (int line = 0; line < 2000; ++line) text += "line " + std::to_string(line) + " of a content stream\n";
    return text;
}();
const std::string sample_compressed = zlib_compressed(sample_text);

TEST(FlateDecode, InflatesCompleteData) {
    const auto outcome = decode_one(sample_compressed, "FlateDecode");
    EXPECT_EQ(outcome.status, DecodeStatus::Ok) << outcome.error;
    EXPECT_EQ(outcome.data, sample_text);
    EXPECT_EQ(decode_one(sample_compressed, "Fl").data, sample_text);
    EXPECT_EQ(decode_one(zlib_compressed(""), "FlateDecode").status, DecodeStatus::Ok);
    // Empty input, with not even a zlib header, counts as success rather than failure.
    EXPECT_EQ(decode_one("", "FlateDecode").status, DecodeStatus::Ok);
}

// Damage after some output keeps that output; damage before any output fails with a text.
TEST(FlateDecode, DamagedData) {
    enum class Expect { WholeText, PartialText, Failure };
    struct DamageCase {
        const char* label;
        std::string input;
        Expect expect;
    };
    std::string bad_checksum = sample_compressed;
    // Flipping bits in the last byte breaks only the trailing checksum, after all the data has
    // inflated.
    bad_checksum.back() = static_cast<char>(bad_checksum.back() ^ 0x5A);
    std::string corrupt_middle = sample_compressed;
    // Writes 16 bytes of 0xFF halfway through the stream, so the text decoded before that point
    // should still come out.
    corrupt_middle.replace(corrupt_middle.size() / 2, 16, std::string(16, '\xFF'));
    // Truncation and mid-stream corruption keep what was inflated. Text that is not zlib, and a
    // lone two-byte header, produce no output and fail.
    const DamageCase cases[] = {
        {"garbage_tail", sample_compressed + "\r\nendstream garbage", Expect::WholeText},
        {"bad_checksum", bad_checksum, Expect::WholeText},
        {"cut_short", sample_compressed.substr(0, sample_compressed.size() / 2), Expect::PartialText},
        {"corrupt_middle", corrupt_middle, Expect::PartialText},
        {"not_zlib", "plain text, not compressed", Expect::Failure},
        {"header_only", sample_compressed.substr(0, 2), Expect::Failure},
    };
    for (const DamageCase& test : cases) {
        const auto outcome = decode_one(test.input, "FlateDecode");
        switch (test.expect) {
            case Expect::WholeText:
                EXPECT_EQ(outcome.status, DecodeStatus::Ok) << test.label;
                EXPECT_EQ(outcome.data, sample_text) << test.label;
                break;
            case Expect::PartialText:
                EXPECT_EQ(outcome.status, DecodeStatus::Ok) << test.label;
                EXPECT_FALSE(outcome.data.empty()) << test.label;
                EXPECT_LT(outcome.data.size(), sample_text.size()) << test.label;
                // Only the first 1000 bytes are compared, since bytes near the damage need not
                // match the original.
                EXPECT_TRUE(sample_text.starts_with(outcome.data.substr(0, 1000))) << test.label;
                break;
            case Expect::Failure:
                EXPECT_EQ(outcome.status, DecodeStatus::Failed) << test.label;
                EXPECT_TRUE(outcome.data.empty()) << test.label;
                EXPECT_TRUE(outcome.error.starts_with("FlateDecode: ")) << test.label << ": " << outcome.error;
                break;
        }
    }
}

TEST(FlateDecode, CapBoundary) {
    // The cap is inclusive: output of exactly its size succeeds, while a cap one byte smaller
    // gives TooLarge with no partial data and an error naming the cap.
    EXPECT_EQ(decode_one(sample_compressed, "FlateDecode", {}, sample_text.size()).status, DecodeStatus::Ok);
    const auto outcome = decode_one(sample_compressed, "FlateDecode", {}, sample_text.size() - 1);
    EXPECT_EQ(outcome.status, DecodeStatus::TooLarge);
    EXPECT_TRUE(outcome.data.empty());
    EXPECT_NE(outcome.error.find(std::to_string(sample_text.size() - 1)), std::string::npos) << outcome.error;
}

// 10 MB of zeros compress to about 10 KB; decoding stops at the cap instead of inflating it all.
TEST(FlateDecode, CompressionBombStopsAtTheCap) {
    const std::string bomb = zlib_compressed(std::string(10 << 20, '\0'));
    // Guards the premise: the compressed bomb stays under 64 KiB, far below the 1 MiB cap, so only
    // the inflated size can trip it.
    ASSERT_LT(bomb.size(), 64u << 10);
    EXPECT_EQ(decode_one(bomb, "FlateDecode", {}, 1 << 20).status, DecodeStatus::TooLarge);
}

}  // namespace
