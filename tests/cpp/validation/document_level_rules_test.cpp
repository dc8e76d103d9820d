#include "zezav_ivoridovid/validation/document_level_rules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zezav_ivoridovid/report/finish_report.hpp"

namespace zezav_ivoridovid {
namespace {

using P = ValidationProfile;
using Ids = std::vector<std::string>;

Ids ids_of(const std::vector<ValidationFailure>& failures) {
    Ids ids;
    for (const auto& f : failures) ids.push_back(f.rule_id);
    return ids;
}

HeaderSummary good_header() {
    HeaderSummary header;
    header.header_valid = header.header_valid_pdfa2 = header.binary_comment_valid = true;
    return header;
}

TEST(HeaderRules, PdfaHeaderFormDependsOnThePart) {
    HeaderSummary pdf18 = good_header();  // %PDF-1.8: valid PDF/A-1 form, not PDF/A-2/3
    pdf18.header_valid_pdfa2 = false;
    HeaderSummary offset = good_header();  // bytes before %PDF-
    offset.header_valid = offset.header_valid_pdfa2 = false;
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
    for (const auto& c : cases) {
        std::vector<ValidationFailure> failures;
        validate_header(c.profile, c.header, failures);
        EXPECT_EQ(ids_of(failures), c.expected) << debug_text(c.profile);
    }

    std::vector<ValidationFailure> pdfua;
    validate_pdfua_header(pdf18, pdfua);
    validate_pdfua_header(good_header(), pdfua);
    ASSERT_EQ(ids_of(pdfua), Ids{"PDFUA1-HEADER-001"});
    EXPECT_EQ(pdfua[0].message, "the file header must match %PDF-1.n with n between 0 and 7");
}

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
        header.first_page_trailer_has_id = c.first_page_id.has_value();
        header.last_trailer_id = c.last_id;
        PdfDocument document;
        if (c.reader_trailer_id) document.trailer_id = std::vector<std::string>{id, id};
        std::vector<ValidationFailure> failures;
        validate_trailer_id(c.profile, header, document, failures);
        validate_linearized_trailer_id(c.profile, header, failures);
        EXPECT_EQ(ids_of(failures), c.expected) << c.name;
    }
}

TEST(CatalogAndMetadataRules, ObjectIdsAndCategories) {
    PdfDocument document;
    document.catalog_id = PdfObjectId{1, 0};
    std::vector<ValidationFailure> failures;
    validate_catalog(document, failures);
    validate_metadata_structure(document, failures);  // no /Metadata at all
    validate_metadata_filter(document, failures);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0], (ValidationFailure{"PDFA1B-CATALOG-001",
                                              "document trailer does not resolve to a Catalog dictionary",
                                              PdfObjectId{1, 0}, FailureCategory::Conformance}));
    EXPECT_EQ(failures[1].rule_id, "PDFA1B-METADATA-STRUCTURE-001");
    EXPECT_EQ(failures[1].category, FailureCategory::Metadata);
    EXPECT_EQ(failures[1].object_id, std::nullopt);

    document.metadata_id = PdfObjectId{7, 0};
    document.metadata_present = document.metadata_is_stream = document.metadata_type_ok = true;
    document.metadata_subtype_ok = document.metadata_has_filter = true;
    failures.clear();
    validate_metadata_structure(document, failures);
    validate_metadata_filter(document, failures);
    EXPECT_EQ(failures, (std::vector<ValidationFailure>{
                            {"PDFA1B-METADATA-FILTER-001", "the catalog metadata stream dictionary contains a Filter key",
                             PdfObjectId{7, 0}, FailureCategory::Metadata}}));
}

TEST(PdfuaDocumentRules, EncryptionNeedsTheAccessibilityBit) {
    const struct {
        bool encrypted;
        std::optional<std::int64_t> p;
        bool fails;
    } cases[] = {{false, std::nullopt, false}, {true, std::nullopt, true}, {true, 4, true}, {true, 516, false},
                 {true, -1, false}};
    for (const auto& c : cases) {
        PdfDocument document;
        document.encrypted = c.encrypted;
        document.encryption_p = c.p;
        document.encryption_id = PdfObjectId{9, 0};
        std::vector<ValidationFailure> failures;
        validate_pdfua_encryption(document, failures);
        EXPECT_EQ(failures.size(), c.fails ? 1u : 0u) << c.p.value_or(-1);
        if (c.fails) {
            EXPECT_EQ(failures[0].object_id, (PdfObjectId{9, 0}));
        }
    }
}

TEST(PdfuaDocumentRules, TitleNeedsXmpWithDcTitle) {
    PdfDocument document;
    std::vector<ValidationFailure> failures;
    validate_pdfua_metadata_title(document, failures);
    document.xmp = XmpMetadata{};
    validate_pdfua_metadata_title(document, failures);
    document.xmp->has_title = true;
    validate_pdfua_metadata_title(document, failures);
    EXPECT_EQ(ids_of(failures), (Ids{"PDFUA1-METADATA-TITLE-001", "PDFUA1-METADATA-TITLE-001"}));
}

}  // namespace
}  // namespace zezav_ivoridovid
