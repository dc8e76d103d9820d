/*
 * NameTable interns name objects so that equal names share one node, compared here by the pointer
 * from as_name, and ObjectParser routes names through a table handed to it.
 */
#include "pdf_reader/object/name_table.hpp"

#include <gtest/gtest.h>

#include <string>

#include "pdf_reader/syntax/lexer.hpp"
#include "pdf_reader/syntax/object_parser.hpp"

namespace pdf_reader {
namespace {

TEST(NameTable, EqualShortNamesShareOneNode) {
    NameTable names;
    const Object first = names.name("Font");
    const Object second = names.name("Font");
    ASSERT_TRUE(first.is_name());
    EXPECT_EQ(*second.as_name(), "Font");
    EXPECT_EQ(first.as_name(), second.as_name());
    EXPECT_NE(names.name("Page").as_name(), first.as_name());
}

// A name longer than max_length is never shared; once max_names distinct names are stored, a new
// name still gets a correct node of its own, while names already stored stay shared.
TEST(NameTable, LongNamesAndNamesPastTheBoundStayApart) {
    NameTable names;
    const std::string long_name(NameTable::max_length + 1, 'a');
    EXPECT_NE(names.name(long_name).as_name(), names.name(long_name).as_name());
    for (std::size_t i = 0; i < NameTable::max_names; ++i) names.name("n" + std::to_string(i));
    const Object late = names.name("late");
    EXPECT_EQ(*late.as_name(), "late");
    EXPECT_NE(late.as_name(), names.name("late").as_name());
    EXPECT_EQ(names.name("n0").as_name(), names.name("n0").as_name());
}

TEST(NameTable, ParserSharesNamesThroughTheTable) {
    NameTable names;
    Lexer lexer("<< /Type /Font /Sub [/Font] >>", 0);
    ObjectParser parser(lexer, 8, &names);
    const auto value = parser.parse();
    ASSERT_TRUE(value && value->as_dictionary());
    const Dictionary& dictionary = *value->as_dictionary();
    // Type and the name inside the Sub array come from separate tokens, so equal pointers show
    // both went through the table.
    EXPECT_EQ(dictionary.get("Type").as_name(), dictionary.get("Sub").as_array()->front().as_name());
}

}  // namespace
}  // namespace pdf_reader
