/*
 * Runs lossy_utf8 over a table of byte strings and checks each result: valid UTF-8 passes through
 * unchanged, and every ill-formed part becomes the replacement character U+FFFD.
 */
#include "zezav_ivoridovid/font_encodings/lossy_utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zezav_ivoridovid {
namespace {

struct Utf8Case {
    std::string bytes;
    std::string text;
};

class LossyUtf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(LossyUtf8, Replace) { EXPECT_EQ(lossy_utf8(GetParam().bytes), GetParam().text); }

// UTF-8 bytes of U+FFFD, joined into expected strings by literal concatenation.
#define FFFD "\xEF\xBF\xBD"

// A truncated sequence collapses to a single replacement, even when ASCII follows it. Overlong,
// surrogate and above-range sequences give one replacement per byte.
INSTANTIATE_TEST_SUITE_P(Cases, LossyUtf8,
                         testing::Values(Utf8Case{"", ""}, Utf8Case{"abc", "abc"},
                                         Utf8Case{"\xC3\xA9", "\xC3\xA9"},
                                         Utf8Case{"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
                                         Utf8Case{"\xff", FFFD}, Utf8Case{"\xC3", FFFD},
                                         Utf8Case{"\xE2\x82", FFFD}, Utf8Case{"\xE2\x82x", FFFD "x"},
                                         Utf8Case{"\xC0\xAF", FFFD FFFD},
                                         Utf8Case{"\xED\xA0\x80", FFFD FFFD FFFD},
                                         Utf8Case{"\xF4\x90\x80\x80", FFFD FFFD FFFD FFFD},
                                         Utf8Case{"\xE0\x9F\x80", FFFD FFFD FFFD}));

#undef FFFD

}  // namespace
}  // namespace zezav_ivoridovid
