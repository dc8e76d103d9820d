/*
 * Tests passes_compliance_preflight by applying single changes to a known-good document.
 * passing_facts builds header, document and XMP facts that pass for a given profile. Each Case
 * changes one fact through its lambda, and the loop compares the verdict with the expected one.
 * Because every case starts from the baseline, a failing verdict comes from that change alone, and
 * a passing case shows a fact the profile does not judge.
 */
#include "zezav_ivoridovid/validation/compliance_preflight.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zezav_ivoridovid {
namespace {

using P = ValidationProfile;

// Bundles both inputs of the preflight so one lambda can change either.
struct Facts {
    DocumentFacts document;
    SyntaxSummary syntax;
};

// Facts of a document that every preflight test passes for `profile`.
Facts passing_facts(P profile) {
    Facts facts;
    HeaderSummary& header = facts.syntax.header;
    // Both header forms and the binary comment are valid, so one baseline serves PDF/A-1, later
    // parts and PDF/UA-1.
    header.header_valid = header.header_valid_pdfa2 = header.binary_comment_valid = true;
    // A non-empty last trailer ID; the linearized cases copy it or alter its last character.
    header.last_trailer_id = "0123456789abcdef";

    DocumentFacts& document = facts.document;
    document.catalog_resolved = true;
    document.metadata_present = document.metadata_is_stream = true;
    document.metadata_type_ok = document.metadata_subtype_ok = true;

    XmpMetadata xmp;
    xmp.packet_is_utf8 = true;
    xmp.has_title = true;
    // PDF/UA-1 declares only pdfuaid part 1; other profiles declare only the pdfaid part and
    // conformance derived from the profile, so the two schemas never appear together.
    if (profile == P::PdfUa1) {
        xmp.has_pdfuaid_properties = true;
        xmp.pdfuaid_parts = {"1"};
    } else {
        xmp.has_pdfaid_properties = true;
        xmp.pdfaid_parts = {std::to_string(part_number(profile))};
        // The letter is dereferenced directly, so passing_facts needs a profile for which
        // conformance_letter returns a value.
        xmp.pdfaid_conformances = {std::string(1, *conformance_letter(profile))};
    }
    // This engages xmp, which the lambdas rely on when writing through f.document.xmp->.
    document.xmp = xmp;
    return facts;
}

// change mutates a baseline built for profile; passes is the verdict expected after it.
struct Case {
    const char* name;
    P profile;
    std::function<void(Facts&)> change;
    bool passes;
};

TEST(CompliancePreflight, EachTestDecidesOnItsOwn) {
    // Several pairs contrast PDF/A-1 with later parts: PDF/A-1 passes without the later header
    // form, with a UTF-16 packet, with a corr prefix issue and with only the loaded trailer's ID,
    // while part 2 fails on each. Conformance A satisfies PDF/A-1b, but B does not satisfy 1a.
    const Case cases[] = {
        {"baseline PDF/A-1b", P::PdfA1b, [](Facts&) {}, true},
        {"baseline PDF/A-3u", P::PdfA3u, [](Facts&) {}, true},
        {"baseline PDF/UA-1", P::PdfUa1, [](Facts&) {}, true},
        // Header and file structure.
        {"PDF/A-1 header form", P::PdfA1b, [](Facts& f) { f.syntax.header.header_valid = false; }, false},
        {"later header form is not needed by PDF/A-1", P::PdfA1b,
         [](Facts& f) { f.syntax.header.header_valid_pdfa2 = false; }, true},
        {"later header form", P::PdfA2b, [](Facts& f) { f.syntax.header.header_valid_pdfa2 = false; }, false},
        {"binary comment", P::PdfA2b, [](Facts& f) { f.syntax.header.binary_comment_valid = false; }, false},
        {"data after EOF", P::PdfA1b, [](Facts& f) { f.syntax.header.data_after_eof = true; }, false},
        // Trailer identifiers.
        {"PDF/A-1 falls back to the loaded trailer's ID", P::PdfA1b,
         [](Facts& f) {
             // The loaded trailer's two-entry ID stands in for the missing last ID under PDF/A-1;
             // the same change fails under PDF/A-2b below.
             f.syntax.header.last_trailer_id.reset();
             f.document.trailer_id = std::vector<std::string>{"a", "a"};
         },
         true},
        {"PDF/A-1 without any ID", P::PdfA1b, [](Facts& f) { f.syntax.header.last_trailer_id.reset(); }, false},
        {"later parts need the last trailer's ID", P::PdfA2b,
         [](Facts& f) {
             f.syntax.header.last_trailer_id.reset();
             f.document.trailer_id = std::vector<std::string>{"a", "a"};
         },
         false},
        {"empty ID under later parts", P::PdfA2u, [](Facts& f) { f.syntax.header.last_trailer_id = ""; }, false},
        {"linearized PDF/A-1 with equal IDs", P::PdfA1b,
         [](Facts& f) {
             // first_page_trailer_has_id is set too; the PDF/A-1a case without it fails.
             f.syntax.header.linearized = f.syntax.header.first_page_trailer_has_id = true;
             f.syntax.header.first_page_trailer_id = f.syntax.header.last_trailer_id;
         },
         true},
        {"linearized PDF/A-1 with differing IDs", P::PdfA1b,
         [](Facts& f) {
             f.syntax.header.linearized = f.syntax.header.first_page_trailer_has_id = true;
             // Differs from the baseline ID only in the case of its last character and fails, so
             // the IDs are compared exactly.
             f.syntax.header.first_page_trailer_id = "0123456789abcdeF";
         },
         false},
        {"linearized PDF/A-1 without first-page ID", P::PdfA1a,
         [](Facts& f) { f.syntax.header.linearized = true; }, false},
        {"linearized later part with differing IDs", P::PdfA3b,
         [](Facts& f) {
             // first_page_trailer_has_id stays false; the only difference from the failing case
             // below is that first_page_trailer_id holds a value, and a differing one passes.
             f.syntax.header.linearized = true;
             f.syntax.header.first_page_trailer_id = "x";
         },
         true},
        {"linearized later part without first-page ID", P::PdfA3b,
         [](Facts& f) { f.syntax.header.linearized = true; }, false},
        // Document facts.
        {"encrypted", P::PdfA1b, [](Facts& f) { f.document.encrypted = true; }, false},
        {"catalog", P::PdfA1b, [](Facts& f) { f.document.catalog_resolved = false; }, false},
        {"metadata subtype", P::PdfA1b, [](Facts& f) { f.document.metadata_subtype_ok = false; }, false},
        {"metadata filter", P::PdfA1b, [](Facts& f) { f.document.metadata_has_filter = true; }, false},
        {"no XMP", P::PdfA1b, [](Facts& f) { f.document.xmp.reset(); }, false},
        // XMP facts.
        {"packet bytes attribute", P::PdfA1b, [](Facts& f) { f.document.xmp->packet_header_has_bytes = true; }, false},
        {"packet encoding attribute", P::PdfA1b, [](Facts& f) { f.document.xmp->packet_header_has_encoding = true; },
         false},
        {"UTF-16 packet under PDF/A-1", P::PdfA1b, [](Facts& f) { f.document.xmp->packet_is_utf8 = false; }, true},
        {"UTF-16 packet under later parts", P::PdfA2b, [](Facts& f) { f.document.xmp->packet_is_utf8 = false; }, false},
        {"no identification schema", P::PdfA1b, [](Facts& f) { f.document.xmp->has_pdfaid_properties = false; }, false},
        {"extension schema issue", P::PdfA1b, [](Facts& f) { f.document.xmp->extension_schema_issues = {ExtensionSchemaIssue::SchemaName}; }, false},
        {"undefined predefined property", P::PdfA1b,
         [](Facts& f) { f.document.xmp->undefined_predefined_properties = {"x"}; }, false},
        {"predefined value shape", P::PdfA1b,
         [](Facts& f) { f.document.xmp->predefined_value_type_mismatches = {"x"}; }, false},
        {"undefined extension property", P::PdfA1b,
         [](Facts& f) { f.document.xmp->undefined_extension_properties = {"x"}; }, false},
        {"extension value shape", P::PdfA1b,
         [](Facts& f) { f.document.xmp->extension_value_type_mismatches = {"x"}; }, false},
        {"part prefix", P::PdfA1b, [](Facts& f) { f.document.xmp->identification_prefix_issues = {4}; }, false},
        {"corr prefix is not judged under PDF/A-1", P::PdfA1b,
         [](Facts& f) { f.document.xmp->identification_prefix_issues = {7}; }, true},
        {"corr prefix under later parts", P::PdfA2b,
         [](Facts& f) { f.document.xmp->identification_prefix_issues = {7}; }, false},
        {"wrong part", P::PdfA2b, [](Facts& f) { f.document.xmp->pdfaid_parts = {"3"}; }, false},
        {"part in another script", P::PdfA2b, [](Facts& f) { f.document.xmp->pdfaid_parts = {"\xE0\xA5\xA8"}; }, true},
        {"two parts", P::PdfA2b, [](Facts& f) { f.document.xmp->pdfaid_parts = {"2", "2"}; }, false},
        {"PDF/A-1b accepts conformance A", P::PdfA1b, [](Facts& f) { f.document.xmp->pdfaid_conformances = {"A"}; },
         true},
        {"PDF/A-1a refuses conformance B", P::PdfA1a, [](Facts& f) { f.document.xmp->pdfaid_conformances = {"B"}; },
         false},
        {"lower-case conformance", P::PdfA2u, [](Facts& f) { f.document.xmp->pdfaid_conformances = {"u"}; }, false},
        {"no conformance", P::PdfA2u, [](Facts& f) { f.document.xmp->pdfaid_conformances.clear(); }, false},
        // PDF/UA-1.
        {"UA part 2", P::PdfUa1, [](Facts& f) { f.document.xmp->pdfuaid_parts = {"2"}; }, false},
        {"UA part +01", P::PdfUa1, [](Facts& f) { f.document.xmp->pdfuaid_parts = {"+01"}; }, true},
        {"UA without schema", P::PdfUa1, [](Facts& f) { f.document.xmp->has_pdfuaid_properties = false; }, false},
        {"UA amd prefix", P::PdfUa1, [](Facts& f) { f.document.xmp->pdfua_identification_prefix_issues = {4}; }, false},
        {"UA encrypted without /P", P::PdfUa1, [](Facts& f) { f.document.encrypted = true; }, false},
        {"UA encrypted, /P bit 10 clear", P::PdfUa1,
         [](Facts& f) {
             // With encryption_p at 4, bit 10 (value 512, counting from 1) is clear; encrypted
             // with no /P value also fails.
             f.document.encrypted = true;
             f.document.encryption_p = 4;
         },
         false},
        {"UA encrypted, /P bits 3 and 10", P::PdfUa1,
         [](Facts& f) {
             f.document.encrypted = true;
             // 516 is 512 plus 4, setting bits 3 and 10; this is the only encrypted case expected
             // to pass.
             f.document.encryption_p = 516;
         },
         true},
        {"UA header", P::PdfUa1, [](Facts& f) { f.syntax.header.header_valid_pdfa2 = false; }, false},
        {"UA ignores the binary comment and trailer ID", P::PdfUa1,
         [](Facts& f) {
             // A bad binary comment fails under PDF/A-2b and a missing ID fails under PDF/A-1b,
             // but PDF/UA-1 passes with both.
             f.syntax.header.binary_comment_valid = false;
             f.syntax.header.last_trailer_id.reset();
         },
         true},
        {"UA metadata type", P::PdfUa1, [](Facts& f) { f.document.metadata_type_ok = false; }, false},
        {"UA title", P::PdfUa1, [](Facts& f) { f.document.xmp->has_title = false; }, false},
    };
    for (const auto& c : cases) {
        // A fresh baseline per case keeps one change from leaking into the next.
        Facts facts = passing_facts(c.profile);
        c.change(facts);
        // The case name is streamed so a failure shows which change broke.
        EXPECT_EQ(passes_compliance_preflight(c.profile, facts.document, facts.syntax), c.passes) << c.name;
    }
}

}  // namespace
}  // namespace zezav_ivoridovid
