/*
 * Checks direct_structure_kids, any_direct_structure_kid and attributes_contain_role on small
 * loaded documents. document_with puts the object under test at 1, beside fixed objects: 3 is an
 * element typed Foo, 4 an array of an inline LI and 3 0 R, 5 an attribute dictionary with a /Role,
 * and 6 a reference to itself. Kids are compared as text giving the written type, the type
 * resolved through the role map, and the object number.
 */
#include "zezav_ivoridovid/structure/direct_structure_kids.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cpp/support/test_pdf.hpp"
#include "zezav_ivoridovid/structure/attribute_role.hpp"

namespace zezav_ivoridovid {
namespace {

// Object 1 is the element (or attribute object) under test; 3, 4 and 5 are what it refers to.
std::optional<pdf_reader::Document> document_with(const std::string& object_1) {
    testing::TestPdf pdf;
    // Object 6 refers only to itself, so following it exceeds the reference depth.
    pdf.object(1, object_1)
        .object(3, "<< /S /Foo /P 1 0 R >>")
        .object(4, "[<< /S /LI >> 3 0 R]")
        .object(5, "<< /O /Table /Role /rb >>")
        .object(6, "6 0 R");
    return testing::load(pdf.build());
}

struct KidsCase {
    const char* element;
    std::vector<std::string> kids;  // "written type > resolved type @ object number"
};

std::string describe(const StructureKid& kid) {
    std::string text = kid.written_type + " > " + (kid.type ? std::string(*kid.type) : "none");
    if (kid.id) text += " @ " + std::to_string(kid.id->object_number);
    return text;
}

TEST(DirectStructureKids, OnlyDictionariesWithANameType) {
    const RoleMap role_map(RoleMapping{{"Foo", "Caption"}});
    // Only dictionaries whose /S is a name become kids. MCIDs, MCR and OBJR dictionaries, a string
    // /S, a missing 9 0 R, a bare name and a nested array are all skipped. Kids listed through 4 0
    // R keep their own ids, so the inline LI has none while 3 keeps @ 3. Bar is not in the role
    // map and resolves to none.
    const KidsCase cases[] = {
        {"<< /S /L >>", {}},
        {"<< /S /L /K 3 0 R >>", {"Foo > Caption @ 3"}},
        {"<< /S /L /K << /S /LI >> >>", {"LI > LI"}},
        {"<< /S /L /K 4 0 R >>", {"LI > LI", "Foo > Caption @ 3"}},
        {"<< /S /L /K [0 << /Type /MCR /MCID 1 >> << /Type /OBJR /Obj 3 0 R >> << /S /Bar >> 3 0 R] >>",
         {"Bar > none", "Foo > Caption @ 3"}},
        {"<< /S /L /K [<< /S (LI) >> 9 0 R /LI [<< /S /LI >>]] >>", {}},
    };
    for (const auto& c : cases) {
        const auto document = document_with(c.element);
        ASSERT_TRUE(document) << c.element;
        const auto kids = direct_structure_kids(*document, *document->object({1, 0})->as_dictionary(), role_map, {});
        ASSERT_TRUE(kids) << c.element;
        std::vector<std::string> described;
        for (const auto& kid : kids.value()) described.push_back(describe(kid));
        EXPECT_EQ(described, c.kids) << c.element;
    }
}

TEST(DirectStructureKids, ExamineAtMostTheObjectLimitAndStopAtCircles) {
    const auto document = document_with("<< /S /L /K [<< /S /LI >> << /S /LI >> << /S /LI >> 6 0 R] >>");
    ASSERT_TRUE(document);
    const auto& element = *document->object({1, 0})->as_dictionary();
    SafetyLimits limits;
    // With a limit of two objects, the three inline LI kids are cut to two and the call still
    // succeeds. With default limits, the walk reaches 6 0 R and fails.
    limits.max_object_count = 2;
    const auto kids = direct_structure_kids(*document, element, RoleMap(), limits);
    ASSERT_TRUE(kids);
    EXPECT_EQ(kids.value().size(), 2u);
    const auto circle = direct_structure_kids(*document, element, RoleMap(), {});
    ASSERT_FALSE(circle);
    EXPECT_EQ(circle.error().display(), "reference chain exceeds the configured depth of 256");
}

TEST(DirectStructureKids, AnyKidAnswersThePredicate) {
    const auto document = document_with("<< /S /L /K 4 0 R >>");
    ASSERT_TRUE(document);
    const auto& element = *document->object({1, 0})->as_dictionary();
    const RoleMap role_map(RoleMapping{{"Foo", "Caption"}});
    // An error from the search counts as false. The predicate compares the resolved type, so the
    // kid written Foo matches as Caption.
    const auto is = [&](std::string_view type) {
        auto found = any_direct_structure_kid(*document, element, role_map, {},
                                              [&](const StructureKid& kid) { return kid.type == type; });
        return found && found.value();
    };
    EXPECT_TRUE(is("Caption"));
    EXPECT_TRUE(is("LI"));
    EXPECT_FALSE(is("Lbl"));
}

struct RoleCase {
    const char* attributes;
    bool role;
};

TEST(AttributesContainRole, DictionaryOrArrayOfThem) {
    // A /Role counts when found directly, through 5 0 R, inside an array that also holds the
    // integer 0, or in a stream's dictionary. A null /Role, a missing 9 0 R and a bare name do
    // not.
    const RoleCase cases[] = {
        {"<< /O /Layout >>", false},
        {"<< /O /PrintField /Role /cb >>", true},
        {"<< /Role null >>", false},
        {"5 0 R", true},
        {"[<< /O /Layout >> 0 5 0 R]", true},
        {"[<< /O /Layout >> 9 0 R]", false},
        {"<< /Length 0 /Role /pb >>\nstream\n\nendstream", true},
        {"/Role", false},
    };
    for (const auto& c : cases) {
        const auto document = document_with(c.attributes);
        ASSERT_TRUE(document) << c.attributes;
        const auto found = attributes_contain_role(*document, pdf_reader::Object::reference({1, 0}), {});
        ASSERT_TRUE(found) << c.attributes;
        EXPECT_EQ(found.value(), c.role) << c.attributes;
    }
}

}  // namespace
}  // namespace zezav_ivoridovid
