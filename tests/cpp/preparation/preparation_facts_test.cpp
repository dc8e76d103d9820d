/*
 * Exercises prepare_for_validation on variants of the one-page test file: the DocumentFacts it
 * gathers, the page list it returns, how encryption withholds content facts, how Info values
 * become text, and which inputs end the run with an error rather than a recorded fact. Each test
 * edits objects or the trailer of a fresh TestPdf before building its bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cpp/preparation/prepared_document.hpp"
#include "zezav_ivoridovid/model/object_string.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::one_page_pdf;
using testing::TestPdf;

// Builds the file's bytes and prepares them, with default limits unless a test passes its own.
Result<ValidationPreparation, PdfError> prepare(const TestPdf& pdf, const SafetyLimits& limits = {}) {
    return prepare_for_validation(pdf.build(), limits);
}

TEST(PrepareForValidation, FactsOfASmallValidFile) {
    TestPdf pdf = one_page_pdf();
    pdf.trailer = "/Root 1 0 R /ID [<01> (two)]";
    const auto prepared = prepare(pdf);
    ASSERT_TRUE(prepared) << prepared.error().display();
    const DocumentFacts& facts = prepared.value().document;
    EXPECT_EQ(facts.version, "1.4");
    EXPECT_EQ(facts.page_count, 1u);
    // Three objects: catalog 1, page tree node 2 and page 3, as the catalog and page ids checked
    // here show.
    EXPECT_EQ(facts.object_count, 3u);
    EXPECT_EQ(facts.catalog_id, (PdfObjectId{1, 0}));
    EXPECT_TRUE(facts.catalog_resolved);
    // Keys come out in byte order, not file order, since Root precedes ID in the trailer text;
    // Size is listed though the trailer text lacks it, so the built file supplies it.
    EXPECT_EQ(facts.trailer_keys, (std::vector<std::string>{"ID", "Root", "Size"}));
    // Each ID element is kept as its raw bytes, whether written in hex or as a literal.
    EXPECT_EQ(facts.trailer_id, (std::vector<std::string>{"\x01", "two"}));
    EXPECT_FALSE(facts.encrypted);
    EXPECT_FALSE(facts.facts_withheld);
    EXPECT_FALSE(facts.metadata_present);
    EXPECT_TRUE(facts.info.empty());
    ASSERT_TRUE(prepared.value().pages);
    ASSERT_EQ(prepared.value().pages->size(), 1u);
    EXPECT_EQ(prepared.value().pages->front().id(), (PdfObjectId{3, 0}));
}

TEST(PrepareForValidation, NamesBecomeText) {
    TestPdf pdf = one_page_pdf();
    pdf.object(1, "<< /Type /Catalog /Pages 2 0 R /OutputIntents [<< /S /GTS#FF >>] >>");
    pdf.trailer = "/Root 1 0 R /Odd#E9 true";
    const auto prepared = prepare(pdf);
    ASSERT_TRUE(prepared) << prepared.error().display();
    // A name byte that does not form valid text is replaced, giving the same three-byte sequence
    // in the trailer key and in the output intent subtype.
    EXPECT_EQ(prepared.value().document.trailer_keys, (std::vector<std::string>{"Odd\xEF\xBF\xBD", "Root", "Size"}));
    EXPECT_EQ(prepared.value().document.output_intents.intents.at(0).subtype, "GTS\xEF\xBF\xBD");
}

TEST(PrepareForValidation, TrailerIdNeedsExactlyTwoStrings) {
    // /ID counts only as an array of exactly two strings, reached directly or through references;
    // every other form leaves trailer_id empty without failing preparation.
    const std::pair<std::string, bool> cases[] = {
        {"/ID [<01> <02>]", true},
        {"/ID [<01> 4 0 R]", true},  // object 4 is a string
        {"/ID 5 0 R", true},         // object 5 is the array
        {"/ID [<01> <02> <03>]", false},
        {"/ID [<01> 7]", false},
        {"/ID [<01>]", false},
        {"/ID <01>", false},
        {"", false},
    };
    for (const auto& [entry, present] : cases) {
        TestPdf pdf = one_page_pdf();
        pdf.object(4, "(x)").object(5, "[<01> <02>]");
        pdf.trailer = "/Root 1 0 R " + entry;
        const auto prepared = prepare(pdf);
        ASSERT_TRUE(prepared) << entry;
        EXPECT_EQ(prepared.value().document.trailer_id.has_value(), present) << entry;
    }
}

TEST(PrepareForValidation, EncryptionWithholdsTheContentFacts) {
    struct Case {
        std::string entry;
        bool encrypted;
        std::optional<std::int64_t> p;
        std::optional<PdfObjectId> id;
    };
    // /Encrypt null counts as no encryption; an inline dictionary gives P but no object id, and a
    // reference to a non-dictionary still marks the file encrypted but yields no P.
    const Case cases[] = {
        {"/Encrypt null", false, std::nullopt, std::nullopt},
        {"/Encrypt 6 0 R", true, -44, PdfObjectId{6, 0}},
        {"/Encrypt << /Filter /Standard /P 12 >>", true, 12, std::nullopt},
        {"/Encrypt 7 0 R", true, std::nullopt, PdfObjectId{7, 0}},  // not a dictionary
    };
    for (const Case& c : cases) {
        TestPdf pdf = one_page_pdf();
        pdf.object(4, "<< /Title (T) >>")
            .object(6, "<< /Filter /Standard /V 1 /R 2 /P -44 >>")
            .object(7, "[ ]");
        pdf.trailer = "/Root 1 0 R /Info 4 0 R " + c.entry;
        const auto prepared = prepare(pdf);
        ASSERT_TRUE(prepared) << c.entry << ": " << prepared.error().display();
        const DocumentFacts& facts = prepared.value().document;
        EXPECT_EQ(facts.encrypted, c.encrypted) << c.entry;
        // When encrypted, the page count, catalog resolution, Info values and page list are
        // withheld, while the version and catalog id are still reported.
        EXPECT_EQ(facts.facts_withheld, c.encrypted) << c.entry;
        EXPECT_EQ(facts.encryption_p, c.p) << c.entry;
        EXPECT_EQ(facts.encryption_id, c.id) << c.entry;
        EXPECT_EQ(facts.page_count, c.encrypted ? 0u : 1u) << c.entry;
        EXPECT_EQ(facts.catalog_resolved, !c.encrypted) << c.entry;
        EXPECT_EQ(facts.info.size(), c.encrypted ? 0u : 1u) << c.entry;
        EXPECT_EQ(prepared.value().pages.has_value(), !c.encrypted) << c.entry;
        EXPECT_EQ(facts.version, "1.4");
        EXPECT_EQ(facts.catalog_id, (PdfObjectId{1, 0}));
    }
}

TEST(PrepareForValidation, InfoValuesAsText) {
    TestPdf pdf = one_page_pdf();
    pdf.object(4,
               "<< /Title (Caf\\351 \\200) /Author <FEFF00410042> /Subject 5 0 R /Keywords 9 0 R /Creator 1.5"
               " /Producer /Name /CreationDate true /Trapped null /Custom (ignored) >>")
        .object(5, "(indirect)");
    pdf.trailer = "/Root 1 0 R /Info 4 0 R";
    const auto prepared = prepare(pdf);
    ASSERT_TRUE(prepared) << prepared.error().display();
    // The number and the name are rendered as text, the name with its slash, and the boolean as
    // boolean_object_text; Custom is not in the result although it holds a string.
    const std::map<std::string, std::string> expected = {
        {"Title", "Caf\xC3\xA9 \xE2\x80\xA2"},
        {"Author", "AB"},
        {"Subject", "indirect"},
        {"Creator", "1.5"},
        {"Producer", "/Name"},
        {"CreationDate", std::string(boolean_object_text)},
    };  // null values and references to missing objects count as absent
    EXPECT_EQ(prepared.value().document.info, expected);
    EXPECT_EQ(prepared.value().document.info_id, (PdfObjectId{4, 0}));
}

}  // namespace
}  // namespace zezav_ivoridovid

namespace zezav_ivoridovid {
namespace {

TEST(PrepareForValidation, ErrorsThatEndTheRun) {
    const std::string valid = testing::one_page_pdf().build();
    TestPdf untyped_node = testing::one_page_pdf();
    untyped_node.object(3, "<< /Parent 2 0 R >>");
    struct Case {
        std::string name, bytes;
        SafetyLimits limits;
        std::string expected;
    };
    // At an object limit of 3 the three-object file still prepares; only a count above the limit
    // fails.
    const Case cases[] = {
        {"not a PDF", "hello", {}, "PDF parser rejected the input: no %PDF-x.y header in the first kilobyte"},
        {"input too large", valid, {.max_input_size = 10},
         "input is " + std::to_string(valid.size()) + " bytes, exceeding the 10-byte limit"},
        {"object table at the limit", valid, {.max_object_count = 3}, "prepared"},
        {"object table beyond the limit", valid, {.max_object_count = 2},
         "PDF contains 3 objects, exceeding the 2-object limit"},
        {"page tree node without a type", untyped_node.build(), {},
         "required object has an unexpected type: page tree node has a missing or unrecognized /Type"},
        {"page tree deeper than the limit", valid, {.max_reference_depth = 1},
         "reference chain exceeds the configured depth of 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testing::error_or(prepare_for_validation(c.bytes, c.limits), "prepared"), c.expected) << c.name;
}

TEST(PrepareForValidation, CatalogThatDoesNotResolveIsAFact) {
    // A root given inline, pointing at a missing object, or pointing at the page tree node does
    // not stop preparation; it only marks the catalog unresolved and leaves no pages.
    for (const std::string root : {"/Root << /Type /Catalog /Pages 2 0 R >>", "/Root 9 0 R", "/Root 2 0 R"}) {
        TestPdf pdf = testing::one_page_pdf();
        pdf.trailer = root;
        const auto prepared = prepare_for_validation(pdf.build(), {});
        ASSERT_TRUE(prepared) << root;
        EXPECT_FALSE(prepared.value().document.catalog_resolved) << root;
        EXPECT_EQ(prepared.value().document.page_count, 0u) << root;
        EXPECT_FALSE(prepared.value().pages) << root;
    }
}

TEST(PrepareForValidation, RepairedCopyIsLoaded) {
    TestPdf pdf = testing::one_page_pdf();
    // The hex string holds a non-hex digit, which the object parser refuses, yet preparation
    // succeeds and the title comes from the repaired copy.
    pdf.object(4, "<< /Title <4G41> >>");
    pdf.trailer = "/Root 1 0 R /Info 4 0 R";
    const auto prepared = prepare_for_validation(pdf.build(), {});
    ASSERT_TRUE(prepared) << prepared.error().display();
    EXPECT_EQ(prepared.value().document.info.at("Title"), "@A");
}

}  // namespace
}  // namespace zezav_ivoridovid
