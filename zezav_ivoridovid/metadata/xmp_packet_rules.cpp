#include "zezav_ivoridovid/metadata/xmp_packet_rules.hpp"

#include <string>

namespace zezav_ivoridovid {
namespace {

void report(const PdfDocument& document, std::vector<ValidationFailure>& failures, const char* rule_id,
            std::string message) {
    failures.push_back({rule_id, std::move(message), document.metadata_id, FailureCategory::Metadata});
}

}  // namespace

void validate_xmp_parse_rule(const PdfDocument& document, std::vector<ValidationFailure>& failures) {
    if (document.xmp_error)
        report(document, failures, "PDFA1B-XMP-001", "XMP metadata cannot be parsed: " + *document.xmp_error);
}

void validate_xmp_packet_rules(ValidationProfile profile, const PdfDocument& document,
                               std::vector<ValidationFailure>& failures) {
    if (!document.xmp) return;
    const XmpMetadata& xmp = *document.xmp;
    if (xmp.packet_header_has_bytes)
        report(document, failures, "PDFA1B-XMP-PACKET-BYTES-001",
               "the XMP packet header contains the forbidden bytes attribute");
    if (xmp.packet_header_has_encoding)
        report(document, failures, "PDFA1B-XMP-PACKET-ENCODING-001",
               "the XMP packet header contains the forbidden encoding attribute");
    if (is_pdfa2_or_3(profile) && !xmp.packet_is_utf8)
        report(document, failures, "PDFA1B-XMP-ENCODING-001", "the XMP package must be encoded as UTF-8");
}

}  // namespace zezav_ivoridovid
