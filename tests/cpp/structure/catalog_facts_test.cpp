/*
 * Checks the catalog facts that inspect_objects records in a StructureTreeSummary, and that
 * document_features::inspect passes that summary or its error on. Each table case places a catalog
 * at object 1 and one more object at 3. It builds the expected summary by applying the case's
 * expect to an empty summary whose catalog id is 1 0, then compares eleven flags and four object
 * ids. An entry's object id is expected only when 3 0 R leads to a dictionary for that entry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/cpp/structure/structure_test_pdf.hpp"
#include "zezav_ivoridovid/document_features/document_features_inspection.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::inspect_objects;
using testing::Objects;

// label is streamed with every failed expectation so the failing row can be found.
struct CatalogCase {
    const char* label;
    std::string catalog_entries;                        // besides /Type /Catalog
    std::string object_3;                               // what 3 0 R refers to
    std::function<void(StructureTreeSummary&)> expect;  // changes from an empty summary with catalog id 1
};

TEST(CatalogFacts, FlagsAndObjectIds) {
    // /Marked counts only as the boolean true, written directly or through a reference; the string
    // (true) does not. A /MarkInfo that resolves to an array or a missing object leaves
    // has_mark_info false. A /StructTreeRoot that resolves to the number 42 still sets
    // has_struct_tree_root, but not the dictionary flag. /Lang counts as a string or a name, but
    // not as null. In the role map, /P /Span remaps a standard type and /Foo /Bar /Bar /Foo forms
    // a cycle.
    const CatalogCase cases[] = {
        {"nothing", "", "null", [](StructureTreeSummary&) {}},
        {"marked, direct", "/MarkInfo << /Marked true >>", "null",
         [](StructureTreeSummary& s) { s.has_mark_info = s.marked = true; }},
        {"marked, indirect", "/MarkInfo 3 0 R", "<< /Marked true /Suspects true >>",
         [](StructureTreeSummary& s) {
             // This id comes from the indirect /MarkInfo 3 0 R; the direct /MarkInfo cases leave
             // mark_info_id empty.
             s.has_mark_info = s.marked = s.suspects = true;
             s.mark_info_id = PdfObjectId{3, 0};
         }},
        {"marked false", "/MarkInfo << /Marked false /Suspects false >>", "null",
         [](StructureTreeSummary& s) { s.has_mark_info = true; }},
        {"marked given as a string", "/MarkInfo << /Marked (true) >>", "null",
         [](StructureTreeSummary& s) { s.has_mark_info = true; }},
        {"marked through a reference", "/MarkInfo << /Marked 3 0 R >>", "true",
         [](StructureTreeSummary& s) { s.has_mark_info = s.marked = true; }},
        {"MarkInfo not a dictionary", "/MarkInfo 3 0 R", "[/Marked true]", [](StructureTreeSummary&) {}},
        {"MarkInfo missing object", "/MarkInfo 9 0 R", "null", [](StructureTreeSummary&) {}},
        {"viewer preferences", "/ViewerPreferences 3 0 R", "<< /DisplayDocTitle true >>",
         [](StructureTreeSummary& s) {
             s.has_viewer_preferences = s.display_doc_title = true;
             s.viewer_preferences_id = PdfObjectId{3, 0};
         }},
        {"doc title false", "/ViewerPreferences << /DisplayDocTitle false >>", "null",
         [](StructureTreeSummary& s) { s.has_viewer_preferences = true; }},
        {"lang string", "/Lang (en)", "null", [](StructureTreeSummary& s) { s.catalog_has_lang = true; }},
        {"lang name", "/Lang /en", "null", [](StructureTreeSummary& s) { s.catalog_has_lang = true; }},
        {"lang null", "/Lang null", "null", [](StructureTreeSummary&) {}},
        {"struct tree root null", "/StructTreeRoot null", "null", [](StructureTreeSummary&) {}},
        {"struct tree root not a dictionary", "/StructTreeRoot 3 0 R", "42",
         [](StructureTreeSummary& s) { s.has_struct_tree_root = true; }},
        {"struct tree root direct", "/StructTreeRoot << /K [] >>", "null",
         [](StructureTreeSummary& s) { s.has_struct_tree_root = s.struct_tree_root_is_dictionary = true; }},
        {"struct tree root indirect", "/StructTreeRoot 3 0 R", "<< /Type /StructTreeRoot >>",
         [](StructureTreeSummary& s) {
             s.has_struct_tree_root = s.struct_tree_root_is_dictionary = true;
             s.struct_tree_root_id = PdfObjectId{3, 0};
         }},
        {"role map flags", "/StructTreeRoot << /RoleMap << /P /Span /Foo /Bar /Bar /Foo >> >>", "null",
         [](StructureTreeSummary& s) {
             s.has_struct_tree_root = s.struct_tree_root_is_dictionary = true;
             s.role_map_cycle = s.standard_type_remapped = true;
         }},
    };
    for (const auto& c : cases) {
        // Each case loads a fresh two-object file, and ASSERT_TRUE ends the whole test at the
        // first case that fails to inspect.
        const auto summary = inspect_objects({{1, "<< /Type /Catalog " + c.catalog_entries + " >>"}, {3, c.object_3}});
        ASSERT_TRUE(summary) << c.label << ": " << summary.error().display();
        StructureTreeSummary expected;
        expected.catalog_id = PdfObjectId{1, 0};
        c.expect(expected);
        const StructureTreeSummary& s = summary.value();
        // Gathering the flags into one vector shows every mismatch of a case in a single message.
        // No case sets role_map_unresolved, so it is expected false throughout.
        const auto flags = [](const StructureTreeSummary& f) {
            return std::vector<bool>{f.has_mark_info,
                                     f.marked,
                                     f.suspects,
                                     f.has_viewer_preferences,
                                     f.display_doc_title,
                                     f.catalog_has_lang,
                                     f.has_struct_tree_root,
                                     f.struct_tree_root_is_dictionary,
                                     f.role_map_cycle,
                                     f.standard_type_remapped,
                                     f.role_map_unresolved};
        };
        EXPECT_EQ(flags(s), flags(expected)) << c.label;
        EXPECT_EQ(s.catalog_id, expected.catalog_id) << c.label;
        EXPECT_EQ(s.mark_info_id, expected.mark_info_id) << c.label;
        EXPECT_EQ(s.viewer_preferences_id, expected.viewer_preferences_id) << c.label;
        EXPECT_EQ(s.struct_tree_root_id, expected.struct_tree_root_id) << c.label;
    }
}

// Object 1 is typed /Pages, not /Catalog. Its id is still recorded as catalog_id, but its
// /MarkInfo and /StructTreeRoot are not read.
TEST(CatalogFacts, WithoutACatalogOnlyTheRootIdIsKnown) {
    const auto summary =
        inspect_objects({{1, "<< /Type /Pages /MarkInfo << /Marked true >> /StructTreeRoot << >> >>"}});
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary.value().catalog_id, (PdfObjectId{1, 0}));
    EXPECT_FALSE(summary.value().has_mark_info);
    EXPECT_FALSE(summary.value().has_struct_tree_root);
}

TEST(DocumentFeatures, CarryTheStructureTreeOrItsError) {
    testing::TestPdf pdf;
    // Element 3 has no /P entry, and the summary records one element as missing a parent.
    pdf.objects = testing::tagged("[3 0 R]");
    pdf.object(3, "<< /S /P >>");
    auto document = testing::load(pdf.build());
    ASSERT_TRUE(document);
    const auto features = document_features::inspect(*document, {}, {}, EmbeddedPdfCheck::without_validation());
    ASSERT_TRUE(features);
    EXPECT_TRUE(features.value().structure_tree.marked);
    EXPECT_EQ(features.value().structure_tree.missing_parent.size(), 1u);

    // Making element 3 its own kid sends the walk round a circle until the default depth of 256 is
    // exceeded. inspect then returns that error instead of features.
    pdf.object(3, "<< /S /P /K 3 0 R >>");
    document = testing::load(pdf.build());
    ASSERT_TRUE(document);
    const auto failed = document_features::inspect(*document, {}, {}, EmbeddedPdfCheck::without_validation());
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().display(), "reference chain exceeds the configured depth of 256");
}

}  // namespace
}  // namespace zezav_ivoridovid
