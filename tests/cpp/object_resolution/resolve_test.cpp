/*
 * Tests reference resolution against small generated PDFs. reference_chain builds a file whose
 * objects each point to the next, and testing::load parses it. resolve or resolve_optional then
 * follows a reference under a depth limit, and outcome or an inline ternary turns each result into
 * text for comparison. The cases pin where the depth limit applies, show that direct objects pass
 * through, and show how cycles, missing objects and wrong generations differ between the two
 * resolvers. A last test fills a Visited set with many ids and checks membership and size.
 */
#include "zezav_ivoridovid/object_resolution/resolve.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cpp/support/test_pdf.hpp"
#include "zezav_ivoridovid/object_resolution/visited.hpp"

namespace zezav_ivoridovid {
namespace {

using pdf_reader::Object;
using pdf_reader::ObjectId;

// Objects 1 .. length-1 each reference the next; the last one is a dictionary.
std::string reference_chain(std::uint32_t length) {
    testing::TestPdf pdf;
    // For length 3, object 1 is "2 0 R", object 2 is "3 0 R" and object 3 is the dictionary, so
    // resolving 1 0 R takes three reference steps.
    for (std::uint32_t number = 1; number < length; ++number)
        pdf.object(number, std::to_string(number + 1) + " 0 R");
    // With length 1 the loop runs zero times, so object 1 itself is the dictionary.
    pdf.object(length, "<< /End true >>");
    return pdf.build();
}

std::string outcome(const Result<Object, PdfError>& resolved) {
    // Errors are compared by their display() text. Any other non-dictionary result shows its kind
    // number, so a wrong kind fails with a readable value.
    if (!resolved) return resolved.error().display();
    return resolved.value().is_dictionary() ? "dictionary" : "kind " + std::to_string(int(resolved.value().kind()));
}

TEST(Resolve, ChainsUpToTheDepthResolve) {
    // The message embeds the configured depth, so each limit needs its own expected string.
    const std::string depth_error = "reference chain exceeds the configured depth of 256";
    struct Case {
        std::uint32_t chain_objects;  // references to follow = chain_objects
        std::size_t depth;
        std::string expected;
    };
    // {256, 256} succeeds and {257, 256} fails, so n chained objects need a depth of at least n.
    // Depth 1 is enough for a single reference, but depth 0 refuses even that.
    const Case cases[] = {
        {256, 256, "dictionary"},
        {257, 256, depth_error},
        {1, 1, "dictionary"},
        {1, 0, "reference chain exceeds the configured depth of 0"},
    };
    for (const Case& c : cases) {
        // The first reference points at object 1; a chain of n objects is followed in n steps.
        const auto document = testing::load(reference_chain(c.chain_objects));
        // ASSERT_TRUE returns from the whole test if a load fails, which skips the remaining
        // cases.
        ASSERT_TRUE(document);
        // The values streamed after EXPECT_EQ label which case failed inside the loop.
        EXPECT_EQ(outcome(resolve(*document, Object::reference({1, 0}), c.depth)), c.expected)
            << c.chain_objects << " objects, depth " << c.depth;
    }
}

TEST(Resolve, DirectObjectsComeBackUnchangedEvenAtDepthZero) {
    const auto document = testing::load(reference_chain(1));
    ASSERT_TRUE(document);
    // Depth 0 refuses any reference, yet the integer comes back as is, so a direct object uses up
    // none of the depth.
    const auto resolved = resolve(*document, Object::integer(7), 0);
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved.value().as_integer(), 7);
}

TEST(Resolve, CyclesAndMissingObjects) {
    // Object 1 loops on itself, objects 2 and 3 loop through each other, object 4 points at a
    // number that has no object, and object 5 is the only real value.
    const auto document = testing::load(testing::TestPdf()
                                            .object(1, "1 0 R")           // refers to itself
                                            .object(2, "3 0 R")           // 2 -> 3 -> 2
                                            .object(3, "2 0 R")
                                            .object(4, "99 0 R")          // to a missing object
                                            .object(5, "<< /A 1 >>")
                                            .build());
    ASSERT_TRUE(document);
    const std::string depth_error = "reference chain exceeds the configured depth of 256";
    // resolve reports a missing target as an unexpected-type error rather than as an empty result.
    const std::string missing = "required object has an unexpected type: missing indirect object";
    struct Case {
        ObjectId start;
        std::string resolve_text;
        std::string optional_text;
    };
    // resolve turns a missing target, an unknown number or a wrong generation into the missing
    // error, while resolve_optional reports those as absent. Cycles give the same depth error as
    // an overlong chain in both.
    const Case cases[] = {
        {{1, 0}, depth_error, depth_error},
        {{2, 0}, depth_error, depth_error},
        {{4, 0}, missing, "absent"},
        {{99, 0}, missing, "absent"},
        {{5, 1}, missing, "absent"},  // wrong generation
        {{5, 0}, "dictionary", "dictionary"},
    };
    for (const Case& c : cases) {
        const Object start = Object::reference(c.start);
        EXPECT_EQ(outcome(resolve(*document, start, 256)), c.resolve_text) << c.start.number;
        const auto optional = resolve_optional(*document, start, 256);
        // resolve_optional yields three layers: an error, an empty value meaning absent, or an
        // object reached through ->.
        const std::string optional_text = !optional                ? optional.error().display()
                                          : !optional.value()      ? "absent"
                                          : optional.value()->is_dictionary() ? "dictionary"
                                                                              : "other";
        EXPECT_EQ(optional_text, c.optional_text) << c.start.number;
    }
}

TEST(Visited, KeepsIdsBeyondTheInlineCapacity) {
    // Enough ids to spill and grow the spilled set several times, with extreme numbers and
    // generations among them.
    std::vector<ObjectId> ids = {{0, 0}, {0, 65535}, {4294967295u, 65535}, {4294967295u, 0}};
    // Numbers run from 7919 to 7,919,000, well below 2^32, so they stay distinct. Generations
    // cycle through 0, 1, 2, making 1004 distinct ids in all.
    for (std::uint32_t number = 1; number <= 1000; ++number) ids.push_back({number * 7919u, std::uint16_t(number % 3)});
    Visited visited;
    // insert returns true only for an id not yet present.
    for (const ObjectId id : ids) EXPECT_TRUE(visited.insert(id)) << id.number;
    EXPECT_EQ(visited.size(), ids.size());
    for (const ObjectId id : ids) {
        EXPECT_TRUE(visited.contains(id)) << id.number;
        // A repeat insert returns false and leaves the size unchanged, as the final check
        // confirms.
        EXPECT_FALSE(visited.insert(id)) << id.number;
    }
    // These ids are near misses. {7919, 0} differs only in generation from the stored {7919, 1},
    // since 1 % 3 is 1. {0, 1} sits between the stored generations 0 and 65535, and 4294967294 is
    // one below the largest stored number.
    for (const ObjectId absent : {ObjectId{1, 0}, ObjectId{7919, 0}, ObjectId{0, 1}, ObjectId{4294967294u, 65535}})
        EXPECT_FALSE(visited.contains(absent)) << absent.number;
    EXPECT_EQ(visited.size(), ids.size());
}

}  // namespace
}  // namespace zezav_ivoridovid
