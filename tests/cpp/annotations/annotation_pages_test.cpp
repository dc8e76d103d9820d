/*
 * Checks that each annotation finding carries the number of the page it sits on. Three /Square
 * annotations without /F lie on pages 1 and 3, and no page has /Tabs; the PDF/A-1 flag, missing
 * flag and page tab lists must report the pages in walk order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/cpp/annotations/annotation_test_pdf.hpp"
#include "zezav_ivoridovid/annotations/annotation_inspection.hpp"

namespace zezav_ivoridovid {
namespace {

// Collects the page recorded on each finding, keeping the list order.
std::vector<std::optional<std::size_t>> pages_of(const std::vector<RuleFailure>& findings) {
    std::vector<std::optional<std::size_t>> pages;
    for (const RuleFailure& finding : findings) pages.push_back(finding.page);
    return pages;
}

// Annotations without /F on pages 1 and 3 (twice there), none on page 2; no page has /Tabs.
TEST(AnnotationPages, FindingsNameThePageTheAnnotationIsOn) {
    testing::AnnotatedPdf pdf;
    const char* const square = "<< /Type /Annot /Subtype /Square /Rect [10 10 20 20] >>";
    pdf.object(10, square).object(11, square).object(12, square);
    pdf.more_pages = {"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] >>",
                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Annots [11 0 R 12 0 R] >>"};
    const auto summary = testing::inspect_pdf(pdf, [](const pdf_reader::Document& document,
                                                      const std::vector<PageEntry>& pages) {
        return annotations::inspect(document, pages, true, {});
    });
    ASSERT_TRUE(summary);
    using Pages = std::vector<std::optional<std::size_t>>;
    // Page 3 appears twice because it holds two annotations, objects 11 and 12.
    EXPECT_EQ(pages_of(summary.value().pdfa1_flags), (Pages{1, 3, 3}));
    EXPECT_EQ(pages_of(summary.value().flags_missing), (Pages{1, 3, 3}));
    // Page 2 has no /Annots and needs no /Tabs. Page 3 is listed once even though it holds two
    // annotations.
    EXPECT_EQ(pages_of(summary.value().pages_without_tabs), (Pages{1, 3}));
}

}  // namespace
}  // namespace zezav_ivoridovid
