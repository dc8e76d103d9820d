/*
 * Runs the document-level validation rules one at a time. Each test builds a RuleRun, sets its
 * profile and the inspected facts, then calls it with one rule or a list of rules. Hand-made
 * HeaderSummary and DocumentFacts values feed the header, trailer /ID, catalog, metadata,
 * encryption and title rules. The tests then compare the rule ids, messages, object ids or
 * categories of the failures that come back. Most tests are tables run in a loop, with the profile
 * or case name streamed into each expectation so a failing row can be identified.
 */
#include "zezav_ivoridovid/validation/document_level_rules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cpp/support/rule_run.hpp"

namespace zezav_ivoridovid {
namespace {

using P = ValidationProfile;
using Ids = std::vector<std::string>;

// Builds a header that every header rule here accepts. The three validity flags are set and every
// other field keeps its default, so each case turns off only the flags it is about.
HeaderSummary good_header() {
    HeaderSummary header;
    header.header_valid = header.header_valid_pdfa2 = header.binary_comment_valid = true;
    return header;
}

// The same header can pass one part and fail another. pdf18 clears only the PDF/A-2/3 form, so
// PdfA1b accepts it while PdfA2b reports PDFA1B-HEADER-001. offset clears both forms and fails
// even PdfA1a.
TEST(HeaderRules, PdfaHeaderFormDependsOnThePart) {
    HeaderSummary pdf18 = good_header();  // %PDF-1.8: valid PDF/A-1 form, not PDF/A-2/3
    pdf18.header_valid_pdfa2 = false;
    HeaderSummary offset = good_header();  // bytes before %PDF-
    offset.header_valid = offset.header_valid_pdfa2 = false;
    // tail breaks two separate checks at once. The expected list shows that one call of
    // validate_header reports both, binary comment first.
    HeaderSummary tail = good_header();
    tail.binary_comment_valid = false;
    tail.data_after_eof = true;
    const struct {
        HeaderSummary header;
        P profile;
        Ids expected;
    } cases[] = {
        {good_header(), P::PdfA1b, {}},
        {good_header(), P::PdfA3u, {}},
        {pdf18, P::PdfA1b, {}},
        {pdf18, P::PdfA2b, {"PDFA1B-HEADER-001"}},
        {offset, P::PdfA1a, {"PDFA1B-HEADER-001"}},
        {tail, P::PdfA2b, {"PDFA1B-HEADER-BINARY-COMMENT-001", "PDFA1B-POST-EOF-DATA-001"}},
    };
    // Each row uses a fresh RuleRun, so no header from an earlier row carries over. The reported
    // ids keep the PDFA1B prefix whatever profile the row uses.
    for (const auto& c : cases) {
        RuleRun run{.profile = c.profile};
        run.inspections.syntax.header = c.header;
        EXPECT_EQ(rule_ids(run(validate_header)), c.expected) << debug_text(c.profile);
    }

    // The PDF/UA header rule is checked on its own. Its failures for pdf18 are kept in pdfua
    // before the header is swapped for a good one, so one RuleRun serves both the failing and the
    // passing call.
    RuleRun run{.profile = P::PdfUa1};
    run.inspections.syntax.header = pdf18;
    auto pdfua = run(validate_pdfua_header);
    run.inspections.syntax.header = good_header();
    EXPECT_TRUE(run(validate_pdfua_header).empty());
    ASSERT_EQ(rule_ids(pdfua), Ids{"PDFUA1-HEADER-001"});
    EXPECT_EQ(pdfua[0].message, "the file header must match %PDF-1.n with n between 0 and 7");
}

// pdf20 keeps header_valid true, so PDF/A-1 reports nothing for it. For PDF/A-2 and 3,
// header_pdf_2 makes the message name the version found. pdf18 is the same header with that flag
// cleared, so the generic form message appears instead.
TEST(HeaderRules, AVersionThePartRefusesIsNamed) {
    HeaderSummary pdf20 = good_header();
    pdf20.header_valid_pdfa2 = false;
    pdf20.header_pdf_2 = true;
    HeaderSummary pdf18 = pdf20;
    pdf18.header_pdf_2 = false;
    const struct {
        HeaderSummary header;
        P profile;
        Ids expected;
    } cases[] = {
        {pdf20, P::PdfA1b, {}},
        {pdf20, P::PdfA2b, {"PDF/A-2 requires a PDF 1.x header; found %PDF-2.0"}},
        {pdf20, P::PdfA3a, {"PDF/A-3 requires a PDF 1.x header; found %PDF-2.0"}},
        {pdf18, P::PdfA2u, {"the file must start with a PDF header in the form %PDF-n.m"}},
    };
    for (const auto& c : cases) {
        RuleRun run{.profile = c.profile};
        run.inspections.syntax.header = c.header;
        Ids messages;
        // Messages are compared rather than ids because the rows differ in wording. The part
        // number in the text follows the profile: 2 for PdfA2b and 3 for PdfA3a.
        for (const ValidationFailure& failure : run(validate_header)) messages.push_back(failure.message);
        EXPECT_EQ(messages, c.expected) << debug_text(c.profile);
    }
}

// PDF/A-1 accepts the /ID of the trailer the reader resolved (document.trailer_id). PDF/A-2 looks
// only at last_trailer_id from the header scan, so the same input fails there. An empty last id
// fails as well.
TEST(TrailerIdRules, ByPartAndLinearization) {
    const std::string id = "0123456789abcdef";
    struct Case {
        const char* name;
        P profile;
        bool linearized;
        std::optional<std::string> first_page_id, last_id;
        bool reader_trailer_id;
        Ids expected;
    };
    // For linearized files, the first-page and last trailer ids are compared only under PDF/A-1.
    // The id versus id plus "x" mismatch is reported for PdfA1b and ignored for PdfA3b. A missing
    // first-page id trips both the presence rule and the linearized comparison.
    const Case cases[] = {
        {"PDF/A-1: the reader's trailer has the /ID", P::PdfA1b, false, std::nullopt, std::nullopt, true, {}},
        {"PDF/A-2: only the reader's trailer", P::PdfA2b, false, std::nullopt, std::nullopt, true,
         {"PDFA1B-TRAILER-ID-001"}},
        {"PDF/A-2: empty /ID strings", P::PdfA2u, false, std::nullopt, "", false, {"PDFA1B-TRAILER-ID-001"}},
        {"PDF/A-1 linearized, equal ids", P::PdfA1b, true, id, id, false, {}},
        {"PDF/A-1 linearized, ids differ", P::PdfA1b, true, id, id + "x", false,
         {"PDFA1B-LINEARIZED-TRAILER-ID-001"}},
        {"PDF/A-3 linearized, ids differ", P::PdfA3b, true, id, id + "x", false, {}},
        {"PDF/A-1 linearized, no first-page id", P::PdfA1a, true, std::nullopt, id, false,
         {"PDFA1B-TRAILER-ID-001", "PDFA1B-LINEARIZED-TRAILER-ID-001"}},
    };
    for (const auto& c : cases) {
        HeaderSummary header = good_header();
        header.linearized = c.linearized;
        header.first_page_trailer_id = c.first_page_id;
        // Deriving the flag from the optional means the two fields always agree within a case.
        header.first_page_trailer_has_id = c.first_page_id.has_value();
        header.last_trailer_id = c.last_id;
        RuleRun run{.profile = c.profile};
        run.inspections.syntax.header = header;
        // The reader's /ID is set only for rows that ask for it, as a two-entry array holding the
        // same string twice.
        if (c.reader_trailer_id) run.document.trailer_id = std::vector<std::string>{id, id};
        // Both rules run in one call, so the expected list also pins their order: the presence
        // rule before the linearized comparison.
        EXPECT_EQ(rule_ids(run.run({validate_trailer_id, validate_linearized_trailer_id})), c.expected) << c.name;
    }
}

// With only a catalog id set, the catalog rule fails and carries that id. The structure rule fails
// with no object id, and the filter rule reports nothing while there is no metadata.
TEST(CatalogAndMetadataRules, ObjectIdsAndCategories) {
    RuleRun run;
    DocumentFacts& document = run.document;
    document.catalog_id = PdfObjectId{1, 0};
    // No /Metadata at all.
    auto failures = run.run({validate_catalog, validate_metadata_structure, validate_metadata_filter});
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0], (ValidationFailure{"PDFA1B-CATALOG-001",
                                              "document trailer does not resolve to a Catalog dictionary",
                                              PdfObjectId{1, 0}, FailureCategory::Conformance}));
    EXPECT_EQ(failures[1].rule_id, "PDFA1B-METADATA-STRUCTURE-001");
    EXPECT_EQ(failures[1].category, FailureCategory::Metadata);
    EXPECT_EQ(failures[1].object_id, std::nullopt);

