/*
 * Checks catalog resolution and page-tree walking on documents built with TestPdf and loaded with
 * testing::load. resolve_catalog follows the trailer's /Root and yields the catalog dictionary,
 * when valid, with the root's object id. collect_pages walks /Pages from that catalog in document
 * order, yielding PageEntry values that each hold an id or a direct dictionary and resolve back to
 * a page dictionary. The helpers reduce each outcome to one line, and SafetyLimits bounds how deep
 * references go and how many nodes are visited.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/support/test_pdf.hpp"
#include "zezav_ivoridovid/catalog/resolve_catalog.hpp"
#include "zezav_ivoridovid/page_tree/collect_pages.hpp"

namespace zezav_ivoridovid {
namespace {

std::string catalog_outcome(const testing::TestPdf& pdf) {
    const auto document = testing::load(pdf.build());
    if (!document) return "refused";
    const auto lookup = resolve_catalog(*document, {});
    if (!lookup) return lookup.error().display();
    // A resolved lookup can still lack a dictionary; the root id is reported separately whenever
    // it is known.
    std::string text = lookup.value().dictionary() ? "catalog" : "no catalog";
    if (const auto id = lookup.value().root_id)
        text += ", id " + std::to_string(id->object_number) + " " + std::to_string(id->generation);
    return text;
}

// The root id is kept even when the object is missing, is a stream, or has the wrong /Type; only
// the dictionary is refused. The id is the first object referenced: /Root 2 0 R leads on to object
// 1, yet 2 0 is reported. A direct /Root dictionary gives neither. A self-referencing root ends
// with the depth error at the default 256.
TEST(ResolveCatalog, AcceptsOnlyAnIndirectDictionaryOfTypeCatalog) {
    const std::string depth_error = "reference chain exceeds the configured depth of 256";
    struct Case {
        std::string name;
        std::string trailer;
        std::string root_body;
        std::string expected;
    };
    const Case cases[] = {
        {"catalog", "/Root 1 0 R", "<< /Type /Catalog >>", "catalog, id 1 0"},
        {"through a second reference", "/Root 2 0 R", "<< /Type /Catalog >>", "catalog, id 2 0"},
        {"misspelt type", "/Root 1 0 R", "<< /Type /Catalogue >>", "no catalog, id 1 0"},
        {"type missing", "/Root 1 0 R", "<< /Pages 3 0 R >>", "no catalog, id 1 0"},
        {"stream", "/Root 1 0 R", testing::stream_body("/Type /Catalog", ""), "no catalog, id 1 0"},
        {"missing object", "/Root 9 0 R", "<< /Type /Catalog >>", "no catalog, id 9 0"},
        {"direct dictionary", "/Root << /Type /Catalog >>", "<< >>", "no catalog"},
        {"no root", "", "<< /Type /Catalog >>", "no catalog"},
        {"looping root", "/Root 3 0 R", "<< >>", depth_error},
    };
    for (const Case& c : cases) {
        testing::TestPdf pdf;
        pdf.trailer(c.trailer);
        // The same three objects appear in every row: a candidate root (1), a reference to it (2)
        // and a self-reference (3). The trailer picks which one is the root.
        pdf.object(1, c.root_body).object(2, "1 0 R").object(3, "3 0 R");
        EXPECT_EQ(catalog_outcome(pdf), c.expected) << c.name;
    }
}

// The page list of a document whose catalog (object 1) has `/Pages 2 0 R`, as text: the page
// ids (or "direct") separated by spaces, or the error.
std::string pages_outcome(testing::TestPdf pdf, const SafetyLimits& limits = {}) {
    // Rows that need their own catalog, such as one without /Pages, supply object 1 themselves.
    if (!pdf.has_object(1)) pdf.object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    const auto document = testing::load(pdf.build());
    if (!document) return "refused";
    const auto lookup = resolve_catalog(*document, limits);
    // A refused lookup and a missing catalog both read "no catalog"; only page-walk errors are
    // reported in full.
    if (!lookup || !lookup.value().dictionary()) return "no catalog";
    const auto pages = collect_pages(*document, *lookup.value().dictionary(), limits);
    if (!pages) return pages.error().display();
    std::string text;
    for (const PageEntry& page : pages.value()) {
        if (!text.empty()) text += " ";
        // A direct page has no id and is shown as "direct".
        text += page.id() ? std::to_string(page.id()->object_number) : "direct";
    }
    return text.empty() ? "none" : text;
}

// Pages come depth first in /Kids order ("3 6 7 5"). Repeated references, even through a shared
// subtree, repeat pages. A page's own /Kids are ignored. The root may itself be a page. /Kids may
// be an indirect array, but a non-array gives no pages. Missing objects, non-dictionaries and
// non-references are skipped. A kid with a missing or unknown /Type is an error, and a node that
// reaches itself fails as a depth error.
TEST(CollectPages, WalksTheTreeInDocumentOrder) {
    const std::string page = "<< /Type /Page >>";
    struct Case {
        std::string name;
        testing::TestPdf pdf;
        std::string expected;
    };
    const Case cases[] = {
        {"two levels", testing::TestPdf()
                           .object(2, "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] >>")
                           .object(3, page)
                           .object(4, "<< /Type /Pages /Kids [6 0 R 7 0 R] >>")
                           .object(5, page)
                           .object(6, page)
                           .object(7, page),
         "3 6 7 5"},
        {"same page twice", testing::TestPdf().object(2, "<< /Type /Pages /Kids [3 0 R 3 0 R] >>").object(3, page),
         "3 3"},
        {"shared subtree", testing::TestPdf()
                               .object(2, "<< /Type /Pages /Kids [4 0 R 4 0 R] >>")
                               .object(4, "<< /Type /Pages /Kids [3 0 R] >>")
                               .object(3, page),
         "3 3"},
        {"page with kids", testing::TestPdf()
                               .object(2, "<< /Type /Pages /Kids [3 0 R] >>")
                               .object(3, "<< /Type /Page /Kids [4 0 R] >>")
                               .object(4, page),
         "3"},
        {"direct page", testing::TestPdf().object(2, "<< /Type /Pages /Kids [<< /Type /Page >> 3 0 R] >>").object(3, page),
         "direct 3"},
        {"root itself a page", testing::TestPdf().object(2, page), "2"},
        {"kids through a reference", testing::TestPdf()
                                         .object(2, "<< /Type /Pages /Kids 5 0 R >>")
                                         .object(5, "[3 0 R]")
                                         .object(3, page),
         "3"},
        {"kids not an array", testing::TestPdf().object(2, "<< /Type /Pages /Kids 3 0 R >>").object(3, page), "none"},
        {"kids missing", testing::TestPdf().object(2, "<< /Type /Pages >>"), "none"},
        {"missing and non-dictionary kids are skipped",
         testing::TestPdf().object(2, "<< /Type /Pages /Kids [9 0 R 5 0 R 42 3 0 R] >>").object(5, "[ ]").object(3, page),
         "3"},
        {"no pages entry", testing::TestPdf().object(1, "<< /Type /Catalog >>"), "none"},
        {"type missing", testing::TestPdf().object(2, "<< /Type /Pages /Kids [3 0 R] >>").object(3, "<< /Kids [] >>"),
         "required object has an unexpected type: page tree node has a missing or unrecognized /Type"},
        {"unknown type", testing::TestPdf().object(2, "<< /Type /Page2 >>"),
         "required object has an unexpected type: page tree node has a missing or unrecognized /Type"},
        {"node contains itself", testing::TestPdf().object(2, "<< /Type /Pages /Kids [3 0 R 2 0 R] >>").object(3, page),
         "reference chain exceeds the configured depth of 256"},
        {"kid is a parent", testing::TestPdf()
                                .object(2, "<< /Type /Pages /Kids [4 0 R] >>")
                                .object(4, "<< /Type /Pages /Kids [2 0 R] >>"),
         "reference chain exceeds the configured depth of 256"},
    };
    for (const Case& c : cases) EXPECT_EQ(pages_outcome(c.pdf), c.expected) << c.name;
}

TEST(CollectPages, DepthAndNodeCountAreBounded) {
    // A chain of Pages nodes 2 -> 3 -> ... -> 6 whose last node is a page: five levels deep.
    testing::TestPdf chain;
    for (std::uint32_t number = 2; number < 6; ++number)
        chain.object(number, "<< /Type /Pages /Kids [" + std::to_string(number + 1) + " 0 R] >>");
    chain.object(6, "<< /Type /Page >>");
    // The depth counts every node on the path, the page included: objects 2 to 6 make five. A
    // limit of 5 passes and 4 fails.
    EXPECT_EQ(pages_outcome(chain, {.max_reference_depth = 5}), "6");
    EXPECT_EQ(pages_outcome(chain, {.max_reference_depth = 4}), "reference chain exceeds the configured depth of 4");

    // Every level references the next one twice: 2^40 leaves from a few objects.
    testing::TestPdf doubling;
    for (std::uint32_t number = 2; number < 42; ++number)
        doubling.object(number, "<< /Type /Pages /Kids [" + std::to_string(number + 1) + " 0 R " +
                                    std::to_string(number + 1) + " 0 R] >>");
    doubling.object(42, "<< /Type /Page >>");
    // Visits count repeats, so the walk stops at the 1001st node instead of visiting all 2^41 - 1
    // nodes. The count reported is one past the limit.
    EXPECT_EQ(pages_outcome(doubling, {.max_object_count = 1000}),
              "PDF contains 1001 objects, exceeding the 1000-object limit");
    // The chain visits five nodes, so a limit of 5 passes, while 4 fails and reports 5.
    EXPECT_EQ(pages_outcome(chain, {.max_object_count = 5}), "6");
    EXPECT_EQ(pages_outcome(chain, {.max_object_count = 4}), "PDF contains 5 objects, exceeding the 4-object limit");
}

// An id of a dictionary resolves to it: object 1 has two entries. An id of an array or of a
// missing object resolves to nothing. A direct entry returns its own one-entry dictionary.
TEST(PageEntry, ResolvesToTheDictionaryOfItsId) {
    const auto document = testing::load(
        testing::TestPdf().object(1, "<< /Type /Page /Rotate 90 >>").object(2, "[ ]").build());
    ASSERT_TRUE(document);
    pdf_reader::Dictionary direct;
    direct.set("Type", pdf_reader::Object::name("Page"));
    struct Case {
        PageEntry entry;
        std::size_t expected_size;  // 0: nothing
    };
    const Case cases[] = {
        {{PdfObjectId{1, 0}}, 2},
        {{PdfObjectId{2, 0}}, 0},
        {{PdfObjectId{3, 0}}, 0},
        {{direct}, 1},
    };
    for (const Case& c : cases) {
        const auto dictionary = c.entry.resolve(*document);
        // An empty result is counted as size 0, which is what the table's 0 stands for.
        EXPECT_EQ(dictionary ? dictionary->size() : 0, c.expected_size);
    }
}

}  // namespace
}  // namespace zezav_ivoridovid
