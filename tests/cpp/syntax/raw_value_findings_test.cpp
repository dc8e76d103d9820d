/*
 * Tests collect_value_findings on values parsed by RawParser, one case per limit, with boundaries
 * checked from both sides. findings_text turns each summary into the words compared, and the
 * second test checks that every finding records the holding object.
 */
#include "zezav_ivoridovid/object_limits/raw_value_findings.hpp"

#include <gtest/gtest.h>

#include <string>

#include "zezav_ivoridovid/syntax/raw_parser.hpp"
#include "tests/cpp/syntax/findings_text.hpp"

namespace zezav_ivoridovid {
namespace {

// Object 7 0 stands for the object holding each parsed value.
constexpr PdfObjectId holder{7, 0};

std::string repeated(std::string_view text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

// A dictionary of `count` distinct keys with the value `value`.
std::string dictionary_of(std::size_t count, std::string_view value) {
    std::string out = "<<";
    for (std::size_t i = 0; i < count; ++i) out += "/K" + std::to_string(i) + " " + std::string(value);
    return out;
}

struct FindingCase {
    std::string name;
    std::string value;
    std::string expected;
};

TEST(RawValueFindings, MeasuresEveryValueAgainstTheLimits) {
    const FindingCase cases[] = {
        {"largest integer", "2147483647", ""},
        {"smallest integer", "-2147483648", ""},
        {"integer above", "2147483648", "integer=1"},
        {"integer below", "-2147483649", "integer=1"},
        {"real at the PDF/A-1 limit", "32767.0", ""},
        {"real above the PDF/A-1 limit", "-32767.5", "real1=1"},
        {"real above both limits", "1" + std::string(39, '0') + ".0", "real1=1 real2=1"},
        {"real closer to zero than the minimum", "0." + std::string(39, '0') + "1", "tiny=1"},
        {"zero", "0.0", ""},
        {"infinite real", "1" + std::string(400, '0') + ".", "real1=1 real2=1"},
        {"string of 32767 bytes", "(" + std::string(32767, 'a') + ")", ""},
        {"string of 32768 bytes", "(" + std::string(32768, 'a') + ")", "string2=1"},
        {"string of 65536 bytes", "<" + std::string(65536 * 2, 'a') + ">", "string1=1 string2=1"},
        {"name of 127 bytes", "/" + std::string(127, 'n'), ""},
        {"name of 128 bytes after decoding", "/" + repeated("#41", 128), "name=1"},
        {"array of 8191", "[" + repeated("0 ", 8191) + "]", ""},
        {"array of 8192", "[" + repeated("0 ", 8192) + "]", "array=1"},
        {"dictionary of 4095", dictionary_of(4095, "1") + ">>", ""},
        {"dictionary of 4096 with a null", dictionary_of(4095, "1") + "/Z null>>", ""},
        {"dictionary of 4096", dictionary_of(4096, "1") + ">>", "dictionary=1"},
        {"repeated key counts once", dictionary_of(4095, "1") + "/K0 2>>", ""},
        {"nested values each count", "[/" + std::string(128, 'n') + " [2147483648 <41> 2147483648]]",
         "integer=2 name=1"},
        {"odd hexadecimal string", "<414>", " odd-hex"},
        {"invalid hexadecimal digit", "<4G>", " bad-hex"},
        {"references and others", "[1 0 R null true obj]", ""},
    };
    for (const auto& c : cases) {
        // Budget 100000 covers the largest case, an array of 8192 values plus the array itself.
        RawParser parser(c.value, 0, 16, 100'000);
        const auto value = parser.parse_value();
        ASSERT_TRUE(value) << c.name;
        SyntaxSummary summary;
        collect_value_findings(*value, holder, summary);
        EXPECT_EQ(testing::findings_text(summary), c.expected) << c.name;
    }
}

TEST(RawValueFindings, NamesTheHoldingObject) {
    RawParser parser("[2147483648 2147483648]", 0, 16, 100);
    SyntaxSummary summary;
    collect_value_findings(*parser.parse_value(), holder, summary);
    // Each offending value adds its own entry, so two integers give the holder twice.
    EXPECT_EQ(summary.object_limits.integers_out_of_range, (std::vector<PdfObjectId>{holder, holder}));
}

}  // namespace
}  // namespace zezav_ivoridovid
