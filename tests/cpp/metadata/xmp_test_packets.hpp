/*
 * Builds inputs for the XMP metadata tests. xmp_packet wraps a body in a full packet whose rdf:RDF
 * binds every prefix the tests use, including p and q for the two test namespaces below.
 * parse_packet parses such text and locates its rdf:RDF element.
 */
#pragma once

#include <string>
#include <string_view>

#include "zezav_ivoridovid/metadata/xml_parser.hpp"
#include "zezav_ivoridovid/metadata/xmp_root.hpp"

namespace zezav_ivoridovid::testing {

// Same URI as the p prefix that xmp_packet binds; the constant below matches q.
inline constexpr std::string_view test_namespace = "urn:test:p";
inline constexpr std::string_view other_test_namespace = "urn:test:q";

// A complete packet: one top-level rdf:Description with the given attributes and body, every
// namespace the tests use declared on rdf:RDF.
inline std::string xmp_packet(std::string_view body, std::string_view description_attributes = "",
                              std::string_view header = "begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"") {
    std::string packet = "<?xpacket " + std::string(header) + "?>\n";
    packet +=
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\""
        " xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\""
        " xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\""
        " xmlns:pdfuaid=\"http://www.aiim.org/pdfua/ns/id/\" xmlns:p=\"urn:test:p\" xmlns:q=\"urn:test:q\">\n"
        "<rdf:Description rdf:about=\"\" ";
    // Inserted verbatim inside the rdf:Description start tag, so it must be complete attribute
    // text with its own quotes.
    packet += description_attributes;
    packet += ">";
    packet += body;
    packet += "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>";
    return packet;
}

// A parsed packet with its rdf:RDF element, for tests of the tree views.
struct ParsedPacket {
    std::string text;
    XmlDocument document;
    const XmlNode* rdf = nullptr;
};

inline ParsedPacket parse_packet(std::string text) {
    ParsedPacket parsed{std::move(text), {}, nullptr};
    Result<XmlDocument, std::string> document = parse_xml_document(parsed.text);
    // If parsing fails, the document stays default and rdf stays null, which a test can check.
    if (document) {
        parsed.document = std::move(document).value();
        parsed.rdf = find_xmp_root(parsed.document).rdf;
    }
    return parsed;
}

}  // namespace zezav_ivoridovid::testing
