/*
 * Tests the typed dictionary lookups against one fixture dictionary. SetUp builds a PDF whose
 * object 1 holds entries of many kinds, both direct and by reference, then copies that dictionary
 * so each test can query it together with the loaded document used for resolving. The cases show
 * that a wrong kind, a null, a missing target and an absent key all read as absent, while a
 * reference loop surfaces as the depth error.
 */
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/support/test_pdf.hpp"

namespace zezav_ivoridovid {
namespace {

class TypedLookup : public ::testing::Test {
protected:
    void SetUp() override {
        // Object 2 is the integer 7 and object 3 is false, both reached through references. Object
        // 4 refers to itself, and 99 does not exist.
        document_ = testing::load(testing::TestPdf()
                                      .object(1, "<< /Bool true /Name /Value /Int 5 /IndirectInt 2 0 R"
                                                 " /IndirectBool 3 0 R /Text (abc) /Empty () /HexText <41>"
                                                 " /Null null /Missing 99 0 R /Looping 4 0 R >>")
                                      .object(2, "7")
                                      .object(3, "false")
                                      .object(4, "4 0 R")
                                      .build());
        // ASSERT_TRUE here stops the test before the document is dereferenced on the next line.
        ASSERT_TRUE(document_);
        // The dictionary is copied out of the document, but references inside it still resolve
        // against document_, which must outlive every lookup.
        dictionary_ = *document_->object({1, 0})->as_dictionary();
    }

    std::optional<pdf_reader::Document> document_;
    pdf_reader::Dictionary dictionary_;
};

// Each typed lookup rendered as text: the value, "absent", or the error.
template <typename T>
std::string text(const Result<std::optional<T>, PdfError>& result) {
    if (!result) return result.error().display();
    if (!result.value()) return "absent";
    // if constexpr is needed because std::to_string has no string overload. Booleans therefore
    // render as "1" and "0".
    if constexpr (std::is_same_v<T, std::string>)
        return *result.value();
    else
        return std::to_string(*result.value());
}

TEST_F(TypedLookup, KeepsOnlyValuesOfTheWantedKind) {
    struct Case {
        std::string key, as_bool, as_name, as_integer;
    };
    const std::string depth_error = "reference chain exceeds the configured depth of 256";
    // IndirectInt reaches 7 through object 2. Missing points at object 99 and reads as absent
    // rather than as an error, while Looping gives the depth error for all three kinds.
    const Case cases[] = {
        {"Bool", "1", "absent", "absent"},
        {"Name", "absent", "Value", "absent"},
        {"Int", "absent", "absent", "5"},
        {"IndirectInt", "absent", "absent", "7"},
        {"IndirectBool", "0", "absent", "absent"},
        {"Null", "absent", "absent", "absent"},
        {"Missing", "absent", "absent", "absent"},
        {"NotThere", "absent", "absent", "absent"},
        {"Looping", depth_error, depth_error, depth_error},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(resolved_bool(*document_, dictionary_, c.key, 256)), c.as_bool) << c.key;
        EXPECT_EQ(text(resolved_name(*document_, dictionary_, c.key, 256)), c.as_name) << c.key;
        EXPECT_EQ(text(resolved_integer(*document_, dictionary_, c.key, 256)), c.as_integer) << c.key;
    }
}

TEST_F(TypedLookup, NonEmptyStringEntries) {
    // A hex string counts as non-empty. An integer, a missing target or an absent key gives false,
    // not an error.
    const std::pair<std::string, bool> cases[] = {
        {"Text", true}, {"HexText", true}, {"Empty", false}, {"Int", false}, {"Missing", false}, {"NotThere", false},
    };
    for (const auto& [key, expected] : cases) {
        const auto result = has_non_empty_string_entry(*document_, dictionary_, key, 256);
        ASSERT_TRUE(result) << key;
        EXPECT_EQ(result.value(), expected) << key;
    }
    // Only the reference loop makes the lookup fail, so the Result itself is false.
    EXPECT_FALSE(has_non_empty_string_entry(*document_, dictionary_, "Looping", 256));
}

TEST_F(TypedLookup, ContainsKeyTreatsNullAsAbsentAndResolvesNothing) {
    // contains_key takes no document, so Missing and Looping count as present because their
    // references are never followed. Only a direct null reads as absent.
    const std::pair<std::string, bool> cases[] = {
        {"Bool", true}, {"Null", false}, {"NotThere", false}, {"Missing", true}, {"Looping", true},
    };
    for (const auto& [key, expected] : cases) EXPECT_EQ(contains_key(dictionary_, key), expected) << key;
}

}  // namespace
}  // namespace zezav_ivoridovid
