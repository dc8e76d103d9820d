/*
 * Tests EmbeddedPdfCheck with validators that log each requested profile in runs. A check tries
 * PDF/A-1b and then PDF/A-2b, and validates only bytes that look like a PDF. A check from
 * without_validation never runs. Nested checks stop at max_nesting and share one input-size
 * budget.
 */
#include "zezav_ivoridovid/document_features/embedded_pdf_check.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zezav_ivoridovid {
namespace {

// The profiles asked for, in call order. Each test clears it first.
std::vector<ValidationProfile> runs;

// Only PDF/A-2b passes, so a check must try PDF/A-1b, fail, and then try PDF/A-2b.
bool record(std::string_view, ValidationProfile profile, const SafetyLimits&, const EmbeddedPdfCheck&) {
    runs.push_back(profile);
    return profile == ValidationProfile::PdfA2b;
}

// Every run embeds the same bytes again, as a file that embeds itself would.
bool embeds_itself(std::string_view bytes, ValidationProfile profile, const SafetyLimits&, const EmbeddedPdfCheck& nested) {
    runs.push_back(profile);
    return nested.is_pdfa_1_or_2(bytes);
}

TEST(EmbeddedPdfCheck, TriesPdfA1bThenPdfA2b) {
    runs.clear();
    const EmbeddedPdfCheck check(record, SafetyLimits{});
    EXPECT_TRUE(check.is_pdfa_1_or_2("%PDF-1.7 ..."));
    EXPECT_EQ(runs, (std::vector{ValidationProfile::PdfA1b, ValidationProfile::PdfA2b}));
}

TEST(EmbeddedPdfCheck, OnlyPdfFilesAreValidated) {
    runs.clear();
    EXPECT_FALSE(EmbeddedPdfCheck(record, SafetyLimits{}).is_pdfa_1_or_2("PK\x03\x04 a zip file"));
    EXPECT_FALSE(EmbeddedPdfCheck::without_validation().is_pdfa_1_or_2("%PDF-1.7"));
    EXPECT_TRUE(runs.empty());
}

TEST(EmbeddedPdfCheck, NestingIsBounded) {
    runs.clear();
    EXPECT_FALSE(EmbeddedPdfCheck(embeds_itself, SafetyLimits{}).is_pdfa_1_or_2("%PDF-1.7 me"));
    // Two runs at each level below the last, as neither profile passes.
    std::size_t expected = 0;
    // Level 1 makes 2 runs, and each level doubles them up to max_nesting. If max_nesting were 3,
    // that would be 2 + 4 + 8 = 14 runs.
    for (std::size_t level = 1, width = 2; level <= EmbeddedPdfCheck::max_nesting; ++level, width *= 2) expected += width;
    EXPECT_EQ(runs.size(), expected);
}

TEST(EmbeddedPdfCheck, AllNestedRunsShareTheInputLimit) {
    runs.clear();
    const std::string file = "%PDF-1.7 " + std::string(91, 'x');  // 100 bytes
    // Each run charges the 100 bytes against the shared limit of 450. Four runs use 400, and a
    // fifth would pass the limit, so no more runs happen.
    EXPECT_FALSE(EmbeddedPdfCheck(embeds_itself, SafetyLimits{.max_input_size = 450}).is_pdfa_1_or_2(file));
    EXPECT_EQ(runs.size(), 4u);
}

}  // namespace
}  // namespace zezav_ivoridovid
