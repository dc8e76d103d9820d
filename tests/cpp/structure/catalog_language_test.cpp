// The document catalog's /Lang under the language-tag grammar of each profile: a whole file,
// through the full report and the compliance answer.
#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/structure/structure_test_pdf.hpp"
#include "tests/cpp/support/pdfa_file.hpp"
#include "zezav_ivoridovid/validation/pipeline.hpp"

namespace zezav_ivoridovid {
namespace {

using P = ValidationProfile;
using testing::expect_rule_decides_compliance;
using testing::tagged_catalog_entries;

// The catalog gets the shared tagged entries plus the /Lang under test. PDF/UA-1 files come from
// pdfua1_file, PDF/A-1a from part 1, and every other profile from part 2, all with conformance A.
std::string tagged_file(P profile, const std::string& lang) {
    const std::string catalog = std::string(tagged_catalog_entries) + " /Lang " + lang;
    if (profile == P::PdfUa1) return testing::pdfua1_file(catalog);
    return testing::pdfa_file(profile == P::PdfA1a ? "1" : "2", "A", "", catalog);
}

TEST(CatalogLanguage, EachProfileAppliesItsGrammar) {
    // Each flag says whether that profile's language rule reports the catalog /Lang. (en-12) is
    // reported under PDF/A-1a only, and an empty string under PDF/UA-1 only. en-US, de and
    // x-private are reported nowhere.
    const struct {
        const char* lang;
        bool pdfa1a, pdfa2a, pdfua1;  // reported under each profile
    } cases[] = {
        {"(15-HR)", true, true, true},
        {"(-BG)", true, true, true},
        {"(en-12)", true, false, false},
        {"(abcdefghi)", true, true, true},      // a subtag of 9 characters
        {"<FEFF00E9006E>", true, true, true},  // non-ASCII text
        {"()", false, false, true},
        {"(en-US)", false, false, false},
        {"(de)", false, false, false},
        {"(x-private)", false, false, false},
        {"/en", false, false, false},  // a name is not judged
    };
    for (const auto& c : cases) {
        // Each call judges one profile's own rule id against that profile's expected flag, with
        // the language in the label.
        expect_rule_decides_compliance(std::string("1a ") + c.lang, tagged_file(P::PdfA1a, c.lang), P::PdfA1a,
                                  "PDFA1A-LANG-001", c.pdfa1a);
        expect_rule_decides_compliance(std::string("2a ") + c.lang, tagged_file(P::PdfA2a, c.lang), P::PdfA2a,
                                  "PDFA2A-LANG-001", c.pdfa2a);
        expect_rule_decides_compliance(std::string("ua1 ") + c.lang, tagged_file(P::PdfUa1, c.lang), P::PdfUa1,
                                  "PDFUA1-LANGUAGE-TAG-001", c.pdfua1);
    }
}

TEST(CatalogLanguage, NamesTheCatalog) {
    // The UA-1 finding names the catalog, object 1 0, and is the only failure in the whole report.
    const auto report = validate_pdf_bytes(tagged_file(P::PdfUa1, "(-BG)"), P::PdfUa1, {});
    ASSERT_TRUE(report);
    const std::vector<ValidationFailure> expected{{"PDFUA1-LANGUAGE-TAG-001",
                                                   "document catalog /Lang is not an RFC 1766 language identifier",
                                                   PdfObjectId{1, 0}, FailureCategory::Conformance}};
    EXPECT_EQ(report.value().failures, expected);
}

TEST(CatalogLanguage, ComesBeforeTheStructureElements) {
    // Both the catalog and element 3 carry invalid tags, and the catalog finding is listed ahead
    // of the element's.
    const auto summary = testing::inspect_objects(
        {{1, "<< /Type /Catalog /Lang (15-HR) /StructTreeRoot 2 0 R >>"},
         {2, "<< /Type /StructTreeRoot /K 3 0 R >>"},
         {3, "<< /Type /StructElem /S /P /P 2 0 R /Lang (-BG) >>"}});
    ASSERT_TRUE(summary) << summary.error().display();
    const std::vector<RuleFailure> expected{
        {"document catalog /Lang is not an RFC 1766 language identifier", PdfObjectId{1, 0}},
        {"structure element /Lang is not an RFC 1766 language identifier", PdfObjectId{3, 0}}};
    EXPECT_EQ(summary.value().element_findings.language_tag_pdfua1, expected);
}

}  // namespace
}  // namespace zezav_ivoridovid
