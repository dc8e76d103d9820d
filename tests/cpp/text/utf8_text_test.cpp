/*
 * Checks decode_utf8_lossy and is_valid_utf8 on one table of inputs. Each maximal invalid
 * subsequence becomes one U+FFFD, and an input counts as valid exactly when decoding leaves it
 * unchanged.
 */
#include "zezav_ivoridovid/text/utf8_text.hpp"

#include <gtest/gtest.h>

namespace zezav_ivoridovid {
namespace {

// The three UTF-8 bytes of U+FFFD.
constexpr const char* fffd = "\xEF\xBF\xBD";

struct RepairCase {
    std::string input;
    std::string expected;
};

class LossyUtf8 : public ::testing::TestWithParam<RepairCase> {};

TEST_P(LossyUtf8, ReplacesEachMaximalInvalidSubsequence) {
    EXPECT_EQ(decode_utf8_lossy(GetParam().input), GetParam().expected);
    // Validity is read off the expected output, so the cases need no separate flag.
    EXPECT_EQ(is_valid_utf8(GetParam().input), GetParam().input == GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LossyUtf8,
    ::testing::Values(RepairCase{"", ""}, RepairCase{"plain/ascii.pdf", "plain/ascii.pdf"},
                      RepairCase{"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
                      RepairCase{"a\xFF" "b", std::string("a") + fffd + "b"},
                      RepairCase{"\xC0\xAF", std::string(fffd) + fffd},                 // overlong lead
                      RepairCase{"\xE2\x82", fffd},                                     // truncated at the end
                      RepairCase{"\xE2\x82" "A", std::string(fffd) + "A"},              // truncated mid-text
                      RepairCase{"\xED\xA0\x80", std::string(fffd) + fffd + fffd},      // surrogate
                      RepairCase{"\xF4\x90\x80\x80", std::string(fffd) + fffd + fffd + fffd},  // above U+10FFFF
                      RepairCase{"\x80\x80", std::string(fffd) + fffd},                 // stray continuations
                      RepairCase{"\xE0\x9F\x80", std::string(fffd) + fffd + fffd},      // overlong three-byte form
                      RepairCase{std::string("nul\0in", 6), std::string("nul\0in", 6)}));

}  // namespace
}  // namespace zezav_ivoridovid
