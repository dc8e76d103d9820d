/*
 * Checks the helpers that judge XMP values against a declared value type: the type-name
 * normaliser, the signed-decimal reader and value_type_matches. The structural tests wrap a
 * property body in a packet with xmp_packet and parse it with parse_packet. They take the first
 * top-level property from xmp_properties and ask whether it has the shape of a type name. Declared
 * extension types reach the matcher through an optional ExtensionTypeDefinitions map. Each test is
 * a table of rows, and every failure message carries the row's input, so one bad row can be found
 * at once.
 */
#include "zezav_ivoridovid/metadata/xmp_value_types.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/metadata/xmp_test_packets.hpp"
#include "zezav_ivoridovid/metadata/xmp_property_lookup.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::parse_packet;
using testing::xmp_packet;

// The rows show the key rules. Keys are lower-cased and trimmed of surrounding whitespace. Choice
// wrappers fold to their item type. Both an empty type and a bare "Closed Choice" become "text". A
// bare array kind gets "text" as its item type: "bag" gives "bag text", while "seq Open Choice of
// Integer" gives "seq integer".
TEST(XmpTypeKey, NormalizesTheSpellingsOfValueTypes) {
    const struct {
        const char* type;
        const char* key;
    } cases[] = {
        {"Closed Choice of Text", "text"}, {"open choice of text", "text"}, {"Choice of Text", "text"},
        {"Closed Choice", "text"},         {"", "text"},                    {"  Integer \t", "integer"},
        {"bag", "bag text"},               {"Seq", "seq text"},             {"Lang Alt", "lang alt"},
        {"Bag ProperName", "bag propername"}, {"MIMEType", "mimetype"},     {"seq Open Choice of Integer", "seq integer"},
    };
    for (const auto& c : cases) EXPECT_EQ(xmp_type_key(c.type), c.key) << c.type;
}

// The second argument allows a fractional part. With true, "-0.5" and ".5" pass; with false, only
// digits with an optional sign pass. "5." fails in both modes because a dot needs a digit after
// it. "7.0" is a real but not an integer. Exponents such as "1e3" and a lone sign are rejected.
TEST(SignedDecimal, ReadsIntegersAndReals) {
    const struct {
        const char* text;
        bool real;
        bool integer;
    } cases[] = {
        {"5", true, true},   {"+7", true, true},  {"-0.5", true, false}, {".5", true, false}, {"5.", false, false},
        {"-", false, false}, {"", false, false},  {"1.2.3", false, false}, {"7.0", true, false}, {"1e3", false, false},
    };
    // Each text is checked once per mode, so every row fixes both answers.
    for (const auto& c : cases) {
        EXPECT_EQ(signed_decimal(c.text, true), c.real) << c.text;
        EXPECT_EQ(signed_decimal(c.text, false), c.integer) << c.text;
    }
}

// Whether the first top-level property of a packet with that body has the shape of `type`.
bool matches(const std::string& body, const char* type, const ExtensionTypeDefinitions* definitions = nullptr) {
    const testing::ParsedPacket parsed = parse_packet(xmp_packet(body));
    // A packet that fails to parse records a test failure here. The guard then returns false
    // rather than dereferencing a null rdf.
    EXPECT_NE(parsed.rdf, nullptr);
    if (!parsed.rdf) return false;
    // front() needs at least one top-level property; every body in the tables holds the single
    // element p:a.
    return value_type_matches(xmp_properties(*parsed.rdf, parsed.text).front(), type, definitions);
}

// Declares the namespace used by the stDim prefix, for splicing into a start tag. The leading
// space lets it follow an element name or attribute directly.
constexpr const char* dimensions_namespace = " xmlns:stDim='http://ns.adobe.com/xap/1.0/sType/Dimensions#'";

// Text accepts any simple value but not an array. Date accepts partial forms such as "2024" and
// "2024-05", and out-of-range fields like month 13 or hour 25, as long as the shape holds; slashes
// fail. Boolean is case-sensitive. MIMEType needs one slash with text on both sides. An unknown
// type never matches, and "any" matches even an array.
TEST(ValueTypeMatches, TestsSimpleValues) {
    const struct {
        const char* body;
        const char* type;
        bool matches;
    } cases[] = {
        {"<p:a>anything</p:a>", "Text", true},
        {"<p:a><rdf:Bag/></p:a>", "Text", false},
        {"<p:a>2024</p:a>", "Date", true},
        {"<p:a>2024-05</p:a>", "Date", true},
        {"<p:a>2024-13-01T25:00Z</p:a>", "Date", true},
        {"<p:a>2024/05/01</p:a>", "Date", false},
        {"<p:a>+7</p:a>", "Integer", true},
        {"<p:a>7.0</p:a>", "Integer", false},
        {"<p:a>7.</p:a>", "Real", false},
        {"<p:a>True</p:a>", "Boolean", true},
        {"<p:a>true</p:a>", "Boolean", false},
        {"<p:a>application/pdf</p:a>", "MIMEType", true},
        {"<p:a>application/</p:a>", "MIMEType", false},
        {"<p:a>a/b/c</p:a>", "MIMEType", false},
        {"<p:a>12,34.56N</p:a>", "GPSCoordinate", true},
        {"<p:a>12,34,56X</p:a>", "GPSCoordinate", false},
        {"<p:a>/a/b[@c='d']</p:a>", "XPath", true},
        {"<p:a>/a/b[</p:a>", "XPath", false},
        {"<p:a>x</p:a>", "Unknown", false},
        {"<p:a><rdf:Bag/></p:a>", "any", true},
    };
    for (const auto& c : cases) EXPECT_EQ(matches(c.body, c.type), c.matches) << c.body << " " << c.type;
}

