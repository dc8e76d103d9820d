/*
 * Tests walk_inherited, which looks for a key on a dictionary and then on the chain of /Parent
 * dictionaries above it. inherited_rotate builds and loads a PDF, starts at the dictionary or
 * stream dictionary of the given object, and converts the first /Rotate found with as_integer.
 * Each case varies a three-level family, pinning which ancestor wins, when the walk yields absent
 * and how the depth limit counts parent steps.
 */
#include "zezav_ivoridovid/object_resolution/walk_inherited.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/support/test_pdf.hpp"

namespace zezav_ivoridovid {
namespace {

// The inherited /Rotate of object `start`, as text: the integer, "absent" or the error.
std::string inherited_rotate(const testing::TestPdf& pdf, std::uint32_t start, std::size_t depth = 256) {
    const auto document = testing::load(pdf.build());
    // "refused" and "no start node" keep setup failures apart from real walk results.
    if (!document) return "refused";
    const auto node = document->object({start, 0});
    if (!node || !node->dictionary_or_stream_dictionary()) return "no start node";
    const auto result = walk_inherited(*document, *node->dictionary_or_stream_dictionary(), "Rotate", depth,
                                       [](const pdf_reader::Object& value) { return value.as_integer(); });
    if (!result) return result.error().display();
    return result.value() ? std::to_string(*result.value()) : "absent";
}

TEST(WalkInherited, FindsTheNearestAncestorWithTheKey) {
    // Each call builds a fresh family. A later .object call with the same number replaces that
    // body, because objects is a map.
    const auto family = [] {
        return testing::TestPdf()
            .object(1, "<< /Parent 2 0 R >>")
            .object(2, "<< /Parent 3 0 R /Rotate 90 >>")
            .object(3, "<< /Rotate 180 >>");
    };
    const std::string depth_error = "reference chain exceeds the configured depth of ";
    struct Case {
        std::string name;
        testing::TestPdf pdf;
        std::uint32_t start;
        std::size_t depth;
        std::string expected;
    };
    // Depth counts parent steps. From object 1, reaching object 3 takes two /Parent steps, so
    // depth 2 finds 180 and depth 1 fails. Depth 0 still reads the starting node's own key. In
    // "unresolvable value stops the walk", object 2's /Rotate points at a missing object and the
    // result is absent, not object 3's 180. A parent loop ends only with the depth error.
    const Case cases[] = {
        {"own value", family().object(1, "<< /Parent 2 0 R /Rotate 270 >>"), 1, 256, "270"},
        {"parent's value", family(), 1, 256, "90"},
        {"indirect value", family().object(2, "<< /Parent 3 0 R /Rotate 4 0 R >>").object(4, "0"), 1, 256, "0"},
        {"grandparent's value", family().object(2, "<< /Parent 3 0 R >>"), 1, 256, "180"},
        {"nobody has it", family().object(3, "<< >>").object(2, "<< /Parent 3 0 R >>"), 1, 256, "absent"},
        {"found value of another kind", family().object(2, "<< /Rotate /Ninety >>"), 1, 256, "absent"},
        {"unresolvable value stops the walk", family().object(2, "<< /Parent 3 0 R /Rotate 9 0 R >>"), 1, 256,
         "absent"},
        {"parent is missing", family().object(1, "<< /Parent 9 0 R >>"), 1, 256, "absent"},
        {"parent is not a dictionary", family().object(1, "<< /Parent 4 0 R >>").object(4, "[ /Rotate 1 ]"), 1,
         256, "absent"},
        {"stream parent", family().object(2, testing::stream_body("/Rotate 45", "x")), 1, 256, "45"},
        {"parent loop", family().object(3, "<< /Parent 2 0 R >>").object(2, "<< /Parent 3 0 R >>"), 1, 256,
         depth_error + "256"},
        {"parent is the node itself", testing::TestPdf().object(1, "<< /Parent 1 0 R >>"), 1, 256,
         depth_error + "256"},
        {"depth allows two parents", family().object(2, "<< /Parent 3 0 R >>"), 1, 2, "180"},
        {"depth allows one parent", family().object(2, "<< /Parent 3 0 R >>"), 1, 1, depth_error + "1"},
        {"depth zero still reads the node", family().object(1, "<< /Rotate 1 >>"), 1, 0, "1"},
    };
    for (const Case& c : cases) EXPECT_EQ(inherited_rotate(c.pdf, c.start, c.depth), c.expected) << c.name;
}

}  // namespace
}  // namespace zezav_ivoridovid
