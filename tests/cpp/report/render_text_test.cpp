/*
 * Checks the plain-text rendering of a report. It starts with a header naming PDF/A or PDF/UA, the
 * profile, a result line and the checks line from checks_line. An optional document line follows,
 * then one line per failure in report order, formatted as [rule] Category: message. The object
 * number and generation are appended when the failure has them. Messages are printed without
 * escaping, and the largest object ids print in full.
 */
#include "zezav_ivoridovid/report/render_text.hpp"

#include <gtest/gtest.h>

#include "tests/cpp/report/report_fixtures.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::checks_line;
using testing::failure;
using testing::report;

TEST(RenderText, CompliantReportHasHeaderCountsAndDocumentOnly) {
    // The fixture report describes PDF 1.4, one page and seven objects, which is what the document
    // line shows.
    EXPECT_EQ(render_text(report(ValidationProfile::PdfA1b)),
              "Preliminary PDF/A validation\n"
              "Profile: PDF/A-1b\n"
              "Result: no failures in implemented checks\n" +
              checks_line(ValidationProfile::PdfA1b, 0) +
              "Document: PDF 1.4, 1 page(s), 7 object(s)\n");
}

TEST(RenderText, FailureLinesInReportOrderWithObjectWhenKnown) {
    const ValidationReport failing = report(
        ValidationProfile::PdfA2u,
        {failure("PDFA2U-FONT-001", "font /F1 is not embedded", FailureCategory::Conformance, PdfObjectId{12, 0}),
         failure("PDFA2U-XMP-001", "say \"hi\"\\", FailureCategory::Metadata)});
    EXPECT_EQ(render_text(failing),
              "Preliminary PDF/A validation\n"
              "Profile: PDF/A-2u\n"
              "Result: failed\n" +
              checks_line(ValidationProfile::PdfA2u, 2) +
              "Document: PDF 1.4, 1 page(s), 7 object(s)\n"
              "[PDFA2U-FONT-001] Conformance: font /F1 is not embedded (object 12 0)\n"
              "[PDFA2U-XMP-001] Metadata: say \"hi\"\\\n");
}

TEST(RenderText, UniversalAccessibilityIsHeadedForPdfUa) {
    const std::string text = render_text(report(ValidationProfile::PdfUa1));
    EXPECT_TRUE(text.starts_with("Preliminary PDF/UA validation\nProfile: PDF/UA-1\n"));
    EXPECT_NE(text.find(checks_line(ValidationProfile::PdfUa1, 0)), std::string::npos);
}

TEST(RenderText, NoDocumentLineWithoutDocumentAndLargestObjectIds) {
    ValidationReport bare = report(ValidationProfile::PdfA1a, {failure("PDFA1A-X-001", "m", FailureCategory::Parser,
                                                                       PdfObjectId{4294967295u, 65535})});
    // With the document removed, the document line is left out rather than printed empty.
    bare.document.reset();
    EXPECT_EQ(render_text(bare),
              "Preliminary PDF/A validation\n"
              "Profile: PDF/A-1a\n"
              "Result: failed\n" +
              checks_line(ValidationProfile::PdfA1a, 1) +
              "[PDFA1A-X-001] Parser: m (object 4294967295 65535)\n");
}

}  // namespace
}  // namespace zezav_ivoridovid
