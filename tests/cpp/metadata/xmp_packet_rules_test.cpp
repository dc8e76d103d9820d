/*
 * Tests the packet rules validate_xmp_parse_rule and validate_xmp_packet_rules, run in that order
 * through RuleRun over a DocumentFacts whose metadata stream is object 12 0. Each case lists the
 * failures expected in order, all carrying that object id and the Metadata category.
 */
#include "zezav_ivoridovid/metadata/xmp_packet_rules.hpp"

#include <gtest/gtest.h>

#include "tests/cpp/support/rule_run.hpp"

#include <string>

namespace zezav_ivoridovid {
namespace {

constexpr PdfObjectId metadata_id{12, 0};

ValidationFailure metadata_failure(std::string rule_id, std::string message) {
    return {std::move(rule_id), std::move(message), metadata_id, FailureCategory::Metadata};
}

const ValidationFailure bytes_failure =
    metadata_failure("PDFA1B-XMP-PACKET-BYTES-001", "the XMP packet header contains the forbidden bytes attribute");
const ValidationFailure encoding_failure = metadata_failure(
    "PDFA1B-XMP-PACKET-ENCODING-001", "the XMP packet header contains the forbidden encoding attribute");
const ValidationFailure utf8_failure =
    metadata_failure("PDFA1B-XMP-ENCODING-001", "the XMP package must be encoded as UTF-8");

// xmp is the parsed record or nullopt, and error the parse message; with neither set, no rule
// reports anything.
DocumentFacts document_with(std::optional<XmpMetadata> xmp, std::optional<std::string> error = std::nullopt) {
    DocumentFacts document;
    document.metadata_id = metadata_id;
    document.xmp = std::move(xmp);
    document.xmp_error = std::move(error);
    return document;
}

// Sets only the two header flags and the UTF-8 flag, leaving the rest of the record default.
XmpMetadata packet(bool has_bytes, bool has_encoding, bool utf8) {
    XmpMetadata xmp;
    xmp.packet_header_has_bytes = has_bytes;
    xmp.packet_header_has_encoding = has_encoding;
    xmp.packet_is_utf8 = utf8;
    return xmp;
}

// An unreadable packet gives only the parse failure, its message appended to a fixed prefix. Bytes
// is reported before encoding. Non-UTF-8 is reported under PDF/A-2 and PDF/A-3 but not PDF/A-1,
// each rule id keeping its PDFA1B prefix.
TEST(XmpPacketRules, ReportEachPacketRuleInOrder) {
    const struct {
        const char* name;
        DocumentFacts document;
        ValidationProfile profile;
        std::vector<ValidationFailure> expected;
    } cases[] = {
        {"no metadata stream", document_with(std::nullopt), ValidationProfile::PdfA2b, {}},
        {"clean packet", document_with(packet(false, false, true)), ValidationProfile::PdfA2b, {}},
        {"unreadable", document_with(std::nullopt, "unterminated XML tag"), ValidationProfile::PdfA1b,
         {metadata_failure("PDFA1B-XMP-001", "XMP metadata cannot be parsed: unterminated XML tag")}},
        {"header attributes", document_with(packet(true, true, true)), ValidationProfile::PdfA1a,
         {bytes_failure, encoding_failure}},
        {"not UTF-8 under PDF/A-1", document_with(packet(false, false, false)), ValidationProfile::PdfA1b, {}},
        {"not UTF-8 under PDF/A-2", document_with(packet(false, false, false)), ValidationProfile::PdfA2u,
         {utf8_failure}},
        {"not UTF-8 under PDF/A-3", document_with(packet(true, false, false)), ValidationProfile::PdfA3a,
         {bytes_failure, utf8_failure}},
    };
    for (const auto& c : cases) {
        const RuleRun run{.document = c.document, .profile = c.profile};
        EXPECT_EQ(run.run({validate_xmp_parse_rule, validate_xmp_packet_rules}), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace zezav_ivoridovid
