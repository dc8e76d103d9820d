/*
 * Declares the four rules about the XMP packet and the two functions that report them. Each rule
 * carries an identifier, the Metadata category, a profile set, a message, a clause reference and
 * an explanation. table gathers the rules into area, which is tied to this file through __FILE__.
 */
#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

// The Metadata stream's packet: whether it parsed, its header's forbidden attributes and its
// encoding. Each failure names the catalog's Metadata stream.
namespace zezav_ivoridovid {

namespace xmp_packet_rules {
using enum FailureCategory;
using namespace profile_sets;
// Shared by packet_bytes and packet_encoding; parse and encoding cite their own clauses.
inline constexpr std::string_view packet_clause =
    "ISO 19005-1 6.7.5; ISO 19005-2 6.6.2.1; ISO 19005-3 6.6.2.1; ISO 19005-4 6.7.2";
// The "{}" in the message is filled with the parse error text by validate_xmp_parse_rule.
inline constexpr Rule parse{
    "PDFA1B-XMP-001", Metadata, pdfa1_to_4, "XMP metadata cannot be parsed: {}", {},
    "ISO 19005-1 6.7.9; ISO 19005-2 6.6.2.1; ISO 19005-3 6.6.2.1; ISO 19005-4 6.7.2",
    "The document's metadata stream must hold well-formed XMP: an XML packet in the RDF form the XMP format defines. "
    "Metadata that cannot be read leaves the file without its PDF/A identification and description. Have the producer "
    "write the metadata again; hand-edited XMP often breaks on an unclosed element or a wrong namespace."};
inline constexpr Rule packet_bytes{
    "PDFA1B-XMP-PACKET-BYTES-001", Metadata, pdfa1_to_4,
    "the XMP packet header contains the forbidden bytes attribute", {},
    packet_clause,
    "The <?xpacket begin=... ?> header of the XMP packet must not carry the deprecated bytes attribute, whose byte "
    "count goes wrong as soon as the metadata is edited. Remove the attribute from the packet header."};
inline constexpr Rule packet_encoding{
    "PDFA1B-XMP-PACKET-ENCODING-001", Metadata, pdfa1_to_4,
    "the XMP packet header contains the forbidden encoding attribute",
    {}, packet_clause,
    "The <?xpacket begin=... ?> header of the XMP packet must not carry the deprecated encoding attribute; the "
    "encoding is told by the byte order mark in its begin attribute alone. Remove the attribute from the "
    "packet header."};
// Applies only to the pdfa2_3 profiles, unlike the other three rules, which use pdfa1_to_4.
inline constexpr Rule encoding{
    "PDFA1B-XMP-ENCODING-001", Metadata, pdfa2_3, "the XMP package must be encoded as UTF-8", {},
    "ISO 19005-2 6.6.2.1; ISO 19005-3 6.6.2.1",
    "PDF/A-2 and PDF/A-3 require the XMP metadata to be encoded as UTF-8, which every XMP reader understands, and not "
    "as UTF-16 or UTF-32. Have the producer write the metadata as UTF-8."};
// Only rules listed here are part of area, so a rule added above must be added here as well.
inline constexpr const Rule* table[] = {&parse, &packet_bytes, &packet_encoding, &encoding};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace xmp_packet_rules

void validate_xmp_parse_rule(const RuleInputs& inputs, Failures& failures);
void validate_xmp_packet_rules(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
