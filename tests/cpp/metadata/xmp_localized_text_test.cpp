/*
 * Tests the helpers that read language alternatives and ordered arrays out of properties returned
 * by xmp_properties. Each packet is built with xmp_packet and parsed with parse_packet, and the
 * properties come from the rdf:RDF node that parse returns.
 */
#include "zezav_ivoridovid/metadata/xmp_localized_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/metadata/xmp_test_packets.hpp"
#include "zezav_ivoridovid/metadata/xmp_property_lookup.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::parse_packet;
using testing::xmp_packet;

// Spaces around subtags are trimmed, underscores become hyphens, the first subtag is lower-cased
// and only the second is upper-cased; "-x" gives "-X", an empty second subtag leaves "x--y" as is,
// and non-ASCII bytes are kept.
TEST(NormalizeXmpLanguage, UpperCasesTheSecondSubtagOnly) {
    const struct {
        const char* language;
        const char* normalized;
    } cases[] = {
        {"x-default", "x-default"}, {"X-Default", "x-DEFAULT"},   {"EN_us", "en-US"},
        {"de-ch-1996", "de-CH-1996"}, {" en - gb ", "en-GB"},     {"DE", "de"},
        {"", ""},                   {"-x", "-X"},                 {"x--y", "x--y"},
        {"fr-\xC3\x89-\xC3\xA9", "fr-\xC3\x89-\xC3\xA9"},
    };
    for (const auto& c : cases) EXPECT_EQ(normalize_xmp_language(c.language), c.normalized) << c.language;
}

// One rdf:Alt body, the value localized_text_value should pick, and whether
// lang_alt_without_x_default should be set.
struct AltCase {
    const char* name;
    const char* items;  // the content of an rdf:Alt
    std::optional<std::string> value;
    bool without_x_default;
};

class LanguageAlternative : public ::testing::TestWithParam<AltCase> {};

TEST_P(LanguageAlternative, ChoosesTheDefaultItem) {
    const auto parsed = parse_packet(xmp_packet("<p:t><rdf:Alt>" + std::string(GetParam().items) + "</rdf:Alt></p:t>"));
    ASSERT_NE(parsed.rdf, nullptr);
    const std::vector<XmpProperty> properties = xmp_properties(*parsed.rdf, parsed.text);
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(localized_text_value(properties.front()), GetParam().value);
    EXPECT_EQ(lang_alt_without_x_default(properties.front()), GetParam().without_x_default);
}

// The choice runs x-default first, then an item whose language starts with x- in either case
// ("X-Default" is not x-default), then the first item. A single item sets no flag. An item without
// xml:lang or with structured content gives nullopt and no flag, even when x-default comes first.
INSTANTIATE_TEST_SUITE_P(
    Items, LanguageAlternative,
    ::testing::Values(
        AltCase{"DefaultWins", "<rdf:li xml:lang='de'>D</rdf:li><rdf:li xml:lang='x-default'>X</rdf:li>", "X", false},
        AltCase{"PrivateUseNext", "<rdf:li xml:lang='de'>D</rdf:li><rdf:li xml:lang='x-repair'>R</rdf:li>", "R", true},
        AltCase{"UpperCasePrivateUse", "<rdf:li xml:lang='de'>D</rdf:li><rdf:li xml:lang='X-Default'>R</rdf:li>", "R",
                true},
        AltCase{"FirstItemLast", "<rdf:li xml:lang='de'>D</rdf:li><rdf:li xml:lang='fr'>F</rdf:li>", "D", true},
        AltCase{"SingleItem", "<rdf:li xml:lang='de'>D</rdf:li>", "D", false},
        AltCase{"Empty", "", std::nullopt, false},
        AltCase{"ItemWithoutLanguage", "<rdf:li xml:lang='de'>D</rdf:li><rdf:li>F</rdf:li>", std::nullopt, false},
        AltCase{"StructuredItem", "<rdf:li xml:lang='x-default'><p:s/></rdf:li><rdf:li xml:lang='de'>D</rdf:li>",
                std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A Bag of tagged items is no localized text yet sets the flag; a simple value does neither.
TEST(LanguageAlternative, OtherArraysAreNoLocalizedText) {
    const auto parsed = parse_packet(xmp_packet(
        "<p:b><rdf:Bag><rdf:li xml:lang='de'>D</rdf:li><rdf:li xml:lang='fr'>F</rdf:li></rdf:Bag></p:b><p:s>x</p:s>"));
    ASSERT_NE(parsed.rdf, nullptr);
    const std::vector<XmpProperty> properties = xmp_properties(*parsed.rdf, parsed.text);
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(localized_text_value(properties[0]), std::nullopt);
    EXPECT_TRUE(lang_alt_without_x_default(properties[0])) << "any array of language-tagged items counts";
    EXPECT_EQ(localized_text_value(properties[1]), std::nullopt);
    EXPECT_FALSE(lang_alt_without_x_default(properties[1]));
}

// An item yields its text, its rdf:resource, or "" when empty, but one structured item makes the
// whole result nullopt. An empty item list gives an empty vector, not nullopt.
TEST(OrderedArrayValues, NeedsEveryItemSimple) {
    const auto parsed = parse_packet(xmp_packet(
        "<p:a><rdf:Seq><rdf:li>1</rdf:li><rdf:li rdf:resource='urn:2'/><rdf:li/></rdf:Seq></p:a>"
        "<p:b><rdf:Seq><rdf:li>1</rdf:li><rdf:li rdf:parseType='Resource'><p:f>2</p:f></rdf:li></rdf:Seq></p:b>"));
    ASSERT_NE(parsed.rdf, nullptr);
    const std::vector<XmpProperty> properties = xmp_properties(*parsed.rdf, parsed.text);
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(ordered_array_values(properties[0].array_items()), (std::vector<std::string>{"1", "urn:2", ""}));
    EXPECT_EQ(ordered_array_values(properties[1].array_items()), std::nullopt);
    EXPECT_EQ(ordered_array_values({}), std::vector<std::string>{});
}

}  // namespace
}  // namespace zezav_ivoridovid
