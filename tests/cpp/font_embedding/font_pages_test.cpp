#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/cpp/support/one_page_pdf.hpp"
#include "tests/cpp/support/rule_run.hpp"
#include "zezav_ivoridovid/validation/pipeline.hpp"

namespace zezav_ivoridovid {
namespace {

using namespace zezav_ivoridovid::testing;
using enum ValidationProfile;
using Pages = std::vector<std::optional<std::size_t>>;

// Two pages: the first shows text with font 8, the second with fonts 5 and 8; both fonts have
// the dictionary `font`.
std::string two_pages(const std::string& font) {
    const std::string page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << "
                             "/F5 5 0 R /F8 8 0 R >> >> /Contents ";
    TestPdf pdf;
    pdf.objects({{1, "<< /Type /Catalog /Pages 2 0 R >>"},
                 {2, "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>"},
                 {3, page + "6 0 R >>"},
                 {4, page + "7 0 R >>"},
                 {5, font},
                 {6, stream_body("", "BT /F8 12 Tf (AB) Tj ET")},
                 {7, stream_body("", "BT /F5 12 Tf (AB) Tj /F8 12 Tf (AB) Tj ET")},
                 {8, font}});
    return pdf.build();
}

// The pages of the occurrences of the failure of `rule_id`.
Pages occurrence_pages(const std::string& bytes, ValidationProfile profile, const std::string& rule_id) {
    const auto report = validate_pdf_bytes(bytes, profile, SafetyLimits{});
    if (!report) return {};
    Pages pages;
    for (const ValidationFailure& failure : report.value().failures) {
        if (failure.rule_id != rule_id) continue;
        for (const Occurrence& occurrence : failure.occurrences) pages.push_back(occurrence.page);
    }
    return pages;
}

struct PageCase {
    const char* name;
    std::string font;
    ValidationProfile profile;
    std::string rule_id;
    Pages pages;  // font 8 names page 1 though page 2 also uses it
};

class FontPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(FontPages, AFindingNamesThePageThatUsedTheFontFirst) {
    EXPECT_EQ(occurrence_pages(two_pages(GetParam().font), GetParam().profile, GetParam().rule_id),
              GetParam().pages);
}

const std::string truetype = "<< /Type /Font /Subtype /TrueType /BaseFont /F /FirstChar 65 /LastChar 66 ";

// Findings made while recording follow first use; those of later passes follow the object numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontPages,
    ::testing::Values(
        PageCase{"recorded_widths", truetype + "/Widths [1 2 3] >>", PdfA1b, "PDFA1B-FONT-WIDTHS-001", {1, 2}},
        PageCase{"unicode_mapping_pass",
                 truetype + "/Widths [1 2] /Encoding << /BaseEncoding /WinAnsiEncoding /Differences [65 /A] >> >>",
                 PdfA1a, "PDFA1A-UNICODE-MAPPING-001", {2, 1}},
        PageCase{"not_embedded_after_the_passes", "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>", PdfUa1,
                 "PDFUA1-FONT-EMBEDDING-001", {2, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zezav_ivoridovid
