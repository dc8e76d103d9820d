/*
 * Checks repair_for_parsing, which returns a patched copy of a file's bytes, or nothing when there
 * is nothing to patch. The cases cover cross-reference subsection headers with odd separators, a
 * startxref value one byte before its xref keyword, tables reached through /Prev, and invalid
 * digits in hexadecimal strings. Every repair shown is an in-place substitution. The helper
 * repaired maps "nothing" to "unchanged" and checks that a copy keeps the input's length.
 */
#include "zezav_ivoridovid/model/repair.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zezav_ivoridovid {
namespace {

std::string repaired(const std::string& bytes) {
    const auto copy = repair_for_parsing(bytes);
    if (!copy) return "unchanged";
    // Same-length repairs leave every byte at its offset, so offsets written elsewhere in the file
    // still point to the same places.
    EXPECT_EQ(copy->size(), bytes.size()) << "repairs keep every length";
    return *copy;
}

// A one-section file whose table starts at offset 9 with the given subsection header line.
std::string table_file(const std::string& after_keyword, const std::string& trailer_extra = "") {
    // "%PDF-1.4\n" is 9 bytes, so the keyword sits at 9, and both in-use entries and startxref
    // point there.
    return "%PDF-1.4\nxref" + after_keyword +
           "0000000000 65535 f \n0000000009 00000 n \n0000000009 00000 n \n"
           "trailer\n<< /Size 3" + trailer_extra + " >>\nstartxref\n9\n%%EOF\n";
}

// Repairs rewrite separators in place. A blank line after xref becomes a space before the newline.
// Extra separators become leading zeros on the count ("0  3" → "0 03", "0 \t 3" → "0 003"), so the
// first number keeps its digits. A single tab becomes a space. A trailing space or CR LF leaves
// the header untouched. Later subsection headers are fixed too.
TEST(RepairForParsing, CrossReferenceTables) {
    struct Case {
        std::string name, input, expected;
    };
    const Case cases[] = {
        {"well formed", table_file("\n0 3\n"), "unchanged"},
        {"blank line after xref", table_file("\n\n0 3\n"), table_file(" \n0 3\n")},
        {"CR LF after xref is left alone", table_file("\r\n0 3\r\n"), "unchanged"},
        {"two spaces", table_file("\n0  3\n"), table_file("\n0 03\n")},
        {"two spaces keep the first number", table_file("\n5  3\n"), table_file("\n5 03\n")},
        {"one tab", table_file("\n0\t3\n"), table_file("\n0 3\n")},
        {"mixed separator", table_file("\n0 \t 3\n"), table_file("\n0 003\n")},
        {"trailing space fails the header", table_file("\n0  3 \n"), "unchanged"},
        {"second subsection", table_file("\n0 1\n0000000000 65535 f \n1\t2\n"),
         table_file("\n0 1\n0000000000 65535 f \n1 2\n")},
    };
    for (const Case& c : cases) EXPECT_EQ(repaired(c.input), c.expected) << c.name;
}

TEST(RepairForParsing, StartxrefPointingBeforeTheKeyword) {
    const std::string head = "%PDF-1.4\n%comment\n\n";  // the blank line is at 18, xref at 19
    const std::string body = "xref\n0 1\n0000000000 65535 f \ntrailer\n<< /Size 1 >>\nstartxref\n";
    // A startxref of 18 points one byte before the keyword and is rewritten to 19, which fits in
    // the same two digits.
    EXPECT_EQ(repaired(head + body + "18\n%%EOF\n"), head + body + "19\n%%EOF\n");
    EXPECT_EQ(repaired(head + body + "19\n%%EOF\n"), "unchanged");

    // The keyword at 100 needs three digits where two are written: left alone.
    const std::string padded = "%PDF-1.4\n%" + std::string(88, 'x') + "\n\n";
    // 9 header bytes + "%" + 88 + two newlines = 100, so the blank line is at 99 and the keyword
    // at 100.
    ASSERT_EQ(padded.size(), 100u);
    EXPECT_EQ(repaired(padded + body + "99\n%%EOF\n"), "unchanged");
}

TEST(RepairForParsing, FollowsPrevChainsOnce) {
    // Table A at 9 is fine and points to table B, whose header is separated by two spaces and
    // whose /Prev loops back to A.
    const std::string a = "xref\n0 1\n0000000000 65535 f \ntrailer\n<< /Size 1 /Prev 69 >>\n";
    std::string file = "%PDF-1.4\n" + a;
    // A is 60 bytes after the 9-byte header, so B starts at 69, the offset A's /Prev names.
    ASSERT_EQ(file.size(), 69u);
    const std::string b = "xref\n0  1\n0000000000 65535 f \ntrailer\n<< /Size 1 /Prev 9 >>\n";
    const std::string tail = "startxref\n9\n%%EOF\n";
    // Only B's header changes, from "0  1" to "0 01". Its /Prev back to 9 is not followed again,
    // so the walk ends.
    std::string expected = file + "xref\n0 01\n0000000000 65535 f \ntrailer\n<< /Size 1 /Prev 9 >>\n" + tail;
    EXPECT_EQ(repaired(file + b + tail), expected);
}

// A non-hex digit in a hex string becomes '0', whether it is G or g, and also inside a dictionary.
// Hex-like text inside literal strings (with escaped or nested parentheses), comments and stream
// data is left alone. Scanning resumes after endstream. Stream data with no endstream protects the
// rest of the file. A name that merely contains "stream" does not start stream data.
TEST(RepairForParsing, HexadecimalStrings) {
    const std::string stream = "1 0 obj << /Length 7 >>\nstream\n<4G41>\n\nendstream\nendobj\n";
    const std::pair<std::string, std::string> cases[] = {
        {"<4G41>", "<4041>"},
        {"<4 g\n41>", "<4 0\n41>"},
        {"<< /A <4G41> >>", "<< /A <4041> >>"},
        {"(<4G41>)", "unchanged"},
        {"(a\\)<4G41>)", "unchanged"},
        {"(a(b)<4G41>)", "unchanged"},
        {"% <4G41>\n", "unchanged"},
        {stream, "unchanged"},
        {stream + "<4G>", stream + "<40>"},
        {"1 0 obj\nstream\n<4G>", "unchanged"},  // stream data without endstream: nothing after is touched
        {"/notastream <4G>", "/notastream <40>"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(repaired(input), expected) << input;
}

}  // namespace
}  // namespace zezav_ivoridovid
