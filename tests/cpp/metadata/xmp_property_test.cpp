/*
 * Tests XmpProperty, the view xmp_properties gives of each property of the rdf:Description
 * elements, together with the lookup helpers property_values, property_nodes,
 * contains_namespace_property and child_properties. A property is an attribute or an element. The
 * tests read its value, simplicity, array kind and items, qualified value and prefix; the prefix
 * is taken from the source text, so those calls pass parsed.text.
 */
#include "zezav_ivoridovid/metadata/xmp_property.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/metadata/xmp_test_packets.hpp"
#include "zezav_ivoridovid/metadata/xmp_namespaces.hpp"
#include "zezav_ivoridovid/metadata/xmp_property_lookup.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::parse_packet;
using testing::xmp_packet;

// One property element with its expected value, simplicity, array kind, item count and whether
// qualified_value is non-null.
struct ShapeCase {
    const char* name;
    const char* property;  // one property element of the description
    std::optional<std::string> value;
    bool simple;
    std::optional<XmpArrayKind> array_kind;
    std::size_t item_count;
    bool qualified;
};

class XmpPropertyShape : public ::testing::TestWithParam<ShapeCase> {};

// value joins text children around comments, is "" for an empty element, falls back to
// rdf:resource and prefers rdf:value over it. Text around an array container is still returned, as
// the indented Bag shows.
TEST_P(XmpPropertyShape, ReadsValueAndShape) {
    const ShapeCase& c = GetParam();
    const auto parsed = parse_packet(xmp_packet(c.property));
    ASSERT_NE(parsed.rdf, nullptr);
    const std::vector<XmpProperty> properties = xmp_properties(*parsed.rdf, parsed.text);
    ASSERT_EQ(properties.size(), 1u);
    const XmpProperty& property = properties.front();
    EXPECT_EQ(property.value(), c.value);
    EXPECT_EQ(property.is_simple(), c.simple);
    EXPECT_EQ(property.array_kind(), c.array_kind);
    EXPECT_EQ(property.array_items().size(), c.item_count);
    EXPECT_EQ(property.qualified_value() != nullptr, c.qualified);
}

