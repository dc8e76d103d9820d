/*
 * Tests measure_header_line against a table of header and binary-comment cases, has_data_after_eof
 * against trailing bytes, and is_linearized against files built by linearized_file. That helper
 * writes the linearization dictionary through TestPdf and then patches /L in place, letting each
 * case vary the bytes before the object, the extra entries and the declared length.
 */
#include "zezav_ivoridovid/syntax/header_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "zezav_ivoridovid/syntax/linearization.hpp"
#include "tests/cpp/support/test_pdf.hpp"

namespace zezav_ivoridovid {
namespace {

// `offset` defaults to 0; only the case with bytes before the header sets it.
struct HeaderCase {
    std::string input;
    bool valid;
    bool valid_pdfa2;
    bool binary_comment;
    std::uint64_t offset = 0;
};

TEST(HeaderLine, MeasuresHeaderAndBinaryComment) {
    // The cases expect a space before the line end to void the header, 2.0 and 1.8 to be valid but
    // not for PDF/A-2, and the binary comment to need four bytes after % on the very next line,
    // followed by a line end or the end of input.
    const HeaderCase cases[] = {
        {"%PDF-1.4\r\n%\xE2\xE3\xCF\xD3\n", true, true, true},
        {"%PDF-1.4\r%\xE2\xE3\xCF\xD3", true, true, true},
        {"%PDF-1.4 \n%\xE2\xE3\xCF\xD3\n", false, false, true},
        {"%PDF-2.0\n%\xE2\xE3\xCF\xD3\n", true, false, true},
        {"%PDF-1.8\n", true, false, false},
        {"%PDF-a.4\n", false, false, false},
        {"abc%PDF-1.4\n%\xE2\xE3\xCF\xD3\n", false, false, true, 3},
        {"%PDF-1.4\n%\xE2\xE3\xCFx\n", true, true, false},
        {"%PDF-1.4\n%\xE2\xE3\xCF", true, true, false},
        {"%PDF-1.4\n\n%\xE2\xE3\xCF\xD3", true, true, false},
        {"%PDF-1.4", false, false, false},
        {"no header\n%\xE2\xE3\xCF\xD3\n", false, false, false},
        {"", false, false, false},
    };
    for (const auto& c : cases) {
        HeaderSummary header;
        measure_header_line(c.input, header);
        EXPECT_EQ(header.header_valid, c.valid) << c.input;
        EXPECT_EQ(header.header_valid_pdfa2, c.valid_pdfa2) << c.input;
        EXPECT_EQ(header.binary_comment_valid, c.binary_comment) << c.input;
        EXPECT_EQ(header.header_offset, c.offset) << c.input;
    }
}

TEST(HeaderLine, TellsAWellFormedPdf2Header) {
    // A header counts as PDF 2.0 only at offset 0 and without a trailing space.
    const std::pair<std::string_view, bool> cases[] = {
        {"%PDF-2.0\n", true}, {"%PDF-1.7\r\n", false}, {"%PDF-2.0 \n", false}, {"abc%PDF-2.0\n", false}};
    for (const auto& [input, pdf_2] : cases) {
        HeaderSummary header;
        measure_header_line(input, header);
        EXPECT_EQ(header.header_pdf_2, pdf_2) << input;
    }
}

TEST(HeaderLine, DataAfterTheLastEof) {
    // The cases expect one CR, LF or CRLF after the last %%EOF to count as no data, while a second
    // line end, a space or a missing marker counts as data; only the final marker matters.
    const std::pair<std::string, bool> cases[] = {
        {"%%EOF", false},      {"%%EOF\r\n", false}, {"%%EOF\r", false},      {"%%EOF\n", false},
        {"%%EOF\n\n", true},   {"%%EOF\n\r", true},  {"%%EOF ", true},        {"no end marker", true},
        {"%%EOF x\n%%EOF\n", false},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(has_data_after_eof(input), expected) << input;
}

// A file whose first object is a linearization dictionary; `/L` is written as ten digits and
// patched to the final length unless `declared_length` is given.
std::string linearized_file(std::string_view before_object, std::string_view entries,
                            std::optional<std::size_t> declared_length = std::nullopt) {
    testing::TestPdf pdf;
    pdf.raw(before_object);
    pdf.object(1, "<< /Linearized 1 /L 0000000000 " + std::string(entries) + " >>");
    std::string bytes = pdf.finish();
    // "/L " is three bytes, so this is the offset of the first placeholder digit.
    const std::size_t digits = bytes.find("/L 0000000000") + 3;
    char length[11];
    // Ten zero-padded digits replace ten, so the file length and all offsets stay unchanged and
    // bytes.size() is already the final length.
    std::snprintf(length, sizeof length, "%010zu", declared_length.value_or(bytes.size()));
    bytes.replace(digits, 10, length);
    return bytes;
}

TEST(Linearization, NeedsTheDictionaryFirstWithTheFileLength) {
    EXPECT_TRUE(is_linearized(linearized_file("", "")));
    EXPECT_TRUE(is_linearized(linearized_file("% a comment\n  \n", "")));
    // With repeated /Linearized keys the cases expect the last to count: a final 2 passes and a
    // final null fails.
    EXPECT_TRUE(is_linearized(linearized_file("", "/Linearized null /Linearized 2")));
    EXPECT_FALSE(is_linearized(linearized_file("", "/Linearized null")));
    // A declared length of 12 doesn't match the file, so the file is not linearized.
    EXPECT_FALSE(is_linearized(linearized_file("", "", 12)));
    // This later /L replaces the patched one, and a real-valued length is rejected.
    EXPECT_FALSE(is_linearized(linearized_file("", "/L 1.0")));
    // A non-comment byte before the object stops detection.
    EXPECT_FALSE(is_linearized(linearized_file("x ", "")));
    // The object starts at offset 1023, inside the first 1024 bytes, or at 1030, beyond them.
    const auto padding_to = [](std::size_t offset) {
        // The comment line, % and newline included, has offset minus header size bytes, so the
        // object begins exactly at `offset`.
        return "%" + std::string(offset - testing::TestPdf::default_header.size() - 2, 'x') + "\n";
    };
    EXPECT_TRUE(is_linearized(linearized_file(padding_to(1023), "")));
    EXPECT_FALSE(is_linearized(linearized_file(padding_to(1030), "")));
    // A header with no object at all is not linearized.
    EXPECT_FALSE(is_linearized("%PDF-1.4"));
}

}  // namespace
}  // namespace zezav_ivoridovid
