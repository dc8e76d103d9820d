/*
 * Checks that the content operation reader splits content bytes into operators with their
 * operands, skips malformed syntax instead of failing, and stops at excessive nesting. The read
 * helper drives the reader as a caller must: one name table, operand buffer and limits object are
 * reused across calls to next, and the buffer and limits are cleared after each operation is
 * copied out. The names helper renders the result as "op(count) " so whole sequences compare in
 * one string.
 */
#include "zezav_ivoridovid/content/content_operation_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zezav_ivoridovid {
namespace {

struct Operation {
    std::string name;
    std::vector<pdf_reader::Object> operands;
};

std::vector<Operation> read(const std::string& content) {
    pdf_reader::NameTable names;
    ContentOperationReader reader(content, names);
    OperandBuffer operands;
    ContentOperandLimits limits;
    std::vector<Operation> operations;
    std::string name;
    // next fills name and operands and returns false at the end of the content; the operands go
    // into the Operation before clear() because the buffer is reused for the next operator.
    while (reader.next(name, operands, limits)) {
        operations.push_back({name, operands.kept()});
        operands.clear();
        limits.clear();
    }
    return operations;
}

std::string names(const std::vector<Operation>& operations) {
    std::string text;
    for (const auto& operation : operations) {
        text += operation.name + "(" + std::to_string(operation.operands.size()) + ") ";
    }
    return text;
}

TEST(ContentOperationReader, OperatorsAndTheirOperands) {
    const auto operations = read("q 1 0 0 1 10.5 20 cm /F1 12 Tf [(A) -120 (B)] TJ <<  /MCID 3 >> BDC EMC Q");
    // cm takes six numbers, TJ has a single operand because the whole bracketed array is one
    // object, and BDC counts 1 because its dictionary is its only operand.
    ASSERT_EQ(names(operations), "q(0) cm(6) Tf(2) TJ(1) BDC(1) EMC(0) Q(0) ");
    EXPECT_TRUE(operations[2].operands[0].is_name("F1"));
    EXPECT_EQ(operations[3].operands[0].as_array()->size(), 3u);
    EXPECT_EQ(operations[4].operands[0].as_dictionary()->get("MCID").as_integer(), 3);
}

TEST(ContentOperationReader, GarbageIsSkipped) {
    struct Case {
        std::string content, expected;
    };
    const Case cases[] = {
        {"1 2 ) m", "m(0) "},                 // a stray delimiter drops the operands before it
        {"} { 5 w", "w(1) "},
        {"[1 2 3 w", ""},                     // unterminated array
        {"(unterminated Tj", ""},
        {"<41GG> Tj 3 w", "Tj(0) w(1) "},     // bad hex string
        {"] >> 0 g", "g(1) "},
        {"true false null d0", "d0(3) "},
        {"1 0 R", "R(2) "},                   // no references among operands
        {"", ""},
        // A BI without dictionary and ID (as left after inline images were cut out) stands alone.
        {" BI  Q", "BI(0) Q(0) "},
        {"BI /W ] Q", "BI(0) Q(0) "},
    };
    for (const auto& c : cases) EXPECT_EQ(names(read(c.content)), c.expected) << c.content;
}

TEST(ContentOperationReader, NestingBeyondTheLimitEndsTheContent) {
    const std::size_t deep = ContentOperationReader::max_nesting + 1;
    // One bracket more than max_nesting makes the reader give up on the rest of the content, so
    // neither x nor the closing Q is reported, only the q before it.
    EXPECT_EQ(names(read("q " + std::string(deep, '[') + std::string(deep, ']') + " x Q")), "q(0) ");
}

}  // namespace
}  // namespace zezav_ivoridovid
