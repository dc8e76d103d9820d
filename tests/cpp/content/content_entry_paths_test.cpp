/*
 * Runs whole documents through expect_rule_on_both_paths, giving it a profile, a rule id and
 * whether that rule must be reported. The rows cover operand ranges for reals and integers, and
 * Default colour spaces that stand in for DeviceCMYK depending on where the painting stream's
 * resources come from. They also cover forms whose tagged content gains two parents, counted by
 * how often PDFUA1-FORM-STRUCTURE-001 appears.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/cpp/content/content_fixture.hpp"
#include "tests/cpp/support/entry_paths.hpp"

// Whole documents through the full report and the compliance answer: what content execution
// records reaches the rules on both.
namespace zezav_ivoridovid::testing {
namespace {

using enum ValidationProfile;

struct EntryRow {
    const char* name;
    std::string bytes;
    ValidationProfile profile;
    std::string rule_id;
    bool reported;
};

// gtest prints a row by its name instead of dumping its bytes.
void PrintTo(const EntryRow& row, std::ostream* out) { *out << row.name; }

class ContentEntryPaths : public ::testing::TestWithParam<EntryRow> {};

TEST_P(ContentEntryPaths, ReportAndAnswerAgree) {
    const EntryRow& row = GetParam();
    expect_rule_on_both_paths(row.name, row.bytes, row.profile, row.rule_id, row.reported);
}

std::string page(std::string content) { return ContentDocument(Context::Page, std::move(content)).bytes(); }

// This value is well past the PDF/A-2/3 real limit, so the range rule of every profile reports it.
const std::string too_large = "[340400000000000000000000000000000000000.0] 0 d";
// 1e-41 is not reported by PDFA1B-REAL-RANGE-001, but the PDF/A-2b and 3b minimum rules do report
// it.
const std::string too_small = "[0.00000000000000000000000000000000000000001] 0 d";
// Zero of either sign is reported neither as out of range nor as below the minimum.
const std::string zero = "[0.0 -0.0] 0 d";
// This is too big for 64 bits yet is read as an integer: the integer rule fires and the real rule
// does not.
const std::string beyond_64_bits = "[-123456789012345678901234] 0 d";

INSTANTIATE_TEST_SUITE_P(
    Reals, ContentEntryPaths,
    ::testing::Values(
        EntryRow{"tooLarge1b", page(too_large), PdfA1b, "PDFA1B-REAL-RANGE-001", true},
        EntryRow{"tooSmall1b", page(too_small), PdfA1b, "PDFA1B-REAL-RANGE-001", false},
        EntryRow{"beyondPdfa1Within2b", page("[32768.5] 0 d"), PdfA2b, "PDFA2B-REAL-RANGE-001", false},
        EntryRow{"tooLarge2b", page(too_large), PdfA2b, "PDFA2B-REAL-RANGE-001", true},
        EntryRow{"tooSmall2b", page(too_small), PdfA2b, "PDFA2B-REAL-MINIMUM-001", true},
        EntryRow{"tooLarge3b", page(too_large), PdfA3b, "PDFA3B-REAL-RANGE-001", true},
        EntryRow{"tooSmall3b", page(too_small), PdfA3b, "PDFA3B-REAL-MINIMUM-001", true},
        EntryRow{"zeroRange2b", page(zero), PdfA2b, "PDFA2B-REAL-RANGE-001", false},
        EntryRow{"zeroMinimum2b", page(zero), PdfA2b, "PDFA2B-REAL-MINIMUM-001", false},
        EntryRow{"zeroMinimum3b", page(zero), PdfA3b, "PDFA3B-REAL-MINIMUM-001", false},
        EntryRow{"integerBeyond64Bits1b", page(beyond_64_bits), PdfA1b, "PDFA1B-INTEGER-RANGE-001", true},
        EntryRow{"integerBeyond64BitsNoReal1b", page(beyond_64_bits), PdfA1b, "PDFA1B-REAL-RANGE-001", false},
        EntryRow{"integerBeyond64Bits2b", page(beyond_64_bits), PdfA2b, "PDFA2B-INTEGER-RANGE-001", true}),
    [](const ::testing::TestParamInfo<EntryRow>& info) { return info.param.name; });

// DeviceCMYK without an output intent fails unless a Default space of the resources of the
// stream that selects it stands in; the page has DefaultCMYK.
std::string cmyk_in(Context context, const std::string& dictionary) {
    // Paints with DeviceCMYK. Object 4 gives the page a DefaultCMYK, and for a form or pattern the
    // same content goes into stream 6 or 16 with the given dictionary.
    const std::string content = "0 0 0 1 k 0 0 1 1 re f";
    ContentDocument document(context, content);
    document.object(4, "<< /XObject << /Fm0 6 0 R >> /Pattern << /P0 16 0 R >>"
                       " /ColorSpace << /DefaultCMYK [/ICCBased 14 0 R] >> >>");
    if (context != Context::Page) document.stream(context == Context::Form ? 6 : 16, dictionary, content);
    return document.bytes();
}

const std::string form = "/Type /XObject /Subtype /Form /BBox [0 0 1 1]";
const std::string pattern = "/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 1 1] /XStep 1 /YStep 1";

// A form without resources, drawn by a form without resources, paints with the page's.
std::string cmyk_in_nested_form(const std::string& outer_dictionary) {
    // Form 6 draws form 7, which paints DeviceCMYK. When the outer form has its own resources
    // naming only Fm1, form 7 takes those, which hold no DefaultCMYK, so that row is reported.
    // Without them, both forms reach the page's DefaultCMYK.
    ContentDocument document(Context::Form, "/Fm1 Do");
    document.object(4, "<< /XObject << /Fm0 6 0 R /Fm1 7 0 R >> /ColorSpace << /DefaultCMYK [/ICCBased 14 0 R] >> >>");
    document.stream(6, outer_dictionary, "/Fm1 Do");
    document.stream(7, form, "0 0 0 1 k 0 0 1 1 re f");
    return document.bytes();
}

// A form or pattern with its own resources, even empty ones, loses the page's DefaultCMYK and is
// reported.
INSTANTIATE_TEST_SUITE_P(
    DefaultSpaces, ContentEntryPaths,
    ::testing::Values(
        EntryRow{"page", cmyk_in(Context::Page, ""), PdfA2b, "PDFA2B-DEVICE-CMYK-001", false},
        EntryRow{"formWithOwnResources", cmyk_in(Context::Form, form + " /Resources << >>"), PdfA2b,
                 "PDFA2B-DEVICE-CMYK-001", true},
        EntryRow{"formWithoutResources", cmyk_in(Context::Form, form), PdfA2b, "PDFA2B-DEVICE-CMYK-001", false},
        EntryRow{"patternWithOwnResources", cmyk_in(Context::Pattern, pattern + " /Resources << >>"), PdfA1b,
                 "PDFA1B-DEVICE-CMYK-001", true},
        EntryRow{"patternWithoutResources", cmyk_in(Context::Pattern, pattern), PdfA1b, "PDFA1B-DEVICE-CMYK-001",
                 false},
        EntryRow{"formWithoutResourcesInOneWithout", cmyk_in_nested_form(form), PdfA2b, "PDFA2B-DEVICE-CMYK-001",
                 false},
        EntryRow{"formWithoutResourcesInOneWith",
                 cmyk_in_nested_form(form + " /Resources << /XObject << /Fm1 7 0 R >> >>"), PdfA2b,
                 "PDFA2B-DEVICE-CMYK-001", true}),
    [](const ::testing::TestParamInfo<EntryRow>& info) { return info.param.name; });

// A form (6), pattern (16) or glyph procedure (19) drawn twice in the same context draws form 7,
// whose tagged content then has two parents; later pages draw nothing, or draw the form once.
std::string repeated(const std::string& first_page, const std::vector<std::string>& later_pages = {}) {
    // Object 4 serves as the resources of the page, form 6 and pattern 16, so each of them can
    // name /X7. Later pages get their own content from more_pages.
    ContentDocument document(Context::Page, first_page);
    document.more_pages(later_pages)
        .object(4, "<< /Font << /T3 11 0 R >> /XObject << /Fm0 6 0 R /X7 7 0 R >> /Pattern << /P0 16 0 R >> >>")
        .stream(6, "/Subtype /Form /Resources 4 0 R", "/X7 Do")
        .stream(7, "/Subtype /Form", "/P << /MCID 0 >> BDC EMC")
        .stream(16, "/PatternType 1 /Resources 4 0 R", "/X7 Do")
        .stream(19, "", "1 0 d0 /X7 Do");
    return document.bytes();
}

// How many forms PDFUA1-FORM-STRUCTURE-001 names, which both entry paths must answer alike.
std::size_t forms_with_two_parents(const std::string& bytes) {
    // Both paths must run without error, call the document non-compliant and agree. The count is
    // of rule ids equal to PDFUA1-FORM-STRUCTURE-001.
    const EntryPathVerdict verdict = run_entry_paths(bytes, PdfUa1);
    EXPECT_EQ(verdict.error, "");
    EXPECT_FALSE(verdict.answer_compliant);
    EXPECT_EQ(verdict.answer_compliant, verdict.report_compliant);
    return static_cast<std::size_t>(
        std::count(verdict.rule_ids.begin(), verdict.rule_ids.end(), "PDFUA1-FORM-STRUCTURE-001"));
}

TEST(ContentEntryPaths, RepeatedRunsKeepTheUsesOfNestedForms) {
    EXPECT_EQ(forms_with_two_parents(repeated("/Fm0 Do /Fm0 Do")), 2U);  // forms 6 and 7
    // A pattern is no form, so only form 7, drawn twice through the pattern, is named. The same
    // holds for the glyph procedure in the next line.
    EXPECT_EQ(forms_with_two_parents(repeated("/Pattern cs /P0 scn 0 0 1 1 re f /P0 scn 0 0 1 1 re f")), 1U);
    EXPECT_EQ(forms_with_two_parents(repeated("BT /T3 1 Tf (a) Tj (a) Tj ET")), 1U);
    // Several pages, which may run in ranges on several threads.
    EXPECT_EQ(forms_with_two_parents(repeated("0 g", {"0 g", "/Pattern cs /P0 scn 0 0 1 1 re f /P0 scn f", "0 g"})), 1U);
    const std::string once_per_page = "/Pattern cs /P0 scn 0 0 1 1 re f";
    // The pattern is painted once, on one page, so form 7 has one parent and nothing is named.
    EXPECT_EQ(forms_with_two_parents(repeated("0 g", {"0 g", once_per_page, "0 g"})), 0U);
}

}  // namespace
}  // namespace zezav_ivoridovid::testing
