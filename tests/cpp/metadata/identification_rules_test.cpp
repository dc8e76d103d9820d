#include "zezav_ivoridovid/metadata/identification_rules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zezav_ivoridovid {
namespace {

using Ids = std::vector<std::string>;

Ids ids_of(const std::vector<ValidationFailure>& failures) {
    Ids ids;
    for (const auto& f : failures) ids.push_back(f.rule_id);
    return ids;
}

PdfDocument with_xmp(XmpMetadata xmp) {
    PdfDocument document;
    document.xmp = std::move(xmp);
    document.metadata_id = PdfObjectId{5, 0};
    return document;
}

TEST(PdfaIdentificationPrefixes, CorrOnlyFromPartTwo) {
    XmpMetadata xmp;
    xmp.identification_prefix_issues = {7, 4};
    const PdfDocument document = with_xmp(xmp);
    std::vector<ValidationFailure> pdfa1, pdfa2;
    validate_pdfa_identification_prefixes(ValidationProfile::PdfA1b, document, pdfa1);
    validate_pdfa_identification_prefixes(ValidationProfile::PdfA2b, document, pdfa2);
    EXPECT_EQ(ids_of(pdfa1), Ids{"PDFA1B-ID-PART-PREFIX-001"});
    EXPECT_EQ(ids_of(pdfa2), (Ids{"PDFA1B-ID-PART-PREFIX-001", "PDFA1B-ID-CORR-PREFIX-001"}));
    EXPECT_EQ(pdfa2[1].message, "the PDF/A identification corr property uses a lexical prefix other than pdfaid");
    EXPECT_EQ(pdfa2[1].object_id, (PdfObjectId{5, 0}));
}

TEST(PdfuaIdentificationPart, AcceptsAnyWayOfWritingOne) {
    const struct {
        std::vector<std::string> parts;
        bool fails;
    } cases[] = {{{"1"}, false}, {{"+1"}, false}, {{"01"}, false}, {{"\xD9\xA1"}, false},
                 {{"1.0"}, true},  {{" 1"}, true},  {{"2"}, true},   {{"1", "1"}, true}, {{}, true}};
    for (const auto& c : cases) {
        XmpMetadata xmp;
        xmp.pdfuaid_parts = c.parts;
        std::vector<ValidationFailure> failures;
        validate_pdfua_identification_part(with_xmp(xmp), failures);
        EXPECT_EQ(failures.size(), c.fails ? 1u : 0u) << (c.parts.empty() ? "none" : c.parts[0]);
    }
    XmpMetadata two;
    two.pdfuaid_parts = {"2"};
    std::vector<ValidationFailure> failures;
    validate_pdfua_identification_part(with_xmp(two), failures);
    validate_pdfua_identification_part(PdfDocument{}, failures);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].message, R"(XMP declares PDF/UA part values ["2"], expected exactly one value 1)");
    EXPECT_EQ(failures[1].message, "XMP has no pdfuaid:part declaration");
}

TEST(IdentificationSchema, MissingXmpOrSchema) {
    std::vector<ValidationFailure> failures;
    validate_identification_schema(PdfDocument{}, failures);
    validate_pdfua_identification_schema(with_xmp(XmpMetadata{}), failures);
    XmpMetadata both;
    both.has_pdfaid_properties = both.has_pdfuaid_properties = true;
    validate_identification_schema(with_xmp(both), failures);
    validate_pdfua_identification_schema(with_xmp(both), failures);
    EXPECT_EQ(ids_of(failures), (Ids{"PDFA1B-ID-SCHEMA-001", "PDFUA1-ID-SCHEMA-001"}));
}

}  // namespace
}  // namespace zezav_ivoridovid
