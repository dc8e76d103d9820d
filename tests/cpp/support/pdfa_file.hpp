#pragma once

// Whole small files for the entry-path tests: one empty page, the binary comment, an /ID and an
// XMP packet built by the test as the catalog's Metadata stream.

#include <string>
#include <string_view>

#include "tests/cpp/metadata/xmp_test_packets.hpp"
#include "tests/cpp/support/entry_paths.hpp"
#include "tests/cpp/support/test_pdf.hpp"

namespace zezav_ivoridovid::testing {

// Object 1 is the catalog with `catalog_entries` added, 2 the page tree, 3 the page, 4 the
// Metadata stream holding `packet`.
inline std::string file_with_xmp(std::string_view packet, std::string_view catalog_entries = "") {
    TestPdf pdf;
    pdf.object(1, "<< /Type /Catalog /Pages 2 0 R /Metadata 4 0 R " + std::string(catalog_entries) + " >>")
        .object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>")
        .object(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>")
        .stream(4, "<< /Type /Metadata /Subtype /XML /Length " + std::to_string(packet.size()) + " >>", packet)
        .trailer("/Root 1 0 R /ID [<0123456789ABCDEF0123456789ABCDEF> <0123456789ABCDEF0123456789ABCDEF>]");
    return pdf.build();
}

// The tagging that level A and PDF/UA-1 ask of the catalog, for a document without content.
inline constexpr std::string_view tagged_catalog_entries =
    "/MarkInfo << /Marked true >> /StructTreeRoot << /Type /StructTreeRoot >> "
    "/ViewerPreferences << /DisplayDocTitle true >>";

// A file declaring PDF/A `part` and `conformance`, with `body` as further XMP properties.
inline std::string pdfa_file(std::string_view part, std::string_view conformance, std::string_view body = "",
                             std::string_view catalog_entries = "") {
    const std::string identification =
        "pdfaid:part='" + std::string(part) + "' pdfaid:conformance='" + std::string(conformance) + "'";
    return file_with_xmp(xmp_packet(body, identification), catalog_entries);
}

// A file declaring PDF/UA-1, with a title.
inline std::string pdfua1_file(std::string_view catalog_entries = "") {
    return file_with_xmp(xmp_packet("<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>T</rdf:li></rdf:Alt></dc:title>",
                                    "pdfuaid:part='1'"),
                         catalog_entries);
}

// For a file that breaks nothing but the rule under test: the rule is reported (or not) on both
// entry paths, and without it the file complies on both.
inline void expect_rule_decides_compliance(std::string_view label, std::string_view bytes, ValidationProfile profile,
                                           std::string_view rule_id, bool reported) {
    expect_rule_on_both_paths(label, bytes, profile, rule_id, reported);
    if (!reported) {
        EXPECT_TRUE(run_entry_paths(bytes, profile).answer_compliant) << label;
    }
}

}  // namespace zezav_ivoridovid::testing