    // Once every structure fact holds, structure passes and only the Filter key is reported,
    // pointing at metadata object 7 0.
    document.metadata_id = PdfObjectId{7, 0};
    document.metadata_present = document.metadata_is_stream = document.metadata_type_ok = true;
    document.metadata_subtype_ok = document.metadata_has_filter = true;
    EXPECT_EQ(run.run({validate_metadata_structure, validate_metadata_filter}), (std::vector<ValidationFailure>{
                            {"PDFA1B-METADATA-FILTER-001", "the catalog metadata stream dictionary contains a Filter key",
                             PdfObjectId{7, 0}, FailureCategory::Metadata}}));
}

// p is the encryption permission value. An absent p fails, and 4 lacks the 512 bit and fails. 516
// (512 + 4) passes, and -1 passes because every bit of a negative two's-complement value is set.
// An unencrypted file passes with no p at all.
TEST(PdfuaDocumentRules, EncryptionNeedsTheAccessibilityBit) {
    const struct {
        bool encrypted;
        std::optional<std::int64_t> p;
        bool fails;
    } cases[] = {{false, std::nullopt, false}, {true, std::nullopt, true}, {true, 4, true}, {true, 516, false},
                 {true, -1, false}};
    for (const auto& c : cases) {
        RuleRun run{.profile = P::PdfUa1};
        run.document.encrypted = c.encrypted;
        run.document.encryption_p = c.p;
        run.document.encryption_id = PdfObjectId{9, 0};
        const auto failures = run(validate_pdfua_encryption);
        // The p value is streamed, with -1 for an absent one, to tell failing rows apart. Only
        // failing rows check that the failure points at the encryption object 9 0.
        EXPECT_EQ(failures.size(), c.fails ? 1u : 0u) << c.p.value_or(-1);
        if (c.fails) {
            EXPECT_EQ(failures[0].object_id, (PdfObjectId{9, 0}));
        }
    }
}

