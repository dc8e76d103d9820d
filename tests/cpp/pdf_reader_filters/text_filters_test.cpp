/*
 * Table-driven checks of the ASCIIHexDecode, ASCII85Decode and RunLengthDecode filters through
 * decode_one, plus a separate check of the output cap. Each TextCase gives a filter name, the raw
 * input, and the status and bytes expected. One parameterised test compares the status, the data
 * and the presence of an error message. Every failing case expects empty output. The suite names
 * each instance by its label, so labels must stay unique and valid as test names.
 */
#include <gtest/gtest.h>

#include "filter_test_support.hpp"

namespace {

using filter_tests::bytes;
using filter_tests::decode_one;
using pdf_reader::DecodeStatus;

// One row of the table: label becomes the test name, filter is passed to decode_one by name, and
// expected is compared byte for byte, so it may hold NULs.
struct TextCase {
    const char* label;
    const char* filter;
    std::string input;
    DecodeStatus status;
    std::string expected;
};

class TextFilters : public testing::TestWithParam<TextCase> {};

TEST_P(TextFilters, DecodeAsExpected) {
    const TextCase& test = GetParam();
    const auto outcome = decode_one(test.input, test.filter);
    EXPECT_EQ(outcome.status, test.status) << outcome.error;
    EXPECT_EQ(outcome.data, test.expected);
    // An error message must be present exactly when the status is not Ok, so a successful case has
    // to leave it empty and a failed one has to explain itself.
    EXPECT_EQ(outcome.error.empty(), test.status == DecodeStatus::Ok);
}

// Worked cases: "414>" pads the odd final digit with 0, giving 0x40 '@'. In "87cURDZ" the full
// five-character group gives four bytes and the two-character tail gives one, five in all. The
// three characters "@:B" give two bytes, and a lone final character is an error. "uuuuu" is
// 85^5−1, which exceeds 2^32−1. Run-length byte 2 copies the next three bytes, 253 repeats the
// next byte 257−253 = 4 times, 129 repeats it 128 times, and 128 ends the data. Truncated literals
// and repeats keep what was read and still succeed.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFilters,
    testing::Values(
        TextCase{"hex_plain", "ASCIIHexDecode", "48656c6C6F>", DecodeStatus::Ok, "Hello"},
        TextCase{"hex_whitespace", "ASCIIHexDecode", "48 65\n6c\r\n6c\t6f\f>", DecodeStatus::Ok, "Hello"},
        TextCase{"hex_skips_nul", "ASCIIHexDecode", std::string("4\0" "1\0" "42>", 7), DecodeStatus::Ok, "AB"},
        TextCase{"hex_odd_digit_padded", "ASCIIHexDecode", "414>", DecodeStatus::Ok, "A@"},
        TextCase{"hex_without_end_marker", "ASCIIHexDecode", "4142", DecodeStatus::Ok, "AB"},
        TextCase{"hex_ignores_after_end", "ASCIIHexDecode", "41>zz", DecodeStatus::Ok, "A"},
        TextCase{"hex_empty", "ASCIIHexDecode", ">", DecodeStatus::Ok, ""},
        TextCase{"hex_invalid_digit", "ASCIIHexDecode", "4G>", DecodeStatus::Failed, ""},
        TextCase{"a85_full_and_partial_groups", "ASCII85Decode", "87cURD]i,\"Ebo7~>", DecodeStatus::Ok,
                 "Hello World"},
        TextCase{"a85_whitespace", "ASCII85Decode", "87c UR\nD]i,\"E\r\nbo7 ~>", DecodeStatus::Ok, "Hello World"},
        TextCase{"a85_z_group", "ASCII85Decode", "z@:E_W~>", DecodeStatus::Ok, bytes({0, 0, 0, 0}) + "abcd"},
        TextCase{"a85_two_character_group", "ASCII85Decode", "@:B~>", DecodeStatus::Ok, "ab"},
        TextCase{"a85_without_end_marker", "ASCII85Decode", "87cURDZ", DecodeStatus::Ok, "Hello"},
        TextCase{"a85_leading_marker", "ASCII85Decode", "<~87cURDZ~>", DecodeStatus::Ok, "Hello"},
        TextCase{"a85_empty", "ASCII85Decode", "~>", DecodeStatus::Ok, ""},
        TextCase{"a85_z_inside_group", "ASCII85Decode", "87zcU~>", DecodeStatus::Failed, ""},
        TextCase{"a85_single_final_character", "ASCII85Decode", "87cURD~>", DecodeStatus::Failed, ""},
        TextCase{"a85_group_over_32_bits", "ASCII85Decode", "uuuuu~>", DecodeStatus::Failed, ""},
        TextCase{"a85_invalid_character", "ASCII85Decode", "87cvR~>", DecodeStatus::Failed, ""},
        TextCase{"rl_literal_and_repeat", "RunLengthDecode", bytes({2, 'a', 'b', 'c', 253, 'z', 128}),
                 DecodeStatus::Ok, "abczzzz"},
        TextCase{"rl_longest_repeat", "RunLengthDecode", bytes({129, 'x', 128}), DecodeStatus::Ok,
                 std::string(128, 'x')},
        TextCase{"rl_ignores_after_end", "RunLengthDecode", bytes({0, 'a', 128, 0, 'b'}), DecodeStatus::Ok, "a"},
        TextCase{"rl_without_end_marker", "RunLengthDecode", bytes({1, 'a', 'b'}), DecodeStatus::Ok, "ab"},
        TextCase{"rl_literal_cut_short", "RunLengthDecode", bytes({5, 'a', 'b'}), DecodeStatus::Ok, "ab"},
        TextCase{"rl_repeat_without_byte", "RunLengthDecode", bytes({0, 'a', 200}), DecodeStatus::Ok, "a"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.label); });

// The cap is the fourth argument to decode_one. Going over it must report TooLarge and discard the
// partial output rather than return a truncated prefix, while a cap equal to the output size must
// pass it through whole.
TEST(TextFilters, OutputBeyondTheCapIsTooLarge) {
    // Each input decodes to exactly four bytes: a cap of four holds them, three does not.
    const std::pair<const char*, std::string> cases[] = {
        {"ASCIIHexDecode", "41424344>"}, {"ASCII85Decode", "z~>"}, {"RunLengthDecode", bytes({253, 'z'})}};
    for (const auto& [filter, input] : cases) {
        const auto too_large = decode_one(input, filter, {}, 3);
        EXPECT_EQ(too_large.status, DecodeStatus::TooLarge) << filter;
        EXPECT_TRUE(too_large.data.empty()) << filter;
        EXPECT_EQ(decode_one(input, filter, {}, 4).data.size(), 4u) << filter;
    }
}

}  // namespace
