#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/support/two_page_pdf.hpp"

namespace zezav_ivoridovid {
namespace {

using namespace zezav_ivoridovid::testing;
using enum ValidationProfile;

struct PageCase {
    const char* name;
    std::string font;  // fonts 5 and 8 alike
    ValidationProfile profile;
    std::string rule_id;
    Pages pages;  // font 8 names page 1 though page 2 uses it too
};

class FontPages : public ::testing::TestWithParam<PageCase> {};

// Page 1 shows text with font 8, page 2 with fonts 5 and 8.
TEST_P(FontPages, AFindingNamesThePageThatUsedTheFontFirst) {
    const std::string bytes = two_page_pdf("/Font << /F5 5 0 R /F8 8 0 R >>", "BT /F8 12 Tf (AB) Tj ET",
                                           "BT /F5 12 Tf (AB) Tj /F8 12 Tf (AB) Tj ET",
                                           {{5, GetParam().font}, {8, GetParam().font}});
    EXPECT_EQ(occurrence_pages(bytes, GetParam().profile, GetParam().rule_id), GetParam().pages);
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
        PageCase{"each_not_embedded_font", "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>", PdfA1b,
                 "PDFA1B-FONT-EMBEDDING-001", {2, 1}},
        PageCase{"not_embedded_after_the_passes", "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>", PdfUa1,
                 "PDFUA1-FONT-EMBEDDING-001", {2, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zezav_ivoridovid
