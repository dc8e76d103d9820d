/*
 * Reports the packet rules for the document's Metadata stream. A parse failure is reported with
 * its error text. When the packet parsed, the header-attribute and encoding facts recorded in
 * XmpMetadata are reported, each against metadata_id.
 */
#include "zezav_ivoridovid/metadata/xmp_packet_rules.hpp"

#include <string>

#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid {

namespace rules = xmp_packet_rules;

void validate_xmp_parse_rule(const RuleInputs& in, Failures& failures) {
    if (in.document.xmp_error)
        failures.report(rules::parse, filled(rules::parse.message, {*in.document.xmp_error}), in.document.metadata_id);
}

void validate_xmp_packet_rules(const RuleInputs& in, Failures& failures) {
    // With no parsed packet there are no header or encoding facts to check.
    if (!in.document.xmp) return;
    const XmpMetadata& xmp = *in.document.xmp;
    const auto id = in.document.metadata_id;
    if (xmp.packet_header_has_bytes) failures.report(rules::packet_bytes, id);
    if (xmp.packet_header_has_encoding) failures.report(rules::packet_encoding, id);
    if (!xmp.packet_is_utf8) failures.report(rules::encoding, id);
}

}  // namespace zezav_ivoridovid
