/*
 * Tests collect_model_value_findings on object-model values, one case per limit, comparing
 * findings_text output with the expected words. Each case starts from an empty summary with holder
 * object 4 0.
 */
#include "zezav_ivoridovid/object_limits/model_value_findings.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/cpp/syntax/findings_text.hpp"

namespace zezav_ivoridovid {
namespace {

using pdf_reader::Object;

// Every element is a copy of `element`, so nested calls multiply the counts.
Object array_of(std::size_t count, const Object& element) { return Object::array(pdf_reader::Array(count, element)); }

pdf_reader::Dictionary dictionary_of(std::size_t count, const Object& value) {
    pdf_reader::Dictionary dictionary;
    // Keys K0, K1, ... are distinct, so the dictionary really holds `count` entries.
    for (std::size_t i = 0; i < count; ++i) dictionary.set("K" + std::to_string(i), value);
    return dictionary;
}

struct ModelCase {
    std::string name;
    Object object;
    std::string expected;
};

TEST(ModelValueFindings, MeasuresObjectModelValues) {
    pdf_reader::Dictionary with_null = dictionary_of(4095, Object::integer(1));
    // 4095 integers plus the null /Z make 4096 entries, yet the case expects no finding, so null
    // entries are not counted.
    with_null.set("Z", Object());
    // -0.0 is not below the minimum, the 3 by 2 nested array of 1LL << 40 gives six integer
    // findings, and the reference yields none because it isn't resolved.
    const ModelCase cases[] = {
        {"integer inside", Object::integer(-2147483648LL), ""},
        {"integer outside", Object::integer(2147483648LL), "integer=1"},
        {"real above the PDF/A-1 limit", Object::real(32767.5f), "real1=1"},
        {"infinite real", Object::real(std::numeric_limits<float>::infinity()), "real1=1 real2=1"},
        {"largest finite real", Object::real(std::numeric_limits<float>::max()), "real1=1"},
        {"subnormal real", Object::real(1e-39f), "tiny=1"},
        {"zero", Object::real(-0.0f), ""},
        {"string of 32768 bytes", Object::string(std::string(32768, 's')), "string2=1"},
        {"string of 65536 bytes", Object::string(std::string(65536, 's'), true), "string1=1 string2=1"},
        {"name of 128 bytes", Object::name(std::string(128, 'n')), "name=1"},
        {"array of 8192", array_of(8192, Object::integer(0)), "array=1"},
        {"dictionary of 4096 with a null", Object::dictionary(with_null), ""},
        {"stream dictionary of 4096",
         Object::stream(pdf_reader::Stream(dictionary_of(4096, Object::integer(1)), "", nullptr, std::nullopt, 0)),
         "dictionary=1"},
        {"nested values each count", array_of(3, array_of(2, Object::integer(1LL << 40))), "integer=6"},
        {"references are not followed", Object::reference(pdf_reader::ObjectId{1, 0}), ""},
    };
    for (const auto& c : cases) {
        ObjectLimitsSummary summary;
        collect_model_value_findings(c.object, PdfObjectId{4, 0}, summary);
        EXPECT_EQ(testing::findings_text(summary), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace zezav_ivoridovid