// Only rdf:li children are items, and the first container child decides the kind. A parseType
// Resource element with fields has no value, an empty one has "". An rdf:value child, direct or
// through a nested rdf:Description, gives a qualified value whose shape becomes the property's;
// one holding only a structure keeps rdf:resource and is not simple.
INSTANTIATE_TEST_SUITE_P(
    Forms, XmpPropertyShape,
    ::testing::Values(
        ShapeCase{"Text", "<p:a>v</p:a>", "v", true, std::nullopt, 0, false},
        ShapeCase{"TextAroundComment", "<p:a>v<!--c-->w</p:a>", "vw", true, std::nullopt, 0, false},
        ShapeCase{"Empty", "<p:a/>", "", true, std::nullopt, 0, false},
        ShapeCase{"Resource", "<p:a rdf:resource='urn:r'/>", "urn:r", true, std::nullopt, 0, false},
        ShapeCase{"ValueAttribute", "<p:a rdf:value='v' rdf:resource='urn:r'/>", "v", true, std::nullopt, 0, false},
        ShapeCase{"Seq", "<p:a><rdf:Seq><rdf:li>1</rdf:li><rdf:li>2</rdf:li></rdf:Seq></p:a>", std::nullopt, false,
                  XmpArrayKind::Seq, 2, false},
        ShapeCase{"IndentedBag", "<p:a>\n <rdf:Bag>\n  <rdf:li>1</rdf:li>\n </rdf:Bag>\n</p:a>", "\n \n", false,
                  XmpArrayKind::Bag, 1, false},
        ShapeCase{"AltIgnoresNonItems", "<p:a><rdf:Alt><p:x/><rdf:li>1</rdf:li></rdf:Alt></p:a>", std::nullopt, false,
                  XmpArrayKind::Alt, 1, false},
        ShapeCase{"FirstContainerDecides", "<p:a><p:x/><rdf:Bag/><rdf:Seq/></p:a>", std::nullopt, false,
                  XmpArrayKind::Bag, 0, false},
        ShapeCase{"Structure", "<p:a rdf:parseType='Resource'><q:b>x</q:b></p:a>", std::nullopt, false, std::nullopt,
                  0, false},
        ShapeCase{"EmptyResourceStructure", "<p:a rdf:parseType='Resource'/>", "", false, std::nullopt, 0, false},
        ShapeCase{"QualifiedText", "<p:a rdf:parseType='Resource'><q:b>x</q:b><rdf:value>v</rdf:value></p:a>", "v",
                  true, std::nullopt, 0, true},
        ShapeCase{"QualifiedThroughNode",
                  "<p:a><rdf:Description><rdf:value>v</rdf:value><q:b>x</q:b></rdf:Description></p:a>", "v", true,
                  std::nullopt, 0, true},
        ShapeCase{"QualifiedArray",
                  "<p:a><rdf:Description><rdf:value><rdf:Alt><rdf:li xml:lang='x-default'>t</rdf:li></rdf:Alt>"
                  "</rdf:value><q:b>x</q:b></rdf:Description></p:a>",
                  std::nullopt, false, XmpArrayKind::Alt, 1, true},
        ShapeCase{"QualifiedWithoutValueFallsBack", "<p:a rdf:resource='urn:r'><rdf:value><q:b/></rdf:value></p:a>",
                  "urn:r", false, std::nullopt, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// prefix returns the attribute's own written prefix, and value its text.
TEST(XmpProperty, AttributesAreSimpleValuesWithTheirOwnPrefix) {
    const auto parsed = parse_packet(xmp_packet("", "p:a='v' xml:lang='en' rdf:ID='i'"));
    ASSERT_NE(parsed.rdf, nullptr);
    const std::vector<XmpProperty> properties = xmp_properties(*parsed.rdf, parsed.text);
    ASSERT_EQ(properties.size(), 2u) << "rdf:about and rdf:ID are no properties, xml:lang is";
    const XmpProperty& a = properties[0];
    EXPECT_TRUE(a.is_attribute());
    EXPECT_EQ(a.namespace_uri(), testing::test_namespace);
    EXPECT_EQ(a.local_name(), "a");
    EXPECT_EQ(a.prefix(parsed.text), "p");
    EXPECT_EQ(a.value(), "v");
    EXPECT_TRUE(a.is_simple());
    EXPECT_EQ(a.array_kind(), std::nullopt);
    EXPECT_EQ(a.qualified_value(), nullptr);
    EXPECT_EQ(properties[1].namespace_uri(), xmp_namespace::xml);
}

// prefix is what the source wrote, so a URI bound to "other" reports "other" and a
// default-namespace element nullopt; a newline after the name does not join it.
TEST(XmpProperty, PrefixIsReadFromTheSourceText) {
    const auto parsed = parse_packet(xmp_packet(
        "<p:a>1</p:a><other:a xmlns:other='urn:test:p'>2</other:a><a xmlns='urn:test:p'>3</a>"
        "<q:b\n>4</q:b><dc:title xmlns:dc='http://purl.org/dc/1.1/'>5</dc:title>"));
    ASSERT_NE(parsed.rdf, nullptr);
    const std::vector<XmpProperty> properties = xmp_properties(*parsed.rdf, parsed.text);
    ASSERT_EQ(properties.size(), 5u);
    EXPECT_EQ(properties[0].prefix(parsed.text), "p");
    EXPECT_EQ(properties[1].prefix(parsed.text), "other");
    EXPECT_EQ(properties[1].namespace_uri(), testing::test_namespace);
    EXPECT_EQ(properties[2].prefix(parsed.text), std::nullopt);
    EXPECT_EQ(properties[3].prefix(parsed.text), "q");
    EXPECT_EQ(properties[4].namespace_uri(), xmp_namespace::dc) << "the short Dublin Core URI is Dublin Core";
}

// An iX:changes holding elements is skipped as a log, while one with only text stays a property.
// property_values collects values of both forms across every description, attributes before
// elements within a description; property_nodes returns elements only.
TEST(XmpPropertyLookup, SkipsIxChangesLogsAndReadsEveryDescription) {
    const std::string body =
        "<p:a>1</p:a><iX:changes xmlns:iX='urn:ix'><p:log/></iX:changes>"
        "<iX:changes xmlns:iX='urn:ix'>plain</iX:changes>"
        "</rdf:Description><rdf:Description rdf:about='' p:a='2'><p:a>3</p:a><q:a>4</q:a>";
    const auto parsed = parse_packet(xmp_packet(body));
    ASSERT_NE(parsed.rdf, nullptr);
    const std::vector<XmpProperty> properties = xmp_properties(*parsed.rdf, parsed.text);
    ASSERT_EQ(properties.size(), 5u) << "only the iX:changes with markup is a log";
    EXPECT_EQ(properties[1].local_name(), "changes");
    EXPECT_EQ(property_values(*parsed.rdf, parsed.text, testing::test_namespace, "a"),
              (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(property_nodes(*parsed.rdf, testing::test_namespace, "a").size(), 2u) << "elements only";
    EXPECT_TRUE(contains_namespace_property(*parsed.rdf, parsed.text, testing::other_test_namespace));
    EXPECT_FALSE(contains_namespace_property(*parsed.rdf, parsed.text, xmp_namespace::pdfaid));
}

// child_properties lists attributes outside the rdf and xml namespaces first, then qualified child
// elements; the unqualified <c> and the comment are left out, and an attribute field has no fields
// of its own.
TEST(XmpPropertyLookup, ChildPropertiesAreTheFieldsOfAStructure) {
    const auto parsed = parse_packet(
        xmp_packet("<p:s rdf:parseType='Resource' xml:lang='en' q:f='1'><q:b>x</q:b><c>y</c><!--c--></p:s>"));
    ASSERT_NE(parsed.rdf, nullptr);
    const std::vector<XmpProperty> properties = xmp_properties(*parsed.rdf, parsed.text);
    ASSERT_EQ(properties.size(), 1u);
    const std::vector<XmpProperty> fields = child_properties(properties.front());
    ASSERT_EQ(fields.size(), 2u) << "rdf and xml attributes and unqualified children are no fields";
    EXPECT_TRUE(fields[0].is_attribute());
    EXPECT_EQ(fields[0].local_name(), "f");
    EXPECT_FALSE(fields[1].is_attribute());
    EXPECT_EQ(fields[1].value(), "x");
    EXPECT_TRUE(child_properties(fields[0]).empty());
}

}  // namespace
}  // namespace zezav_ivoridovid
