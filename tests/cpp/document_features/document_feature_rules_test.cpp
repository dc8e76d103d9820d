/*
 * Checks which rule ids the document-feature rule groups report under each validation profile. A
 * case fills the document-feature and action summaries and runs validate_document_features,
 * validate_pdf_specifications and validate_pdfua_document_features. It then compares the combined
 * ids under PDF/A-1b, PDF/A-1a, PDF/A-2u, PDF/A-3a and PDF/UA-1. Two plain tests check what the
 * reported failures hold: the catalog's object id, and one merged failure for embedded-file
 * entries.
 */
#include "zezav_ivoridovid/document_features/document_feature_rules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cpp/support/rule_run.hpp"

namespace zezav_ivoridovid {
namespace {

using enum ValidationProfile;

// Both inspections one rule run needs, filled together by a case's set function.
struct Summaries {
    DocumentFeatureSummary features;
    ActionSummary actions;
};

// Copies both summaries into a RuleRun for the profile, runs one rule group and returns the ids in
// the order they were reported.
std::vector<std::string> ids(ValidationProfile profile, const Summaries& summaries, RuleGroup rules) {
    RuleRun run{.profile = profile};
    run.inspections.document_features = summaries.features;
    run.inspections.actions = summaries.actions;
    return rule_ids(run(rules));
}

// A single failure with no object id, enough to make any list-based rule report.
const std::vector<RuleFailure> one{{"finding", std::nullopt}};

// pdfa1 is the expected list for both PDF/A-1b and PDF/A-1a. name becomes the test name through
// the generator at the end of the suite.
struct GatingCase {
    const char* name;
    void (*set)(Summaries&);
    std::vector<std::string> pdfa1, pdfa2, pdfa3, pdfua;
};

class DocumentFeatureRuleGating : public ::testing::TestWithParam<GatingCase> {};

TEST_P(DocumentFeatureRuleGating, FollowsTheProfile) {
    const GatingCase& c = GetParam();
    Summaries summaries;
    c.set(summaries);
    // Joins the three groups in a fixed order, features first and PDF/UA last, so each expected
    // list must follow that order.
    const auto all = [&](ValidationProfile profile) {
        auto found = ids(profile, summaries, validate_document_features);
        for (const auto& id : ids(profile, summaries, validate_pdf_specifications)) found.push_back(id);
        for (const auto& id : ids(profile, summaries, validate_pdfua_document_features)) found.push_back(id);
        return found;
    };
    // PDF/A-1b and PDF/A-1a share one expectation, so no case here may tell the two conformance
    // levels apart.
    EXPECT_EQ(all(PdfA1b), c.pdfa1);
    EXPECT_EQ(all(PdfA1a), c.pdfa1);
    EXPECT_EQ(all(PdfA2u), c.pdfa2);
    EXPECT_EQ(all(PdfA3a), c.pdfa3);
    EXPECT_EQ(all(PdfUa1), c.pdfua);
}

// Catalog flags and embedded-file entries are reported only under PDF/A-1. Optional-content names
// and /AS are reported under PDF/A-2, PDF/A-3 and PDF/UA with their own ids. F and UF findings
// from the document and from actions each report once, giving the id twice. MIME type,
// relationship and association checks are reported only under PDF/A-3.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentFeatureRuleGating,
    ::testing::Values(
        GatingCase{"Nothing", [](Summaries&) {}, {}, {}, {}, {}},
        GatingCase{"CatalogFlags",
                   [](Summaries& s) { s.features.names_has_embedded_files = s.features.has_oc_properties = true; },
                   {"PDFA1B-NAMES-EMBEDDED-FILES-001", "PDFA1B-OPTIONAL-CONTENT-001"}, {}, {}, {}},
        GatingCase{"OptionalContentNames", [](Summaries& s) { s.features.oc_names = one; }, {},
                   {"PDFA1B-OPTIONAL-CONTENT-NAME-001"}, {"PDFA1B-OPTIONAL-CONTENT-NAME-001"},
                   {"PDFUA1-OPTIONAL-CONTENT-NAME-001"}},
        GatingCase{"OptionalContentAs", [](Summaries& s) { s.features.oc_as = one; }, {},
                   {"PDFA1B-OPTIONAL-CONTENT-AS-001"}, {"PDFA1B-OPTIONAL-CONTENT-AS-001"},
                   {"PDFUA1-OPTIONAL-CONTENT-AS-001"}},
        GatingCase{"FandUFOfDocumentAndActions",
                   [](Summaries& s) { s.features.file_spec_f_uf_pdfa = s.actions.file_specs_missing_f_or_uf = one; },
                   {},
                   {"PDFA1B-FILE-SPEC-F-AND-UF-001", "PDFA1B-FILE-SPEC-F-AND-UF-001"},
                   {"PDFA1B-FILE-SPEC-F-AND-UF-001", "PDFA1B-FILE-SPEC-F-AND-UF-001"},
                   {}},
        GatingCase{"EmptyFOrUF",
                   [](Summaries& s) {
                       // Chained assignment gives both lists the same single failure, so PDF/UA
                       // reports the id once for each list.
                       s.features.file_spec_f_uf_pdfua = s.actions.direct_file_specs_with_empty_f_or_uf = one;
                   },
                   {}, {}, {}, {"PDFUA1-FILE-SPEC-F-AND-UF-001", "PDFUA1-FILE-SPEC-F-AND-UF-001"}},
        GatingCase{"EmbeddedFilesOfPdfA2AndPdfA3",
                   [](Summaries& s) {
                       // The four embedded-file lists get the same failure, and only the
                       // embedded-PDF check reports under PDF/A-2.
                       s.features.embedded_file_pdfa = s.features.embedded_file_mime = s.features.af_relationship =
                           s.features.af_association = one;
                   },
                   {},
                   {"PDFA1B-EMBEDDED-FILE-PDFA-001"},
                   {"PDFA1B-EMBEDDED-FILE-MIME-001", "PDFA1B-FILE-SPEC-AF-RELATIONSHIP-001",
                    "PDFA1B-FILE-SPEC-ASSOCIATION-001"},
                   {}},
        GatingCase{"EmbeddedFileEntriesThenActions",
                   [](Summaries& s) { s.actions.embedded_file_specs = one; }, {"PDFA1B-FILE-SPEC-EMBEDDED-FILE-001"},
                   {}, {}, {}},
        GatingCase{"CatalogAndPagesInOrder",
                   [](Summaries& s) {
                       auto& f = s.features;
                       // Ten lists are set at once. Under both PDF/A-2 and PDF/A-3 the ids come
                       // back in one fixed order: page, catalog, optional content, then signature.
                       f.page_boundaries = f.pres_steps = f.catalog_requirements = f.alternate_presentations =
                           f.needs_rendering = f.perms_entries = f.acroform_xfa = f.oc_duplicate_names = f.oc_order =
                               f.signature_references = one;
                   },
                   {},
                   {"PDFA1B-PAGE-BOUNDARY-001", "PDFA1B-PRES-STEPS-001", "PDFA1B-CATALOG-REQUIREMENTS-001",
                    "PDFA1B-ALTERNATE-PRESENTATIONS-001", "PDFA1B-CATALOG-NEEDS-RENDERING-001",
                    "PDFA1B-PERMS-ENTRIES-001", "PDFA1B-ACROFORM-XFA-001",
                    "PDFA1B-OPTIONAL-CONTENT-DUPLICATE-NAME-001", "PDFA1B-OPTIONAL-CONTENT-ORDER-001",
                    "PDFA1B-SIGNATURE-REFERENCE-001"},
                   {"PDFA1B-PAGE-BOUNDARY-001", "PDFA1B-PRES-STEPS-001", "PDFA1B-CATALOG-REQUIREMENTS-001",
                    "PDFA1B-ALTERNATE-PRESENTATIONS-001", "PDFA1B-CATALOG-NEEDS-RENDERING-001",
                    "PDFA1B-PERMS-ENTRIES-001", "PDFA1B-ACROFORM-XFA-001",
                    "PDFA1B-OPTIONAL-CONTENT-DUPLICATE-NAME-001", "PDFA1B-OPTIONAL-CONTENT-ORDER-001",
                    "PDFA1B-SIGNATURE-REFERENCE-001"},
                   {}}),
    [](const ::testing::TestParamInfo<GatingCase>& info) { return std::string(info.param.name); });

// With has_oc_properties set, the one failure names the catalog and takes its object id from
// catalog_id.
TEST(DocumentFeatureRules, CatalogFlagsNameTheCatalog) {
    RuleRun run{.profile = PdfA1b};
    run.inspections.document_features.has_oc_properties = true;
    run.inspections.document_features.catalog_id = PdfObjectId{1, 0};
    const auto failures = run(validate_document_features);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message, "the document catalog contains an OCProperties entry");
    EXPECT_EQ(failures[0].object_id, (PdfObjectId{1, 0}));
}

// A name-tree entry and an action both containing EF yield one failure. It keeps the tree entry's
// message and drops the object id.
TEST(DocumentFeatureRules, NameTreeAndActionSpecificationsAggregateAsOne) {
    RuleRun run{.profile = PdfA1b};
    run.inspections.document_features.embedded_file_entries = {{"tree entry contains an EF entry", PdfObjectId{4, 0}}};
    run.inspections.actions.embedded_file_specs = {{"action /F contains an EF entry", PdfObjectId{5, 0}}};
    const auto failures = run(validate_pdf_specifications);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message, "tree entry contains an EF entry");
    EXPECT_EQ(failures[0].object_id, std::nullopt);
}

}  // namespace
}  // namespace zezav_ivoridovid
