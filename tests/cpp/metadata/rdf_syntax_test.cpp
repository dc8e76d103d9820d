/*
 * Tests the RDF structure checks of the XMP parser by feeding whole packets to parse_xmp and
 * comparing the error text word for word, with "" standing for a packet that parses. xmp_packet,
 * from the shared test helpers, places its arguments as properties and attributes of a
 * description. rdf_packet places its content directly under rdf:RDF so the node elements
 * themselves can be tested. A second test checks which characters text_is_whitespace treats as
 * white space, which decides whether text between node elements is tolerated.
 */
#include "zezav_ivoridovid/metadata/rdf_syntax.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/metadata/xmp_test_packets.hpp"
#include "zezav_ivoridovid/metadata/xmp_packet_parser.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::xmp_packet;

// The error text of the packet, or "" when it parses.
std::string rdf_error(const std::string& packet) {
    // Mapping success to "" lets one string comparison per row cover both accepted and refused
    // packets.
    const Result<XmpMetadata, std::string> result = parse_xmp(packet);
    return result ? "" : result.error();
}

// A packet whose rdf:RDF holds `content` directly, for checks of the node elements themselves.
std::string rdf_packet(const std::string& content) {
    // The p prefix is bound to urn:test:p, so messages about p properties name the namespace
    // joined to the local name. For example, p:a is reported as urn:test:pa.
    return "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'"
           " xmlns:p='urn:test:p'>" +
           content + "</rdf:RDF></x:xmpmeta>";
}

struct RdfCase {
    const char* name;
    std::string packet;
    const char* error;
};

