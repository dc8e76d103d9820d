#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

// The Metadata stream's packet: whether it parsed, its header's forbidden attributes and its
// encoding. Each failure names the catalog's Metadata stream.
namespace zezav_ivoridovid {

namespace xmp_packet_rules {
using enum FailureCategory;
using namespace profile_sets;
inline constexpr Rule parse{"PDFA1B-XMP-001", Metadata, pdfa1_to_4, "XMP metadata cannot be parsed: {}"};
inline constexpr Rule packet_bytes{"PDFA1B-XMP-PACKET-BYTES-001", Metadata, pdfa1_to_4,
                                   "the XMP packet header contains the forbidden bytes attribute"};
inline constexpr Rule packet_encoding{"PDFA1B-XMP-PACKET-ENCODING-001", Metadata, pdfa1_to_4,
                                      "the XMP packet header contains the forbidden encoding attribute"};
inline constexpr Rule encoding{"PDFA1B-XMP-ENCODING-001", Metadata, pdfa2_3, "the XMP package must be encoded as UTF-8"};

inline constexpr const Rule* table[] = {&parse, &packet_bytes, &packet_encoding, &encoding};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace xmp_packet_rules

void validate_xmp_parse_rule(const RuleInputs& inputs, Failures& failures);
void validate_xmp_packet_rules(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
