/*
 * Tests parse_xmp, which takes raw metadata-stream bytes and returns an XmpMetadata record or an
 * error message. The record gathers the PDF/A and PDF/UA identification values, Dublin Core, PDF
 * and XMP basic values, the xpacket header flags and whether the packet is UTF-8. The cases cover
 * attribute and element forms, several descriptions, encoding detection and byte repair, locating
 * rdf:RDF, CDATA handling and the limits and errors that make a packet unreadable. xmp_packet
 * takes the description's element content, then its attributes, then the xpacket header text.
 */
#include "zezav_ivoridovid/metadata/xmp_packet_parser.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/metadata/xmp_test_packets.hpp"

namespace zezav_ivoridovid {
namespace {

using namespace std::string_literals;
using testing::xmp_packet;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Expects success; on failure the test is marked failed and an empty record is returned, so the
// expectations that follow still run.
XmpMetadata parsed_ok(const std::string& bytes) {
    Result<XmpMetadata, std::string> result = parse_xmp(bytes);
    EXPECT_TRUE(result) << (result ? "" : result.error());
    return result ? std::move(result).value() : XmpMetadata{};
}

// Expects failure and returns its message, or "" when parsing succeeded.
std::string parse_error(const std::string& bytes) {
    Result<XmpMetadata, std::string> result = parse_xmp(bytes);
    EXPECT_FALSE(result);
    return result ? "" : result.error();
}

// Puts a zero byte before each ASCII character, giving big-endian UTF-16; the s suffix makes "\0"
// a one-byte string rather than an empty C string.
std::string utf16_big_endian(const std::string& ascii) {
    std::string bytes;
    for (const char c : ascii) bytes += "\0"s + c;
    return bytes;
}

TEST(ParseXmp, ReadsIdentificationAsAttributesAndAsElements) {
    const XmpMetadata attributes = parsed_ok(xmp_packet("", "pdfaid:part='2' pdfaid:conformance='B' pdfuaid:part='1'"));
    EXPECT_THAT(attributes.pdfaid_parts, ElementsAre("2"));
    EXPECT_THAT(attributes.pdfaid_conformances, ElementsAre("B"));
    EXPECT_THAT(attributes.pdfuaid_parts, ElementsAre("1"));
    EXPECT_EQ(attributes.first_pdfaid_part, "2");
    EXPECT_EQ(attributes.first_pdfaid_conformance, "B");
    EXPECT_TRUE(attributes.has_pdfaid_properties);
    EXPECT_TRUE(attributes.has_pdfuaid_properties);

    // The body closes the first description and opens a second, so values are collected from every
    // description; nothing in either is a pdfuaid property.
    const XmpMetadata elements = parsed_ok(xmp_packet(
        "<pdfaid:part>1</pdfaid:part><pdfaid:conformance>A</pdfaid:conformance>"
        "</rdf:Description><rdf:Description rdf:about='' xmp:Nickname='3'>"));
    EXPECT_THAT(elements.pdfaid_parts, ElementsAre("1"));
    EXPECT_EQ(elements.first_pdfaid_part, "1");
    EXPECT_EQ(elements.first_pdfaid_conformance, "A");
    EXPECT_THAT(elements.pdfuaid_parts, IsEmpty());
    EXPECT_FALSE(elements.has_pdfuaid_properties);

    // pdfaid:amd alone sets has_pdfaid_properties with no part, so the flag is not tied to the
    // part.
    const XmpMetadata amendment_only = parsed_ok(xmp_packet("<pdfaid:amd>1</pdfaid:amd>"));
    EXPECT_TRUE(amendment_only.has_pdfaid_properties);
    EXPECT_EQ(amendment_only.first_pdfaid_part, std::nullopt);
}

// Titles keep only the x-default item of the Alt. Creators keep each Seq item while
// creator_property_count counts the property once, and keywords stay one unsplit string.
TEST(ParseXmp, ReadsTheValuesComparedWithTheInfoDictionary) {
    const XmpMetadata metadata = parsed_ok(xmp_packet(
        "<dc:title><rdf:Alt><rdf:li xml:lang='de'>Titel</rdf:li><rdf:li xml:lang='x-default'>Title</rdf:li>"
        "</rdf:Alt></dc:title>"
        "<dc:creator><rdf:Seq><rdf:li>Ann</rdf:li><rdf:li>Bob</rdf:li></rdf:Seq></dc:creator>"
        "<dc:description><rdf:Alt><rdf:li xml:lang='en'>About</rdf:li></rdf:Alt></dc:description>"
        "<pdf:Keywords>k1, k2</pdf:Keywords><pdf:Producer>maker</pdf:Producer>",
        "xmp:CreatorTool='tool' xmp:CreateDate='2020-01-02T03:04:05Z' xmp:ModifyDate='2021-01-01'"));
    EXPECT_THAT(metadata.titles, ElementsAre("Title"));
    EXPECT_TRUE(metadata.has_title);
    EXPECT_THAT(metadata.creators, ElementsAre("Ann", "Bob"));
    EXPECT_EQ(metadata.creator_property_count, 1u);
    EXPECT_THAT(metadata.descriptions, ElementsAre("About"));
    EXPECT_THAT(metadata.keywords, ElementsAre("k1, k2"));
    EXPECT_THAT(metadata.producers, ElementsAre("maker"));
    EXPECT_THAT(metadata.creator_tools, ElementsAre("tool"));
    EXPECT_THAT(metadata.create_dates, ElementsAre("2020-01-02T03:04:05Z"));
    EXPECT_THAT(metadata.modify_dates, ElementsAre("2021-01-01"));
    EXPECT_FALSE(metadata.has_lang_alt_without_x_default);
    EXPECT_TRUE(metadata.packet_is_utf8);
}

// Titles come only from an rdf:Alt, falling back to the first item without x-default, and creators
// only from a Seq or Alt whose items are all simple. Any dc:creator element counts in
// creator_property_count and any dc:title element sets has_title, but the attribute forms count
// for neither. The short Dublin Core URI is read as Dublin Core.
TEST(ParseXmp, ReadsTitlesAndCreatorsOnlyFromTheirArrayForms) {
    const struct {
        const char* name;
        const char* body;
        const char* description_attributes;
        std::vector<std::string> titles;
        bool has_title;
        bool lang_alt_without_x_default;
        std::vector<std::string> creators;
        std::size_t creator_count;
    } cases[] = {
        {"simple title", "<dc:title>T</dc:title>", "", {}, true, false, {}, 0},
        {"title without x-default",
         "<dc:title><rdf:Alt><rdf:li xml:lang='de'>D</rdf:li><rdf:li xml:lang='fr'>F</rdf:li></rdf:Alt></dc:title>", "",
         {"D"}, true, true, {}, 0},
        {"short Dublin Core URI",
         "<dc1:title xmlns:dc1='http://purl.org/dc/1.1/'><rdf:Alt><rdf:li xml:lang='x-default'>T</rdf:li>"
         "</rdf:Alt></dc1:title>",
         "", {"T"}, true, false, {}, 0},
        {"creator bag", "<dc:creator><rdf:Bag><rdf:li>Ann</rdf:li></rdf:Bag></dc:creator>", "", {}, false, false, {}, 1},
        {"creator alt", "<dc:creator><rdf:Alt><rdf:li>Ann</rdf:li></rdf:Alt></dc:creator>", "", {}, false, false,
         {"Ann"}, 1},
        {"simple creator", "<dc:creator>Ann</dc:creator>", "", {}, false, false, {}, 1},
        {"creator with structured item",
         "<dc:creator><rdf:Seq><rdf:li>Ann</rdf:li><rdf:li rdf:parseType='Resource'><p:n>B</p:n></rdf:li></rdf:Seq>"
         "</dc:creator>",
         "", {}, false, false, {}, 1},
        {"creator and title attributes", "", "dc:creator='A' dc:title='T'", {}, false, false, {}, 0},
    };
    for (const auto& c : cases) {
        const XmpMetadata metadata = parsed_ok(xmp_packet(c.body, c.description_attributes));
        EXPECT_EQ(metadata.titles, c.titles) << c.name;
        EXPECT_EQ(metadata.has_title, c.has_title) << c.name;
        EXPECT_EQ(metadata.has_lang_alt_without_x_default, c.lang_alt_without_x_default) << c.name;
        EXPECT_EQ(metadata.creators, c.creators) << c.name;
        EXPECT_EQ(metadata.creator_property_count, c.creator_count) << c.name;
    }
}

// A property given twice, even in two descriptions, makes the packet unreadable, so the lists
// of the record never hold the values of two properties of one name.
TEST(ParseXmp, RefusesAPropertyGivenInTwoDescriptions) {
    EXPECT_EQ(parse_error(xmp_packet("<dc:creator><rdf:Seq><rdf:li>Ann</rdf:li></rdf:Seq></dc:creator>"
                                     "</rdf:Description><rdf:Description rdf:about=''>"
                                     "<dc:creator><rdf:Seq><rdf:li>Bob</rdf:li></rdf:Seq></dc:creator>")),
              "XMP property http://purl.org/dc/elements/1.1/creator is declared more than once");
    // An element in one description and an attribute in another are also two declarations; the
    // message names the full namespace URI followed by the local name.
    EXPECT_EQ(parse_error(xmp_packet("<pdfaid:part>1</pdfaid:part></rdf:Description>"
                                     "<rdf:Description rdf:about='' pdfaid:part='3'>")),
              "XMP property http://www.aiim.org/pdfa/ns/id/part is declared more than once");
}

// Only a quoted value sets a flag, so bytes=1234 sets nothing; whitespace around = is allowed, and
// the id attribute sets neither flag.
TEST(ParseXmp, ReadsThePacketHeader) {
    const struct {
        const char* header;
        bool bytes;
        bool encoding;
    } cases[] = {
        {"begin='' id='W5M0MpCehiHzreSzNTczkc9d'", false, false},
        {"begin='' bytes = '1234'", true, false},
        {"begin='' bytes=1234", false, false},
        {"begin='' encoding=\"UTF-8\"", false, true},
        {"begin='' encoding\t=\n'UTF-8' bytes='1'", true, true},
    };
    for (const auto& c : cases) {
        const XmpMetadata metadata = parsed_ok(xmp_packet("", "", c.header));
        EXPECT_EQ(metadata.packet_header_has_bytes, c.bytes) << c.header;
        EXPECT_EQ(metadata.packet_header_has_encoding, c.encoding) << c.header;
    }
}

// Every form yields the same Producer, with or without a byte-order mark or an XML declaration;
// only the two UTF-8 forms, the marked one included, set packet_is_utf8.
TEST(ParseXmp, DetectsTheEncodingOfThePacket) {
    const std::string packet = xmp_packet("<pdf:Producer>maker</pdf:Producer>");
    const struct {
        const char* name;
        std::string bytes;
        bool utf8;
    } cases[] = {
        {"UTF-8", packet, true},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + packet, true},
        {"UTF-16 without mark", utf16_big_endian(packet), false},
        {"UTF-16 with mark", "\xFE\xFF" + utf16_big_endian(packet), false},
        {"UTF-16 declaring itself", utf16_big_endian("<?xml version='1.0' encoding='UTF-16'?>" + packet), false},
    };
    for (const auto& c : cases) {
        const XmpMetadata metadata = parsed_ok(c.bytes);
        EXPECT_THAT(metadata.producers, ElementsAre("maker")) << c.name;
        EXPECT_EQ(metadata.packet_is_utf8, c.utf8) << c.name;
    }
}

// Valid UTF-8 is kept, stray bytes are taken as Windows-1252, and a byte that is not converted
// ends as a space. Raw controls and references to forbidden controls also become spaces, while
// references to tab and newline resolve to those characters.
TEST(ParseXmp, RepairsWindows1252AndControlCharacters) {
    const struct {
        const char* name;
        std::string producer;
        std::string read;
    } cases[] = {
        {"Windows-1252 beside UTF-8", "\x93q\x94 \xC3\xA9\x81"s, "\xE2\x80\x9Cq\xE2\x80\x9D \xC3\xA9 "s},
        {"raw control", "a\x01" "b"s, "a b"s},
        {"decimal reference", "a&#1;b"s, "a b"s},
        {"hexadecimal reference", "a&#x1F;b"s, "a b"s},
        {"allowed references", "a&#9;&#xA;b"s, "a\t\nb"s},
    };
    for (const auto& c : cases) {
        const XmpMetadata metadata = parsed_ok(xmp_packet("<pdf:Producer>" + c.producer + "</pdf:Producer>"));
        EXPECT_THAT(metadata.producers, ElementsAre(c.read)) << c.name;
    }
}

// rdf:RDF is found at any depth and inside x:xapmeta, but once an x:xmpmeta element exists only
// its contents are searched. An rdf:RDF beside an empty x:xmpmeta therefore yields an empty
// record, not an error.
TEST(ParseXmp, FindsRdfOnlyInsideTheFirstXmpmeta) {
    const std::string rdf =
        "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
        "<rdf:Description xmlns:pdfaid='http://www.aiim.org/pdfa/ns/id/' pdfaid:part='1'/></rdf:RDF>";
    const struct {
        const char* name;
        std::string packet;
        bool found;
    } cases[] = {
        {"bare rdf:RDF", rdf, true},
        {"inside other elements", "<a><b>" + rdf + "</b></a>", true},
        {"inside x:xapmeta", "<x:xapmeta xmlns:x='adobe:ns:meta/'>" + rdf + "</x:xapmeta>", true},
        {"after an empty x:xmpmeta", "<a><x:xmpmeta xmlns:x='adobe:ns:meta/'/>" + rdf + "</a>", false},
        {"no rdf:RDF", "<x:xmpmeta xmlns:x='adobe:ns:meta/'/>", false},
    };
    for (const auto& c : cases) {
        const XmpMetadata metadata = parsed_ok(c.packet);
        if (c.found) {
            EXPECT_THAT(metadata.pdfaid_parts, ElementsAre("1")) << c.name;
        } else {
            // A packet without a reachable rdf:RDF still parses and equals a default record.
            EXPECT_EQ(metadata, XmpMetadata{}) << c.name;
        }
    }
}

// Only the last xpacket instruction before the root element supplies the header flags; the earlier
// ones and the one after the root are ignored.
TEST(ParseXmp, UsesTheLastPacketHeaderBeforeTheRoot) {
    const XmpMetadata metadata = parsed_ok(
        "<?xpacket begin='' bytes='1'?><?xpacket begin='' encoding='UTF-8'?>" + xmp_packet("", "", "begin=''") +
        "<?xpacket bytes='2'?>");
    EXPECT_FALSE(metadata.packet_header_has_bytes);
    EXPECT_FALSE(metadata.packet_header_has_encoding);
}

// Inside rdf:RDF, CDATA is accepted only as content of an element written iX:changes with no
// attribute other than xml:lang; anywhere else in rdf:RDF it fails the whole parse.
TEST(ParseXmp, AcceptsCdataOnlyInsideIxChanges) {
    const XmpMetadata accepted = parsed_ok(xmp_packet(
        "<iX:changes xmlns:iX='http://ns.adobe.com/iX/1.0/' xml:lang='en'><![CDATA[log]]></iX:changes>"
        "<pdf:Producer>maker</pdf:Producer>"));
    EXPECT_THAT(accepted.producers, ElementsAre("maker"));

    constexpr const char* refused = "CDATA nodes are not accepted by the XMP 2004 RDF parser";
    EXPECT_EQ(parse_error(xmp_packet("<pdf:Producer><![CDATA[maker]]></pdf:Producer>")), refused);
    EXPECT_EQ(parse_error(xmp_packet("<iX:changes xmlns:iX='urn:ix' p:a='1'><![CDATA[log]]></iX:changes>")), refused)
        << "an attribute other than xml:lang makes it an ordinary property";
    EXPECT_EQ(parse_error(xmp_packet("<ix:changes xmlns:ix='urn:ix'><![CDATA[log]]></ix:changes>")), refused)
        << "the name must be written exactly iX:changes";
    // CDATA outside rdf:RDF is not looked at.
    EXPECT_TRUE(parse_xmp("<a><![CDATA[x]]>" + xmp_packet("") + "</a>"));
}

TEST(ParseXmp, ReportsUnreadablePackets) {
    auto nested = [](std::size_t depth) {
        std::string body;
        for (std::size_t i = 0; i < depth; ++i) body += "<p:e>";
        for (std::size_t i = 0; i < depth; ++i) body += "</p:e>";
        return body;
    };
    // x:xmpmeta, rdf:RDF and rdf:Description take the first three levels.
    EXPECT_TRUE(parse_xmp(xmp_packet(nested(125))));
    // 126 levels plus the three wrapper levels make 129.
    EXPECT_EQ(parse_error(xmp_packet(nested(126))), "XMP XML nesting depth exceeds 128");
    // This is the preflight scan's message, not the tree parser's doctype message, so the scan
    // runs first and no entity is expanded.
    EXPECT_EQ(parse_error("<!DOCTYPE x [<!ENTITY a 'aaaa'><!ENTITY b '&a;&a;&a;&a;'>]><x>&b;</x>"),
              "DTD and XML declarations other than comments or CDATA are disabled");
    EXPECT_EQ(parse_error(xmp_packet("<!-- open")), "unterminated XML construct");
    EXPECT_EQ(parse_error(xmp_packet("<p:a x='>")), "unterminated XML tag");
    // These come from the tree parser, whose messages carry position text, so only substrings are
    // matched.
    EXPECT_THAT(parse_error(xmp_packet("<p:a>&undefined;</p:a>")), HasSubstr("undefined entity"));
    EXPECT_THAT(parse_error(xmp_packet("<p:a></p:b>")), HasSubstr("mismatched tag"));
    EXPECT_THAT(parse_error(""), HasSubstr("no element found"));

    // 100000 elements plus the document root and wrapper elements pass the default limit of 100000
    // nodes named in the message.
    std::string many_nodes;
    for (std::size_t i = 0; i < 100000; ++i) many_nodes += "<p:e/>";
    EXPECT_EQ(parse_error(xmp_packet(many_nodes)), "the XML document has more than 100000 nodes");
}

}  // namespace
}  // namespace zezav_ivoridovid
