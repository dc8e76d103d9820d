#include "zezav_ivoridovid/metadata/xmp_packet_rules.hpp"

#include <string>

namespace zezav_ivoridovid {
namespace {

bool is_pdfa_2_or_3(ValidationProfile profile) {
    return ordinal(profile) >= ordinal(ValidationProfile::PdfA2b) && ordinal(profile) <= ordinal(ValidationProfile::PdfA3u);
}

}  // namespace

void validate_xmp_packet(const PdfDocument& document, ValidationProfile profile,
                         std::vector<ValidationFailure>& failures) {
    auto report = [&](std::string rule_id, std::string message) {
        failures.push_back({std::move(rule_id), std::move(message), document.metadata_id, FailureCategory::Metadata});
    };
    if (document.xmp_error) report("PDFA1B-XMP-001", "XMP metadata cannot be parsed: " + *document.xmp_error);
    if (!document.xmp) return;
    const XmpMetadata& xmp = *document.xmp;
    if (xmp.packet_header_has_bytes) {
        report("PDFA1B-XMP-PACKET-BYTES-001", "the XMP packet header contains the forbidden bytes attribute");
    }
    if (xmp.packet_header_has_encoding) {
        report("PDFA1B-XMP-PACKET-ENCODING-001", "the XMP packet header contains the forbidden encoding attribute");
    }
    if (is_pdfa_2_or_3(profile) && !xmp.packet_is_utf8) {
        report("PDFA1B-XMP-ENCODING-001", "the XMP package must be encoded as UTF-8");
    }
}

}  // namespace zezav_ivoridovid
