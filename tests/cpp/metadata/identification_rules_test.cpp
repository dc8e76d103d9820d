/*
 * Tests the XMP identification rules by building DocumentFacts that hold only the XMP fields a
 * rule reads. Each test runs one RuleGroup under a chosen ValidationProfile and compares the
 * failures' rule ids, messages and object ids. with_xmp fixes the metadata object at 5 0, so each
 * failure checked here is expected to point there. The cases cover prefix issues recorded as small
 * codes in std::set members, the declared pdfuaid part values, and whether the pdfaid and pdfuaid
 * schemas are present.
 */
#include "zezav_ivoridovid/metadata/identification_rules.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/cpp/support/rule_run.hpp"

namespace zezav_ivoridovid {
namespace {

using Ids = std::vector<std::string>;

std::vector<ValidationFailure> run(RuleGroup rule, const DocumentFacts& document, ValidationProfile profile) {
    return RuleRun{.document = document, .profile = profile}(rule);
}

DocumentFacts with_xmp(XmpMetadata xmp) {
    DocumentFacts document;
    document.xmp = std::move(xmp);
    // Failures of the identification rules carry the metadata object id, and the tests compare
    // object_id against exactly this value.
    document.metadata_id = PdfObjectId{5, 0};
    return document;
}

TEST(PdfaIdentificationPrefixes, CorrOnlyFromPartTwo) {
    XmpMetadata xmp;
    // Two issue codes are recorded at once. PDF/A-1b reports one failure and PDF/A-2b reports two,
    // with the corr-prefix failure second in the returned vector.
    xmp.identification_prefix_issues = {7, 4};
    const DocumentFacts document = with_xmp(xmp);
    const auto pdfa1 = run(validate_pdfa_identification_prefixes, document, ValidationProfile::PdfA1b);
    const auto pdfa2 = run(validate_pdfa_identification_prefixes, document, ValidationProfile::PdfA2b);
    EXPECT_EQ(rule_ids(pdfa1), Ids{"PDFA1B-ID-PART-PREFIX-001"});
    EXPECT_EQ(rule_ids(pdfa2), (Ids{"PDFA1B-ID-PART-PREFIX-001", "PDFA1B-ID-CORR-PREFIX-001"}));
    EXPECT_EQ(pdfa2[1].message, "the PDF/A identification corr property uses a lexical prefix other than pdfaid");
    EXPECT_EQ(pdfa2[1].object_id, (PdfObjectId{5, 0}));
}

TEST(IdentificationPrefixes, EachRecordedIssueHasItsOwnRule) {
    using P = ValidationProfile;
    // Member pointers let each row choose which of the two issue sets to fill, so one loop drives
    // both the PDF/A and the PDF/UA rules.
    constexpr auto pdfa = &XmpMetadata::identification_prefix_issues;
    constexpr auto pdfua = &XmpMetadata::pdfua_identification_prefix_issues;
    const struct {
        RuleGroup rule;
        P profile;
        std::set<std::uint8_t> XmpMetadata::*issues;
        std::uint8_t code;
        Ids ids;
    } cases[] = {
        {validate_pdfa_identification_prefixes, P::PdfA1b, pdfa, 5, {"PDFA1B-ID-CONFORMANCE-PREFIX-001"}},
        {validate_pdfa_identification_prefixes, P::PdfA1a, pdfa, 6, {"PDFA1B-ID-AMD-PREFIX-001"}},
        {validate_pdfa_identification_prefixes, P::PdfA3u, pdfa, 6, {"PDFA1B-ID-AMD-PREFIX-001"}},
        {validate_pdfa_identification_prefixes, P::PdfA2b, pdfua, 4, {}},
        {validate_pdfua_part_prefix, P::PdfUa1, pdfua, 3, {"PDFUA1-ID-PART-PREFIX-001"}},
        {validate_pdfua_amd_prefix, P::PdfUa1, pdfua, 4, {"PDFUA1-ID-AMD-PREFIX-001"}},
        {validate_pdfua_corr_prefix, P::PdfUa1, pdfua, 5, {"PDFUA1-ID-CORR-PREFIX-001"}},
        {validate_pdfua_part_prefix, P::PdfUa1, pdfua, 4, {}},
        {validate_pdfua_corr_prefix, P::PdfUa1, pdfa, 5, {}},
    };
    // Each row starts from an empty XmpMetadata, so only its single code in its chosen set is
    // present. A code placed in the other set yields no failure, as the rows with empty ids show.
    // Streaming the profile and the code names the failing row.
    for (const auto& c : cases) {
        XmpMetadata xmp;
        xmp.*c.issues = {c.code};
        const auto failures = run(c.rule, with_xmp(xmp), c.profile);
        EXPECT_EQ(rule_ids(failures), c.ids) << debug_text(c.profile) << " " << int(c.code);
        for (const auto& failure : failures) EXPECT_EQ(failure.object_id, (PdfObjectId{5, 0}));
    }
}

TEST(PdfuaIdentificationPart, AcceptsAnyWayOfWritingOne) {
    const struct {
        std::vector<std::string> parts;
        bool fails;
    } cases[] = {{{"1"}, false}, {{"+1"}, false}, {{"01"}, false}, {{"\xD9\xA1"}, false},
                 {{"1.0"}, true},  {{" 1"}, true},  {{"2"}, true},   {{"1", "1"}, true}, {{}, true}};
    // A leading plus or a leading zero still passes. A decimal point, a leading space, the value
    // 2, a repeated value or an empty list each give exactly one failure.
    for (const auto& c : cases) {
        XmpMetadata xmp;
        xmp.pdfuaid_parts = c.parts;
        const auto failures = run(validate_pdfua_identification_part, with_xmp(xmp), ValidationProfile::PdfUa1);
        // The label falls back to "none" for the empty list, so that case never indexes
        // c.parts[0].
        EXPECT_EQ(failures.size(), c.fails ? 1u : 0u) << (c.parts.empty() ? "none" : c.parts[0]);
    }
    XmpMetadata two;
    two.pdfuaid_parts = {"2"};
    const auto declared_two = run(validate_pdfua_identification_part, with_xmp(two), ValidationProfile::PdfUa1);
    // With no XMP at all the rule still fails once, and its message differs from the one for a
    // wrong declared value.
    const auto without_xmp = run(validate_pdfua_identification_part, DocumentFacts{}, ValidationProfile::PdfUa1);
    EXPECT_EQ(rule_ids(declared_two), Ids{"PDFUA1-ID-PART-001"});
    ASSERT_EQ(declared_two.size(), 1u);
    ASSERT_EQ(without_xmp.size(), 1u);
    EXPECT_EQ(declared_two[0].message, R"(XMP declares PDF/UA part values ["2"], expected exactly one value 1)");
    EXPECT_EQ(without_xmp[0].message, "XMP has no pdfuaid:part declaration");
}

// Each schema rule fails when identification data is missing: no XMP for the PDF/A rule, and XMP
// without pdfuaid properties for the PDF/UA rule. Setting both presence flags clears both rules.
TEST(IdentificationSchema, MissingXmpOrSchema) {
    constexpr auto pdfa = ValidationProfile::PdfA1b;
    constexpr auto pdfua = ValidationProfile::PdfUa1;
    EXPECT_EQ(rule_ids(run(validate_identification_schema, DocumentFacts{}, pdfa)), Ids{"PDFA1B-ID-SCHEMA-001"});
    EXPECT_EQ(rule_ids(run(validate_pdfua_identification_schema, with_xmp(XmpMetadata{}), pdfua)),
              Ids{"PDFUA1-ID-SCHEMA-001"});
    XmpMetadata both;
    both.has_pdfaid_properties = both.has_pdfuaid_properties = true;
    EXPECT_TRUE(run(validate_identification_schema, with_xmp(both), pdfa).empty());
    EXPECT_TRUE(run(validate_pdfua_identification_schema, with_xmp(both), pdfua).empty());
}

}  // namespace
}  // namespace zezav_ivoridovid
