/*
 * Tests LZWDecode on hand-packed code streams: a known sequence, code width growth from 9 to 12
 * bits under both EarlyChange settings, a clear code mid-stream, end-of-data and malformed codes,
 * and the output cap. Inputs are built with pack_codes so each code's width is set explicitly. A
 * mismatch between that width and the one the decoder expects shows up as wrong output.
 */
#include <gtest/gtest.h>

#include "filter_test_support.hpp"

namespace {

using filter_tests::bytes;
using filter_tests::decode_one;
using filter_tests::pack_codes;
using pdf_reader::DecodeStatus;
using pdf_reader::FilterParameters;

// Sets only EarlyChange; the other fields keep their defaults.
FilterParameters early_change(int value) {
    FilterParameters parameters;
    parameters.early_change = value;
    return parameters;
}

// The textbook sequence "-----A---B": codes 256 45 258 258 65 259 66 257 in nine bits.
TEST(LzwDecode, KnownSequenceWithRepeatedPrefixCodes) {
    const std::string encoded = bytes({0x80, 0x0B, 0x60, 0x50, 0x22, 0x0C, 0x0C, 0x85, 0x01});
    const auto outcome = decode_one(encoded, "LZWDecode");
    EXPECT_EQ(outcome.status, DecodeStatus::Ok) << outcome.error;
    EXPECT_EQ(outcome.data, "-----A---B");
    EXPECT_EQ(decode_one(encoded, "LZW").data, "-----A---B");
}

// Literal codes only: each code after the first adds one table entry, so the
// width grows at fixed positions: with early change after 254, 766 and 1790
// codes, without it one code later. Later the table fills up; the width stays
// at 12 bits and codes keep decoding.
TEST(LzwDecode, CodeWidthGrowsToTwelveBits) {
    for (const int early : {0, 1}) {
        // With EarlyChange 1 the width steps up one code sooner, so 254 literals fit in nine bits
        // instead of 255. The next 512 literals use ten bits and the next 1024 use eleven.
        const unsigned nine_bit_codes = 255 - static_cast<unsigned>(early);
        std::vector<std::pair<unsigned, int>> codes{{256, 9}};
        std::string expected;
        for (unsigned index = 0; index < 5000; ++index) {
            // Multiplying by 7, which is coprime to 256, cycles the literals through all byte
            // values.
            const unsigned literal = (index * 7) % 256;
            const int width = index < nine_bit_codes ? 9 : index < nine_bit_codes + 512 ? 10
                                                       : index < nine_bit_codes + 1536  ? 11
                                                                                        : 12;
            codes.emplace_back(literal, width);
            expected.push_back(static_cast<char>(literal));
        }
        // End-of-data code 257, written at the final 12-bit width.
        codes.emplace_back(257, 12);
        const auto outcome = decode_one(pack_codes(codes), "LZWDecode", early_change(early));
        EXPECT_EQ(outcome.status, DecodeStatus::Ok) << outcome.error;
        EXPECT_EQ(outcome.data, expected) << "early change " << early;
    }
}

TEST(LzwDecode, ClearCodeResetsTheWidth) {
    std::vector<std::pair<unsigned, int>> codes;
    std::string expected;
    for (unsigned index = 0; index < 300; ++index) {
        // Widths follow the EarlyChange 1 schedule from the test above, so the default parameters
        // must yield that schedule.
        codes.emplace_back(index % 256, index < 254 ? 9 : 10);
        expected.push_back(static_cast<char>(index % 256));
    }
    // The clear code is still read at ten bits; after it the table and width reset, so the next
    // code is nine bits again.
    codes.emplace_back(256, 10);
    codes.emplace_back('A', 9);
    codes.emplace_back(258, 9);  // defined by the code it follows: "AA"
    expected += "AAA";
    EXPECT_EQ(decode_one(pack_codes(codes), "LZWDecode").data, expected);
}

TEST(LzwDecode, EndAndFaults) {
    struct FaultCase {
        const char* label;
        std::string input;
        FilterParameters parameters;
        DecodeStatus status;
        std::string expected;
    };
    // A missing end code is accepted, and anything after code 257 is ignored. A first code above
    // 255 fails, and so does code 400 after one literal; that failure also drops the already
    // decoded "a". EarlyChange 2 is rejected.
    const FaultCase cases[] = {
        {"no_end_code", pack_codes({{'a', 9}, {'b', 9}}), {}, DecodeStatus::Ok, "ab"},
        {"data_after_end_code", pack_codes({{'a', 9}, {257, 9}, {'b', 9}}), {}, DecodeStatus::Ok, "a"},
        {"empty", "", {}, DecodeStatus::Ok, ""},
        {"first_code_not_a_byte", pack_codes({{300, 9}}), {}, DecodeStatus::Failed, ""},
        {"code_beyond_the_table", pack_codes({{'a', 9}, {400, 9}}), {}, DecodeStatus::Failed, ""},
        {"bad_early_change", pack_codes({{'a', 9}}), early_change(2), DecodeStatus::Failed, ""},
    };
    for (const FaultCase& test : cases) {
        const auto outcome = decode_one(test.input, "LZWDecode", test.parameters);
        EXPECT_EQ(outcome.status, test.status) << test.label << ": " << outcome.error;
        EXPECT_EQ(outcome.data, test.expected) << test.label;
    }
}

TEST(LzwDecode, OutputBeyondTheCapIsTooLarge) {
    const std::string encoded = bytes({0x80, 0x0B, 0x60, 0x50, 0x22, 0x0C, 0x0C, 0x85, 0x01});
    // The sequence decodes to 10 bytes, so a cap of 10 passes and a cap of 9 gives TooLarge.
    EXPECT_EQ(decode_one(encoded, "LZWDecode", {}, 10).status, DecodeStatus::Ok);
    EXPECT_EQ(decode_one(encoded, "LZWDecode", {}, 9).status, DecodeStatus::TooLarge);
}

}  // namespace
