/*
 * Checks the standard structure type list and RoleMap: cycle detection, whether a standard type is
 * mapped to another name, resolution of a name to a standard type, and reading /RoleMap from a
 * structure tree root. Maps are built either from a RoleMapping directly or by RoleMap::read on a
 * loaded document. Resolution yields the first standard type reached. It yields nothing when the
 * chain ends on a non-standard name or loops.
 */
#include "zezav_ivoridovid/structure/role_map.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/cpp/structure/structure_test_pdf.hpp"
#include "zezav_ivoridovid/structure/standard_structure_types.hpp"

namespace zezav_ivoridovid {
namespace {

using Mapping = RoleMapping;
using Resolutions = std::vector<std::pair<std::string, std::optional<std::string>>>;

TEST(StandardStructureTypes, ExactNamesOnly) {
    // Matching is exact and case-sensitive: H1 through H6 pass, but H7, Lbody, a trailing space
    // and Artifact do not.
    for (const char* name : {"Document", "P", "H", "H6", "LBody", "Lbl", "TOCI", "Warichu", "Form", "Annot"})
        EXPECT_TRUE(is_standard_structure_type(name)) << name;
    for (const char* name : {"", "p", "H7", "Hx", "Lbody", "Artifact", "Document ", "Formula2"})
        EXPECT_FALSE(is_standard_structure_type(name)) << name;
}

struct RoleMapCase {
    const char* label;
    Mapping mapping;
    bool cycle;
    bool remapped;
    Resolutions resolutions;
};

TEST(RoleMap, CyclesRemappingsAndResolution) {
    // A standard type resolves to itself before its mapping is read, so P stays P even when mapped
    // to Span. Mapping a standard type to itself is a cycle but not a remapping; mapping it to
    // another name is a remapping. X leads into a circle without being in it, yet the map still
    // has a cycle and X stays unresolved.
    const RoleMapCase cases[] = {
        {"empty", {}, false, false, {{"P", "P"}, {"Foo", std::nullopt}}},
        {"one step", {{"Foo", "P"}}, false, false, {{"Foo", "P"}, {"Bar", std::nullopt}}},
        {"chain", {{"A", "B"}, {"B", "C"}, {"C", "Sect"}}, false, false, {{"A", "Sect"}, {"B", "Sect"}}},
        {"ends unmapped", {{"Foo", "Bar"}}, false, false, {{"Foo", std::nullopt}, {"Bar", std::nullopt}}},
        {"two-name circle", {{"Foo", "Bar"}, {"Bar", "Foo"}}, true, false, {{"Foo", std::nullopt}}},
        {"tail into a circle", {{"X", "A"}, {"A", "B"}, {"B", "A"}}, true, false, {{"X", std::nullopt}}},
        {"self map of a name", {{"Foo", "Foo"}}, true, false, {{"Foo", std::nullopt}}},
        {"standard remapped", {{"P", "Span"}}, false, true, {{"P", "P"}}},
        {"standard to itself", {{"P", "P"}}, true, false, {{"P", "P"}}},
        {"circle through standard types", {{"P", "Span"}, {"Span", "P"}}, true, true, {{"P", "P"}}},
        // Resolution stops at the first standard type even though the mapping goes on.
        {"through a remapped standard", {{"Foo", "Span"}, {"Span", "Bar"}}, false, true, {{"Foo", "Span"}}},
        {"stop at standard in a circle", {{"Foo", "P"}, {"P", "Foo"}}, true, true, {{"Foo", "P"}}},
        {"names are case-sensitive", {{"para", "p"}}, false, false, {{"para", std::nullopt}}},
    };
    for (const auto& c : cases) {
        const RoleMap role_map(c.mapping);
        EXPECT_EQ(role_map.has_cycle(), c.cycle) << c.label;
        EXPECT_EQ(role_map.remaps_standard_type(), c.remapped) << c.label;
        for (const auto& [name, expected] : c.resolutions) {
            const auto resolved = role_map.resolved_standard_type(name);
            // The resolved view is copied into an optional string so it compares with the expected
            // value.
            EXPECT_EQ(resolved ? std::optional<std::string>(*resolved) : std::nullopt, expected)
                << c.label << " " << name;
        }
    }
}

// A long chain and a long circle are worked out in one pass each, not once per name.
TEST(RoleMap, LongChainsResolve) {
    Mapping chain, circle;
    constexpr int length = 20000;
    // N0 through N19999 each map to the next name, and the last maps to Div. In the circle, N19999
    // maps back to N0.
    for (int i = 0; i < length; ++i) {
        chain["N" + std::to_string(i)] = i + 1 < length ? "N" + std::to_string(i + 1) : "Div";
        circle["N" + std::to_string(i)] = "N" + std::to_string((i + 1) % length);
    }
    const RoleMap chained(chain), circled(circle);
    EXPECT_FALSE(chained.has_cycle());
    EXPECT_EQ(chained.resolved_standard_type("N0"), "Div");
    EXPECT_TRUE(circled.has_cycle());
    EXPECT_EQ(circled.resolved_standard_type("N0"), std::nullopt);
}

Result<RoleMap, PdfError> read_role_map(const std::string& role_map, const std::string& more_objects_3 = "null",
                                        const SafetyLimits& limits = {}) {
    // Object 1 is the root carrying the /RoleMap under test, object 3 holds a value it may refer
    // to, and object 4 refers to itself. A load failure is turned into a Parse error.
    testing::TestPdf pdf;
    pdf.object(1, "<< /Type /StructTreeRoot /RoleMap " + role_map + " >>").object(3, more_objects_3).object(4, "4 0 R");
    const auto document = testing::load(pdf.build());
    if (!document) return PdfError{PdfError::Parse{"test document does not load"}};
    return RoleMap::read(*document, *document->object({1, 0})->as_dictionary(), limits);
}

TEST(RoleMap, ReadKeepsNameValuesOnly) {
    // Only name values are kept: /Ref resolves through 3 0 R to /Span. A number, a string and a
    // missing reference are dropped without failing the read.
    const auto role_map = read_role_map("<< /Foo /P /Num 3 /Str (P) /Ref 3 0 R /Missing 9 0 R >>", "/Span");
    ASSERT_TRUE(role_map);
    EXPECT_EQ(role_map.value().resolved_standard_type("Foo"), "P");
    EXPECT_EQ(role_map.value().resolved_standard_type("Ref"), "Span");
    for (const char* ignored : {"Num", "Str", "Missing"})
        EXPECT_EQ(role_map.value().resolved_standard_type(ignored), std::nullopt) << ignored;
}

TEST(RoleMap, ReadFromAReferenceOrNothing) {
    const auto referenced = read_role_map("3 0 R", "<< /Foo /P >>");
    ASSERT_TRUE(referenced);
    EXPECT_EQ(referenced.value().resolved_standard_type("Foo"), "P");
    // A name, an array or a missing reference in place of the dictionary gives an empty map rather
    // than an error.
    for (const char* value : {"/RoleMap", "[/Foo /P]", "9 0 R"}) {
        const auto role_map = read_role_map(value);
        ASSERT_TRUE(role_map) << value;
        EXPECT_EQ(role_map.value().resolved_standard_type("Foo"), std::nullopt) << value;
    }
}

TEST(RoleMap, ReadExaminesAtMostTheObjectLimit) {
    SafetyLimits limits;
    limits.max_object_count = 2;
    // B is still resolved but C is dropped, and the read succeeds instead of failing on the limit.
    const auto role_map = read_role_map("<< /A /P /B /P /C /P >>", "null", limits);
    ASSERT_TRUE(role_map);
    EXPECT_EQ(role_map.value().resolved_standard_type("B"), "P");
    EXPECT_EQ(role_map.value().resolved_standard_type("C"), std::nullopt);
}

TEST(RoleMap, ReadFailsOnAReferenceCircle) {
    // Unlike a missing reference, a reference circle fails the whole read once it passes the
    // default depth of 256.
    const auto role_map = read_role_map("<< /Foo 4 0 R >>");
    ASSERT_FALSE(role_map);
    EXPECT_EQ(role_map.error().display(), "reference chain exceeds the configured depth of 256");
}

}  // namespace
}  // namespace zezav_ivoridovid
