/*
 * Tests the catalog-level structure-tree rules by building a StructureTreeSummary by hand. Each
 * case starts from a well-tagged baseline, changes a few fields, and runs the tagged PDF/A
 * validators and then the PDF/UA-1 validators through one RuleRun. The test compares the full
 * ordered list of failures, including the object id each failure names. The last test runs
 * validate_document on an untagged inspection for several profiles and checks only the rule ids,
 * with and without stop_at_first_failure.
 */
#include "zezav_ivoridovid/document_features/structure_tree_rules.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/cpp/validation/conforming_fixtures.hpp"
#include "tests/cpp/support/failure_printer.hpp"
#include "tests/cpp/support/rule_run.hpp"
#include "zezav_ivoridovid/validation/validate_document.hpp"

namespace zezav_ivoridovid {
namespace {

using Failures = std::vector<ValidationFailure>;

// Object numbers used only as ids that failures can name: the catalog by default, or mark_info,
// viewer_preferences or root once a case sets the matching *_id field.
constexpr PdfObjectId catalog{1, 0}, mark_info{5, 0}, viewer_preferences{6, 0}, root{7, 0};

// A tagged document that every catalog-level rule accepts.
StructureTreeSummary well_tagged() {
    // Fields not set here keep their defaults, so suspects and every role-map flag start false and
    // missing_parent starts empty; each case then only needs to flip what it tests.
    StructureTreeSummary s;
    s.has_mark_info = s.marked = true;
    s.has_viewer_preferences = s.display_doc_title = true;
    s.has_struct_tree_root = s.struct_tree_root_is_dictionary = true;
    s.catalog_id = catalog;
    return s;
}

// Every catalog-level rule of both paths, in path order: tagged PDF/A's, then PDF/UA-1's.
Failures all_rules(const StructureTreeSummary& summary) {
    // The same run is reused with only the profile switched, so both paths see the identical
    // summary and only the rule-id prefix changes.
    RuleRun run{.profile = ValidationProfile::PdfA1a};
    run.inspections.document_features.structure_tree = summary;
    Failures failures = run.run({validate_tagged_document, validate_structure_tree});
    run.profile = ValidationProfile::PdfUa1;
    const Failures pdfua = run.run({validate_viewer_preferences, validate_mark_info, validate_suspects,
                                    validate_struct_tree_root_presence, validate_pdfua_structure_tree});
    // PDF/A failures come first and PDF/UA-1 failures after, because EXPECT_EQ compares whole
    // vectors in order.
    failures.insert(failures.end(), pdfua.begin(), pdfua.end());
    return failures;
}

// Every expected failure in these tests has the Conformance category, so only rule id, message and
// object id vary.
ValidationFailure conformance(std::string rule_id, std::string message, std::optional<PdfObjectId> id) {
    return {std::move(rule_id), std::move(message), id, FailureCategory::Conformance};
}

const std::string marked = "the document catalog MarkInfo dictionary must contain boolean /Marked true";
const std::string root_missing =
    "the document catalog must contain a StructTreeRoot entry describing the logical structure hierarchy";
const std::string cycle = "the StructTreeRoot RoleMap must not contain a circular mapping";
const std::string unresolved =
    "every non-standard structure type must resolve through RoleMap to a standard structure type";
const std::string remapped = "a standard structure type must not be remapped";

struct RuleCase {
    const char* label;
    std::function<void(StructureTreeSummary&)> change;
    Failures expected;
};

// Some changes reach only one path. Suspects and DisplayDocTitle are checked only by PDF/UA-1. A
// StructTreeRoot that exists but is not a dictionary fails only on the PDF/A path. When MarkInfo
// has no id, the failure names the catalog.
TEST(StructureTreeRules, CatalogLevelRules) {
    const RuleCase cases[] = {
        {"well tagged", [](StructureTreeSummary&) {}, {}},
        {"no MarkInfo",
         [](StructureTreeSummary& s) { s.has_mark_info = s.marked = false; },
         {conformance("PDFA1A-TAGGED-DOCUMENT-001", marked, catalog),
          conformance("PDFUA1-TAGGED-DOCUMENT-001", marked, catalog)}},
        {"indirect MarkInfo not marked",
         [](StructureTreeSummary& s) {
             s.marked = false;
             // Once mark_info_id is set, both Marked failures name object 5 instead of the
             // catalog.
             s.mark_info_id = mark_info;
         },
         {conformance("PDFA1A-TAGGED-DOCUMENT-001", marked, mark_info),
          conformance("PDFUA1-TAGGED-DOCUMENT-001", marked, mark_info)}},
        {"suspects",
         [](StructureTreeSummary& s) {
             s.suspects = true;
             s.mark_info_id = mark_info;
         },
         {conformance("PDFUA1-SUSPECTS-001",
                      "the document catalog MarkInfo dictionary must not contain boolean /Suspects true", mark_info)}},
        {"direct viewer preferences without DisplayDocTitle",
         [](StructureTreeSummary& s) { s.display_doc_title = false; },
         {conformance("PDFUA1-VIEWER-PREFERENCES-001",
                      "the document catalog ViewerPreferences dictionary must contain boolean /DisplayDocTitle true",
                      catalog)}},
        {"indirect viewer preferences without DisplayDocTitle",
         [](StructureTreeSummary& s) {
             s.display_doc_title = false;
             s.viewer_preferences_id = viewer_preferences;
         },
         {conformance("PDFUA1-VIEWER-PREFERENCES-001",
                      "the document catalog ViewerPreferences dictionary must contain boolean /DisplayDocTitle true",
                      viewer_preferences)}},
        {"no StructTreeRoot",
         [](StructureTreeSummary& s) { s.has_struct_tree_root = s.struct_tree_root_is_dictionary = false; },
         {conformance("PDFA1A-STRUCT-TREE-ROOT-001", root_missing, catalog),
          conformance("PDFUA1-STRUCT-TREE-ROOT-001", root_missing, catalog)}},
        {"StructTreeRoot not a dictionary",
         [](StructureTreeSummary& s) { s.struct_tree_root_is_dictionary = false; },
         {conformance("PDFA1A-STRUCT-TREE-ROOT-001", root_missing, catalog)}},
        {"role map findings on a direct root",
         [](StructureTreeSummary& s) { s.role_map_cycle = s.role_map_unresolved = s.standard_type_remapped = true; },
         {conformance("PDFA1A-STRUCT-TREE-ROLE-MAP-CYCLE-001", cycle, catalog),
          conformance("PDFA1A-STRUCT-TREE-ROLE-MAP-001", unresolved, catalog),
          conformance("PDFA1A-STRUCT-TREE-ROLE-MAP-STANDARD-001", remapped, catalog),
          conformance("PDFUA1-STRUCT-TREE-ROLE-MAP-CYCLE-001", cycle, catalog),
          conformance("PDFUA1-STRUCT-TREE-ROLE-MAP-001", unresolved, catalog),
          conformance("PDFUA1-STRUCT-TREE-ROLE-MAP-STANDARD-001", remapped, catalog)}},
        {"role map finding on an indirect root",
         [](StructureTreeSummary& s) {
             s.role_map_unresolved = true;
             // With an indirect root, role-map failures name object 7. In the direct-root case
             // above, all six name the catalog.
             s.struct_tree_root_id = root;
         },
         {conformance("PDFA1A-STRUCT-TREE-ROLE-MAP-001", unresolved, root),
          conformance("PDFUA1-STRUCT-TREE-ROLE-MAP-001", unresolved, root)}},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh baseline, so one case's changes never carry into the next.
        StructureTreeSummary summary = well_tagged();
        c.change(summary);
        EXPECT_EQ(all_rules(summary), c.expected) << c.label;
    }
}

// However many elements lack /P, they yield a single PDFUA1-STRUCT-ELEMENT-PARENT-001 failure. Its
// id is that of the findings when they all name the same object, and nullopt when they differ. For
// example, {3,3} reports 3, {3,4} reports nullopt and two null ids report nullopt.
TEST(StructureTreeRules, ElementsWithoutParentReportOnce) {
    const std::string message = "a structure element dictionary does not contain the /P parent entry";
    struct Case {
        std::vector<RuleFailure> findings;
        std::optional<PdfObjectId> reported_id;
    };
    const Case cases[] = {
        {{{message, PdfObjectId{3, 0}}}, PdfObjectId{3, 0}},
        {{{message, PdfObjectId{3, 0}}, {message, PdfObjectId{4, 0}}}, std::nullopt},
        {{{message, PdfObjectId{3, 0}}, {message, PdfObjectId{3, 0}}}, PdfObjectId{3, 0}},
        {{{message, std::nullopt}, {message, std::nullopt}}, std::nullopt},
    };
    for (const auto& c : cases) {
        StructureTreeSummary summary = well_tagged();
        summary.missing_parent = c.findings;
        EXPECT_EQ(all_rules(summary),
                  (Failures{conformance("PDFUA1-STRUCT-ELEMENT-PARENT-001", message, c.reported_id)}));
    }
}

// Keeps the report's failure order, so the comparison below also checks the order in which rules
// fire.
std::vector<std::string> rule_ids(const ValidationReport& report) {
    std::vector<std::string> ids;
    for (const auto& f : report.failures) ids.push_back(f.rule_id);
    return ids;
}

// An untagged, otherwise conforming document as the profiles' paths judge it.
TEST(StructureTreeRules, OnTheRulePaths) {
    using P = ValidationProfile;
    InspectionSummary untagged = testing_fixtures::clean_inspections();
    // Resetting the summary clears every structure flag, leaving the document with no MarkInfo,
    // ViewerPreferences or StructTreeRoot. role_map_cycle is then set anyway, and the expected ids
    // show that the cycle rule still fires before the missing-root rule.
    untagged.document_features.structure_tree = StructureTreeSummary{};
    untagged.document_features.structure_tree.catalog_id = catalog;
    untagged.document_features.structure_tree.role_map_cycle = true;
    struct Case {
        P profile;
        bool stop_at_first_failure;
        std::vector<std::string> ids;
    };
    // PdfA1b and PdfA2u report nothing, so structure rules run only on the tagged and PDF/UA
    // paths. With stop_at_first_failure, PdfA2a still lists all three ids, while PdfUa1 lists only
    // the viewer-preferences id.
    const Case cases[] = {
        {P::PdfA1b, false, {}},
        {P::PdfA2u, false, {}},
        {P::PdfA1a,
         false,
         {"PDFA1A-STRUCT-TREE-ROLE-MAP-CYCLE-001", "PDFA1A-STRUCT-TREE-ROOT-001", "PDFA1A-TAGGED-DOCUMENT-001"}},
        {P::PdfA3a,
         false,
         {"PDFA3A-STRUCT-TREE-ROLE-MAP-CYCLE-001", "PDFA3A-STRUCT-TREE-ROOT-001", "PDFA3A-TAGGED-DOCUMENT-001"}},
        {P::PdfA2a,
         true,
         {"PDFA2A-STRUCT-TREE-ROLE-MAP-CYCLE-001", "PDFA2A-STRUCT-TREE-ROOT-001", "PDFA2A-TAGGED-DOCUMENT-001"}},
        {P::PdfUa1,
         false,
         {"PDFUA1-STRUCT-TREE-ROLE-MAP-CYCLE-001", "PDFUA1-STRUCT-TREE-ROOT-001", "PDFUA1-TAGGED-DOCUMENT-001",
          "PDFUA1-VIEWER-PREFERENCES-001"}},
        {P::PdfUa1, true, {"PDFUA1-VIEWER-PREFERENCES-001"}},
    };
    for (const auto& c : cases) {
        // The document declares the identification that matches the profile, so the identification
        // rules on each path pass. For PDF/A, it is built from the profile's part number and its
        // conformance letter as a one-character string.
        const DocumentFacts document = c.profile == P::PdfUa1
                                         ? testing_fixtures::declaring_pdfua1()
                                         : testing_fixtures::declaring({std::to_string(part_number(c.profile))},
                                                                       {std::string(1, *conformance_letter(c.profile))});
        const auto report = validate_document(document, untagged, c.profile, c.stop_at_first_failure);
        // The profile and stop flag are printed to identify which case failed.
        EXPECT_EQ(rule_ids(report), c.ids) << debug_text(c.profile) << " " << c.stop_at_first_failure;
    }
}

}  // namespace
}  // namespace zezav_ivoridovid