// Each row copies the all-true run and clears one of the four facts through a pointer to a
// DocumentFacts member. The rule must therefore fail on any single missing fact and still point at
// metadata object 7 0.
TEST(PdfuaDocumentRules, MetadataStructureNeedsEachOfItsFourFacts) {
    const struct {
        const char* name;
        bool DocumentFacts::*fact;
    } cases[] = {{"present", &DocumentFacts::metadata_present},
                 {"stream", &DocumentFacts::metadata_is_stream},
                 {"Type", &DocumentFacts::metadata_type_ok},
                 {"Subtype", &DocumentFacts::metadata_subtype_ok}};
    RuleRun whole{.profile = P::PdfUa1};
    whole.document.metadata_id = PdfObjectId{7, 0};
    whole.document.metadata_present = whole.document.metadata_is_stream = true;
    whole.document.metadata_type_ok = whole.document.metadata_subtype_ok = true;
    // The all-true baseline must pass; otherwise the per-fact failures below would show nothing.
    EXPECT_TRUE(whole(validate_pdfua_metadata_structure).empty());
    for (const auto& c : cases) {
        RuleRun run = whole;
        run.document.*c.fact = false;
        const auto failures = run(validate_pdfua_metadata_structure);
        EXPECT_EQ(rule_ids(failures), Ids{"PDFUA1-METADATA-STRUCTURE-001"}) << c.name;
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].object_id, (PdfObjectId{7, 0}));
    }
}

// The title rule fails both with no XMP and with an XMP value lacking a title. Only has_title set
// on a present XMP clears it.
TEST(PdfuaDocumentRules, TitleNeedsXmpWithDcTitle) {
    RuleRun run{.profile = P::PdfUa1};
    EXPECT_EQ(rule_ids(run(validate_pdfua_metadata_title)), Ids{"PDFUA1-METADATA-TITLE-001"});
    run.document.xmp = XmpMetadata{};
    EXPECT_EQ(rule_ids(run(validate_pdfua_metadata_title)), Ids{"PDFUA1-METADATA-TITLE-001"});
    run.document.xmp->has_title = true;
    EXPECT_TRUE(run(validate_pdfua_metadata_title).empty());
}

}  // namespace
}  // namespace zezav_ivoridovid