// An empty rdf:Alt is a Lang Alt. A lone untagged item fails, yet the same item followed by an
// xml:lang item passes. Array items are each checked against the item type, a Bag does not satisfy
// "seq", and a simple value is not a "bag Text".
TEST(ValueTypeMatches, TestsArraysAndLanguageAlternatives) {
    const struct {
        const char* body;
        const char* type;
        bool matches;
    } cases[] = {
        {"<p:a>Title</p:a>", "Lang Alt", false},
        {"<p:a><rdf:Alt/></p:a>", "Lang Alt", true},
        {"<p:a><rdf:Alt><rdf:li>T</rdf:li></rdf:Alt></p:a>", "Lang Alt", false},
        {"<p:a><rdf:Alt><rdf:li>T</rdf:li><rdf:li xml:lang='de'>D</rdf:li></rdf:Alt></p:a>", "Lang Alt", true},
        {"<p:a><rdf:Seq><rdf:li>1</rdf:li><rdf:li>2</rdf:li></rdf:Seq></p:a>", "seq Integer", true},
        {"<p:a><rdf:Seq><rdf:li>1</rdf:li><rdf:li>x</rdf:li></rdf:Seq></p:a>", "seq Integer", false},
        {"<p:a><rdf:Bag><rdf:li>1</rdf:li></rdf:Bag></p:a>", "seq Integer", false},
        {"<p:a><rdf:Bag/></p:a>", "bag", true},
        {"<p:a>k</p:a>", "bag Text", false},
    };
    for (const auto& c : cases) EXPECT_EQ(matches(c.body, c.type), c.matches) << c.body << " " << c.type;
}

// Dimensions fields may arrive three ways: as a parseType Resource body, as a nested
// rdf:Description, or as attributes on the property element. A field outside the structure
// (depth), a field in another namespace, a non-numeric w, or plain text each fail. An empty
// Resource matches, so no field is required.
TEST(ValueTypeMatches, TestsBuiltInStructures) {
    const std::string ns = dimensions_namespace;
    const struct {
        std::string body;
        bool matches;
    } cases[] = {
        {"<p:a rdf:parseType='Resource'" + ns + "><stDim:w>1</stDim:w><stDim:h>2.5</stDim:h></p:a>", true},
        {"<p:a" + ns + "><rdf:Description><stDim:w>1</stDim:w><stDim:unit>inch</stDim:unit></rdf:Description></p:a>", true},
        {"<p:a" + ns + " stDim:w='1' stDim:h='2' stDim:unit='inch'/>", true},
        {"<p:a rdf:parseType='Resource'" + ns + "><stDim:w>1</stDim:w><stDim:depth>2</stDim:depth></p:a>", false},
        {"<p:a rdf:parseType='Resource'" + ns + "><stDim:w>wide</stDim:w></p:a>", false},
        {"<p:a rdf:parseType='Resource'><p:w>1</p:w></p:a>", false},
        {"<p:a>1 x 2</p:a>", false},
        {"<p:a rdf:parseType='Resource'/>", true},
    };
    for (const auto& c : cases) EXPECT_EQ(matches(c.body, "Dimensions"), c.matches) << c.body;
}

// Definitions are keyed in lower case while the rows write "Point", so lookup goes through the
// normalised key. A definition with fields is matched as a structure in its namespace; the seq row
// passes with only q:x, so fields may be absent. A definition without fields (label) accepts free
// text and rejects a structure.
TEST(ValueTypeMatches, TestsDeclaredTypes) {
    ExtensionTypeDefinitions definitions;
    definitions["point"] = {"urn:test:q", std::map<std::string, std::string, std::less<>>{{"x", "integer"}, {"y", "integer"}}};
    // std::nullopt for the fields makes "label" a type with no structure.
    definitions["label"] = {"urn:test:q", std::nullopt};
    const struct {
        const char* body;
        const char* type;
        bool matches;
    } cases[] = {
        {"<p:a rdf:parseType='Resource'><q:x>1</q:x><q:y>2</q:y></p:a>", "Point", true},
        {"<p:a rdf:parseType='Resource'><q:x>1</q:x><q:z>2</q:z></p:a>", "Point", false},
        {"<p:a rdf:parseType='Resource'><q:x>one</q:x></p:a>", "Point", false},
        {"<p:a rdf:parseType='Resource'><p:x>1</p:x></p:a>", "Point", false},
        {"<p:a q:x='1' q:y='2'/>", "Point", true},
        {"<p:a><rdf:Seq><rdf:li rdf:parseType='Resource'><q:x>1</q:x></rdf:li></rdf:Seq></p:a>", "seq Point", true},
        {"<p:a>free text</p:a>", "Label", true},
        {"<p:a rdf:parseType='Resource'><q:x>1</q:x></p:a>", "Label", false},
    };
    // The definitions are passed here only; the other tests leave the pointer null and match
    // built-in types alone.
    for (const auto& c : cases) EXPECT_EQ(matches(c.body, c.type, &definitions), c.matches) << c.body << " " << c.type;
}

}  // namespace
}  // namespace zezav_ivoridovid