TEST(RdfSyntax, AcceptsAndRefusesPacketsWordForWord) {
    // Closes one description and opens another with the same empty rdf:about. A property written
    // after this text is therefore a second declaration in a separate description, and it still
    // counts as a duplicate.
    const std::string two = "</rdf:Description><rdf:Description rdf:about=''>";
    // Several rows differ only in attribute order, and the order decides the message: resource
    // then nodeID, nodeID then resource, and resource then value each yield different text.
    // Between descriptions, a no-break space is refused but an ideographic space is accepted,
    // matching text_is_whitespace below. A property in the purl.org/dc/1.1/ namespace is reported
    // under the dc/elements/1.1 name, so together with dc:format it is a duplicate.
    const RdfCase cases[] = {
        {"plain properties", xmp_packet("<dc:format>a/b</dc:format><p:s p:a='1'/>", "p:b='2'"), ""},
        {"same property in two descriptions", xmp_packet("<p:a>1</p:a>" + two + "<p:a>2</p:a>"),
         "XMP property urn:test:pa is declared more than once"},
        {"element and attribute of one name", xmp_packet("<p:a>1</p:a>", "p:a='2'"),
         "XMP property urn:test:pa is declared more than once"},
        {"empty and equal rdf:about", rdf_packet("<rdf:Description rdf:about=''/><rdf:Description rdf:about='uuid:1'/>"
                                                 "<rdf:Description rdf:about='uuid:1'/>"),
         ""},
        {"mismatched rdf:about", rdf_packet("<rdf:Description rdf:about='uuid:1'/><rdf:Description rdf:about='uuid:2'/>"),
         "mismatched top-level rdf:about values"},
        {"about and ID", rdf_packet("<rdf:Description rdf:about='' rdf:ID='i'/>"),
         "mutually exclusive rdf:about, rdf:ID, or rdf:nodeID attributes"},
        {"node attribute", rdf_packet("<rdf:Description rdf:resource='r'/>"), "invalid RDF node-element attribute"},
        {"node element rdf:li", rdf_packet("<rdf:li/>"), "node element must be rdf:Description or a typed node"},
        {"top-level typed node", rdf_packet("<p:Thing/>"), "top-level typed RDF node is not allowed"},
        {"no-break space between descriptions", rdf_packet("<rdf:Description/>\xC2\xA0<rdf:Description/>"),
         "expected RDF element"},
        {"ideographic space between descriptions", rdf_packet("<rdf:Description/>\xE3\x80\x80<rdf:Description/>"), ""},
        {"processing instruction", rdf_packet("<?pi x?>"), "expected RDF element"},
        {"misplaced li", xmp_packet("<rdf:li>x</rdf:li>"), "misplaced rdf:li element"},
        {"misplaced value", xmp_packet("<rdf:value>x</rdf:value>"), "misplaced rdf:value element"},
        {"property named rdf:Description", xmp_packet("<rdf:Description/>"), "invalid RDF property-element name"},
        {"parseType Literal", xmp_packet("<p:a rdf:parseType='Literal'>x</p:a>"),
         "rdf:parseType Literal is not allowed in XMP"},
        {"parseType Collection", xmp_packet("<p:a rdf:parseType='Collection'/>"),
         "rdf:parseType Collection is not allowed in XMP"},
        {"parseType other", xmp_packet("<p:a rdf:parseType='Other'/>"), "unsupported rdf:parseType value"},
        {"parseType Resource with rdf:value",
         xmp_packet("<p:a rdf:parseType='Resource'><rdf:value>1</rdf:value><p:q>2</p:q></p:a>"), ""},
        {"parseType Resource attribute", xmp_packet("<p:a rdf:parseType='Resource' p:x='1'/>"),
         "invalid rdf:parseType Resource attribute"},
        {"resource and nodeID", xmp_packet("<p:a rdf:resource='r' rdf:nodeID='n'/>"),
         "conflicting rdf:resource and rdf:nodeID"},
        {"nodeID then resource", xmp_packet("<p:a rdf:nodeID='n' rdf:resource='r'/>"),
         "conflicting rdf:resource, rdf:nodeID, or rdf:value"},
        {"resource then value", xmp_packet("<p:a rdf:resource='r' rdf:value='v'/>"),
         "conflicting rdf:value and rdf:resource"},
        {"empty property with content", xmp_packet("<p:a rdf:resource='r'> </p:a>"),
         "nested content is not allowed on an empty RDF property"},
        {"empty property with rdf:about", xmp_packet("<p:a p:x='1' rdf:about='a'/>"),
         "unrecognized empty-property attribute"},
        {"unqualified qualifier", xmp_packet("<p:a rdf:value='v' x='1'/>"), "qualifier has no XML namespace"},
        {"unqualified structure field", xmp_packet("<p:a p:w='1' x='1'/>"), "property \"x\" has no XML namespace"},
        {"attribute structure", xmp_packet("<p:a p:w='1' p:h='2' xml:lang='en'/>"), ""},
        {"two node elements", xmp_packet("<p:a><rdf:Bag/><rdf:Bag/></p:a>"),
         "resource property must contain exactly one RDF node element"},
        {"text beside a node element", xmp_packet("<p:a>t<rdf:Bag/></p:a>"),
         "resource property must contain exactly one RDF node element"},
        {"resource property with rdf:ID", xmp_packet("<p:a rdf:ID='i'><rdf:Seq><rdf:li>1</rdf:li></rdf:Seq></p:a>"), ""},
        {"literal with markup after datatype", xmp_packet("<p:a rdf:datatype='d'><p:b/></p:a>"),
         "invalid child of literal RDF property"},
        {"literal attribute", xmp_packet("<p:a rdf:datatype='d' rdf:resource='r'>1</p:a>"),
         "invalid literal-property attribute"},
        {"qualified empty property", xmp_packet("<p:a rdf:value='v' xml:lang='en' p:q='1'/>"), ""},
        {"qualifier of rdf:value clashes with a field",
         xmp_packet("<p:a rdf:parseType='Resource'><rdf:value rdf:value='v' p:q='1'/><p:q>2</p:q></p:a>"),
         "duplicate field and qualifier on rdf:value property"},
        {"language on rdf:value and on its node",
         xmp_packet("<p:a xml:lang='en'><rdf:Description><rdf:value xml:lang='de'>v</rdf:value></rdf:Description></p:a>"),
         "duplicate qualifier on rdf:value property"},
        {"unqualified property element", xmp_packet("<title xmlns=''>x</title>"), "property \"title\" has no XML namespace"},
        {"Dublin Core alias clashes with Dublin Core",
         xmp_packet("<dc:format>a/b</dc:format><d:format xmlns:d='http://purl.org/dc/1.1/'>a/b</d:format>"),
         "XMP property http://purl.org/dc/elements/1.1/format is declared more than once"},
        {"array items", xmp_packet("<p:a><rdf:Alt><rdf:li xml:lang='x-default'>1</rdf:li><rdf:li>2</rdf:li></rdf:Alt></p:a>"),
         ""},
    };
    // Streaming the case name identifies the failing row without counting entries in the table.
    for (const RdfCase& c : cases) EXPECT_EQ(rdf_error(c.packet), c.error) << c.name;
}

TEST(RdfSyntax, ReadsWhiteSpaceAsXmpDoes) {
    EXPECT_TRUE(text_is_whitespace(""));
    // The empty string and this mix of ASCII separators, a control byte and multi-byte spaces all
    // count as white space. This is why the ideographic space between two descriptions above is
    // accepted.
    EXPECT_TRUE(text_is_whitespace(" \t\r\n\x1C\xE2\x80\xA8\xE3\x80\x80"));
    // The no-break spaces tested here are not white space, so the no-break space between two
    // descriptions above is refused with "expected RDF element".
    EXPECT_FALSE(text_is_whitespace("\xC2\xA0"));      // no-break space
    EXPECT_FALSE(text_is_whitespace("\xE2\x80\x87"));  // figure space
    EXPECT_FALSE(text_is_whitespace("\xE2\x80\xAF"));  // narrow no-break space
    EXPECT_FALSE(text_is_whitespace(" x "));
}

}  // namespace
}  // namespace zezav_ivoridovid
