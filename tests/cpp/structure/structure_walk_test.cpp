/*
 * Tests the structure-tree walk behind inspect_objects by building small tagged object sets and
 * checking the summary it returns. The tests cover which elements lack a /P parent and in what
 * order, whether used structure types resolve through /RoleMap, and which page and MCID pairs fall
 * under a language. They also cover which circles, depths or object counts end the walk with an
 * error. Every test is table-driven: a labelled case array is looped over, and the label is
 * streamed into each failing expectation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cpp/structure/structure_test_pdf.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::inspect_objects;
using testing::Objects;
using testing::tagged;

// Every missing-parent finding must carry exactly this message, and missing_parent_ids checks it
// for each finding it collects.
const std::string missing_parent = "a structure element dictionary does not contain the /P parent entry";

// Taking objects by value lets a temporary from tagged() be extended and returned without touching
// the caller's set.
Objects with(Objects objects, const Objects& more) {
    objects.insert(more.begin(), more.end());
    return objects;
}

// Collects each missing-parent finding's object id in summary order, using std::nullopt for an
// element written directly inside its parent. Any finding with another message fails the test but
// does not stop it.
std::vector<std::optional<PdfObjectId>> missing_parent_ids(const StructureTreeSummary& summary) {
    std::vector<std::optional<PdfObjectId>> ids;
    for (const auto& finding : summary.missing_parent) {
        EXPECT_EQ(finding.message, missing_parent);
        ids.push_back(finding.object_id);
    }
    return ids;
}

struct ParentCase {
    const char* label;
    Objects objects;
    std::vector<std::optional<PdfObjectId>> missing;  // in walk order
};

// Several cases each pin one behaviour. /P null counts as missing. A single kid need not sit in an
// array. Depth-first order puts 4, the kid of 3, before the direct sibling. A kid shared by two
// parents is reported once per visit. /P links are never followed, so a /P circle adds nothing.
TEST(StructureWalk, ElementsWithoutParent) {
    const PdfObjectId three{3, 0}, four{4, 0};
    // In the "other kids" case, numbers, names, strings, null, booleans, a reference to the absent
    // object 9, the stream object 3 and array nesting are passed over. The element 4 inside [[4 0
    // R]] is still reached.
    const ParentCase cases[] = {
        {"all have /P", with(tagged("[3 0 R]"), {{3, "<< /S /P /P 2 0 R >>"}}), {}},
        {"two without /P",
         with(tagged("[3 0 R 4 0 R]"), {{3, "<< /S /P >>"}, {4, "<< /S /Span /P null >>"}}),
         {three, four}},
        {"single kid, no array", with(tagged("3 0 R"), {{3, "<< /S /P >>"}}), {three}},
        {"direct element has no id", tagged("<< /S /P /K << /S /Span /P 2 0 R >> >>"), {std::nullopt}},
        {"depth first, kids in order",
         with(tagged("[3 0 R << /S /P >>]"), {{3, "<< /S /Sect /P 2 0 R /K [4 0 R] >>"}, {4, "<< /S /P >>"}}),
         {four, std::nullopt}},
        {"shared kid walked twice",
         with(tagged("[3 0 R 5 0 R]"),
              {{3, "<< /S /Div /P 2 0 R /K 4 0 R >>"}, {5, "<< /S /Div /P 2 0 R /K [4 0 R] >>"}, {4, "<< /S /P >>"}}),
         {four, four}},
        {"/P links in a circle are not followed",
         with(tagged("[3 0 R]"), {{3, "<< /S /Sect /P 4 0 R /K 4 0 R >>"}, {4, "<< /S /P /P 3 0 R >>"}}),
         {}},
        {"/S not a name skips the element and its kids",
         with(tagged("[3 0 R]"), {{3, "<< /S (Sect) /K 4 0 R >>"}, {4, "<< /S /P >>"}}),
         {}},
        {"/S through a reference", with(tagged("[3 0 R]"), {{3, "<< /S 4 0 R >>"}, {4, "/P"}}), {three}},
        {"marked-content and object references are not elements",
         tagged("[<< /Type /MCR /MCID 0 >> << /Type /OBJR /Obj 2 0 R >>]"),
         {}},
        {"other kids are skipped",
         with(tagged("[0 /P (P) null true 9 0 R 3 0 R [[4 0 R]]]"),
              {{3, "<< /Length 0 >>\nstream\n\nendstream"}, {4, "<< /S /P >>"}}),
         {four}},
        {"kids array behind a reference", with(tagged("3 0 R"), {{3, "[4 0 R]"}, {4, "<< /S /P >>"}}), {four}},
    };
    for (const auto& c : cases) {
        const auto summary = inspect_objects(c.objects);
        // ASSERT stops the whole test at the first case whose inspection fails, so later cases are
        // not run.
        ASSERT_TRUE(summary) << c.label << ": " << summary.error().display();
        EXPECT_EQ(missing_parent_ids(summary.value()), c.missing) << c.label;
    }
}

// root_entries is passed as the second argument of tagged and carries any /RoleMap. element_type
// is the /S of the single element, and unresolved is the expected role_map_unresolved.
struct UnresolvedCase {
    const char* label;
    std::string root_entries;
    std::string element_type;
    bool unresolved;
};

// Only types that some element uses must resolve. /Foo mapped to /P resolves, while /Foo mapped to
// /Bar does not. An unresolved mapping for an unused name is ignored, and a /Foo–/Bar circle ends
// as unresolved instead of looping.
TEST(StructureWalk, UsedTypesMustResolve) {
    const UnresolvedCase cases[] = {
        {"standard type", "", "/P", false},
        {"unmapped name", "", "/Foo", true},
        {"mapped to a standard type", "/RoleMap << /Foo /P >>", "/Foo", false},
        {"mapped to an unmapped name", "/RoleMap << /Foo /Bar >>", "/Foo", true},
        {"unmapped name not used", "/RoleMap << /Foo /Bar >>", "/P", false},
        {"used name in a circle", "/RoleMap << /Foo /Bar /Bar /Foo >>", "/Foo", true},
    };
    for (const auto& c : cases) {
        // The element carries /P 2 0 R, so it adds no missing-parent finding, and its /S is
        // spliced in exactly as written.
        const auto summary = inspect_objects(tagged("[<< /S " + c.element_type + " /P 2 0 R >>]", c.root_entries));
        ASSERT_TRUE(summary) << c.label;
        EXPECT_EQ(summary.value().role_map_unresolved, c.unresolved) << c.label;
    }
}

struct MarkCase {
    const char* label;
    Objects objects;
    // Each expected mark pairs a page id with an MCID, e.g. {page9, 2} for MCID 2 on object 9.
    std::set<LanguageMark> marks;
};

// An MCID counts only when the element or an ancestor has /Lang, of any value, and a page is known
// as a reference from an MCR, the element or an ancestor. For example, a /Sect with /Lang and /Pg
// 9 passes both to its first P, giving {9, 5}. Its sibling's own /Pg 8 overrides the page, giving
// {8, 6}.
TEST(StructureWalk, LanguageMarks) {
    const PdfObjectId page8{8, 0}, page9{9, 0};
    const MarkCase cases[] = {
        {"no language", tagged("[<< /S /P /Pg 9 0 R /K [0 1] >>]"), {}},
        {"own language, MCIDs and references",
         tagged(
             "[<< /S /P /Lang (en) /Pg 9 0 R /K [0 << /Type /MCR /MCID 2 >> << /Type /MCR /Pg 8 0 R /MCID 3 >>] >>]"),
         {{page9, 0}, {page9, 2}, {page8, 3}}},
        {"single MCID", tagged("[<< /S /P /Lang (en) /Pg 9 0 R /K 4 >>]"), {{page9, 4}}},
        {"a /Lang of any value counts", tagged("[<< /S /P /Lang null /Pg 9 0 R /K 4 >>]"), {{page9, 4}}},
        {"inherited language and page",
         tagged("[<< /S /Sect /Lang (en) /Pg 9 0 R /K [<< /S /P /K 5 >> << /S /P /Pg 8 0 R /K [6] >>] >>]"),
         {{page9, 5}, {page8, 6}}},
        {"language below the element only",
         tagged("[<< /S /Sect /Pg 9 0 R /K [1 << /S /P /Lang (de) /K 5 >>] >>]"),
         {{page9, 5}}},
        {"no page known", tagged("[<< /S /P /Lang (en) /K [0 << /Type /MCR /MCID 1 >>] >>]"), {}},
        {"MCR carries its own page",
         tagged("[<< /S /P /Lang (en) /K << /Type /MCR /Pg 8 0 R /MCID 1 >> >>]"),
         {{page8, 1}}},
        {"direct /Pg dictionary is no page", tagged("[<< /S /P /Lang (en) /Pg << >> /K 1 >>]"), {}},
        {"element skipped for its /S passes nothing on",
         tagged("[<< /S (P) /Lang (en) /Pg 9 0 R /K [<< /S /Span /K 2 >>] >>]"),
         {}},
    };
    for (const auto& c : cases) {
        const auto summary = inspect_objects(c.objects);
        ASSERT_TRUE(summary) << c.label << ": " << summary.error().display();
        EXPECT_EQ(summary.value().language_marks, c.marks) << c.label;
    }
}

// Elements 3, 4, ... each holding the next as their only kid, `count` in all.
Objects chain_of_elements(int count, bool through_arrays) {
    // Object 3 is the tree's only kid, and element 3+i points to 3+i+1. The last element holds
    // MCID 0, so the chain ends at a non-element kid. For example, count 3 gives 3 → 4 → 5, with 5
    // holding /K 0.
    Objects objects = tagged("3 0 R");
    for (int i = 0; i < count; ++i) {
        const std::uint32_t number = 3 + i;
        std::string kids = i + 1 < count ? std::to_string(number + 1) + " 0 R" : "0";
        // With arrays, each link adds one more nesting level, which the depth limit counts as
        // well.
        if (through_arrays) kids = "[" + kids + "]";
        objects[number] = "<< /S /Div /P 2 0 R /K " + kids + " >>";
    }
    return objects;
}

struct ErrorCase {
    const char* label;
    Objects objects;
    SafetyLimits limits;
    // The expected error text, or std::nullopt when inspection must succeed.
    std::optional<std::string> error;
};

// Default limits except for the reference depth.
SafetyLimits depth_limit(std::size_t depth) {
    SafetyLimits limits;
    limits.max_reference_depth = depth;
    return limits;
}

// Default limits except for the object count.
SafetyLimits object_limit(std::size_t count) {
    SafetyLimits limits;
    limits.max_object_count = count;
    return limits;
}

// Each level's two kids are the same next level: 2^40 paths through 40 objects.
Objects doubling_levels() {
    // Object 43 closes the last level. Visiting every path would take 2^40 steps, so the case
    // expects each visit to count against max_object_count and the walk to stop at 10001.
    Objects objects = tagged("3 0 R");
    for (std::uint32_t level = 0; level < 40; ++level) {
        const std::string next = std::to_string(level + 4) + " 0 R";
        objects[3 + level] = "<< /S /Div /P 2 0 R /K [" + next + " " + next + "] >>";
    }
    objects[43] = "<< /S /P /P 2 0 R >>";
    return objects;
}

// A circle through /K is caught only by the default depth of 256. An element skipped for a
// non-name /S is never entered, so its self-reference does no harm. Kid visits count as objects:
// ten integer kids against a limit of 5 stop at the sixth.
TEST(StructureWalk, CirclesDepthAndSharingEndTheWalk) {
    const std::string depth_256 = "reference chain exceeds the configured depth of 256";
    const ErrorCase cases[] = {
        {"element is its own kid", with(tagged("[3 0 R]"), {{3, "<< /S /Div /P 2 0 R /K [3 0 R] >>"}}), {}, depth_256},
        {"two elements in a circle",
         with(tagged("[3 0 R]"), {{3, "<< /S /Div /P 2 0 R /K 4 0 R >>"}, {4, "<< /S /P /P 3 0 R /K [3 0 R] >>"}}),
         {},
         depth_256},
        {"circle below a skipped /S is never reached",
         with(tagged("[3 0 R]"), {{3, "<< /S 7 /K 3 0 R >>"}}),
         {},
         std::nullopt},
        {"within the depth limit", chain_of_elements(4, false), depth_limit(5), std::nullopt},
        {"beyond the depth limit", chain_of_elements(8, false), depth_limit(5),
         "reference chain exceeds the configured depth of 5"},
        {"arrays count as levels", chain_of_elements(4, true), depth_limit(5),
         "reference chain exceeds the configured depth of 5"},
        {"nested arrays", tagged("[[[[[[[[<< /S /P >>]]]]]]]]"), depth_limit(5),
         "reference chain exceeds the configured depth of 5"},
        {"deeper than the default", chain_of_elements(300, false), {}, depth_256},
        {"kids beyond the object limit", tagged("[1 2 3 4 5 6 7 8 9 10]"), object_limit(5),
         "PDF contains 6 objects, exceeding the 5-object limit"},
        {"sharing that doubles at every level", doubling_levels(), object_limit(10000),
         "PDF contains 10001 objects, exceeding the 10000-object limit"},
    };
    for (const auto& c : cases) {
        const auto summary = inspect_objects(c.objects, c.limits);
        // Success maps to std::nullopt, so both outcomes are compared with c.error in one
        // expectation.
        EXPECT_EQ(summary ? std::nullopt : std::optional(summary.error().display()), c.error) << c.label;
    }
}

// The walk keeps its own stack, so a tree as deep as a generous limit allows cannot exhaust
// the thread's stack.
TEST(StructureWalk, VeryDeepTreeWithinAGenerousLimit) {
    // Each of the 20,000 links nests an element and an array, about 40,000 levels, which stays
    // under the 100,000 limit.
    const auto summary = inspect_objects(chain_of_elements(20000, true), depth_limit(100000));
    ASSERT_TRUE(summary) << summary.error().display();
    // Every element in the chain has /P 2 0 R, so no finding is expected.
    EXPECT_TRUE(summary.value().missing_parent.empty());
}

}  // namespace
}  // namespace zezav_ivoridovid
