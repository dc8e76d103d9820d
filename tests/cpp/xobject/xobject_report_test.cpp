/*
 * Runs the whole validation pipeline on a built PDF and keeps only the failures of the XObject,
 * image, form and JPEG 2000 rules, as "id: message" lines. This shows which rule ids each profile
 * attaches to the same findings. A single document, with a form carrying /Ref and /OPI and a
 * two-channel, 16-bit JPEG 2000 image, is checked under PdfA1b, PdfA2b and PdfUa1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cpp/support/jpeg2000_bytes.hpp"
#include "tests/cpp/support/one_page_pdf.hpp"
#include "tests/cpp/support/rule_run.hpp"
#include "zezav_ivoridovid/validation/pipeline.hpp"

namespace zezav_ivoridovid {
namespace {

using namespace zezav_ivoridovid::testing;

// The failures of the XObject rules when the whole pipeline validates the document.
std::vector<std::string> xobject_failures(const Objects& objects, ValidationProfile profile) {
    TestPdf pdf;
    pdf.objects(objects);
    const auto report = validate_pdf_bytes(pdf.build(), profile, SafetyLimits{});
    // A failed run is reported here and then yields an empty list, so the comparison in the caller
    // fails too.
    EXPECT_TRUE(report) << report.error().display();
    std::vector<std::string> lines;
    if (!report) return lines;
    for (const ValidationFailure& failure : report.value().failures) {
        // The rule id is matched by substring. The break stops a failure that matches more than
        // one area from being listed twice.
        for (const char* area : {"XOBJECT", "IMAGE", "FORM-", "JPEG2000"}) {
            if (failure.rule_id.find(area) != std::string::npos) {
                lines.push_back(failure.rule_id + ": " + failure.message);
                break;
            }
        }
    }
    return lines;
}

// Page content drawing a form with /Ref and /OPI, and a JPEG 2000 image of two channels and depth 16.
const Objects document = with(
    one_page("", "/Resources << /XObject << /Fm 10 0 R /Im 11 0 R >> >> /Contents 4 0 R"),
    {{4, stream_body("", "/Fm Do /Im Do")},
     {10, stream_body("/Type /XObject /Subtype /Form /BBox [0 0 1 1] /Ref << /F (a.pdf) >> /OPI << >>", "")},
     {11, stream_body("/Type /XObject /Subtype /Image /Width 16 /Height 16 /BitsPerComponent 16 /Filter /JPXDecode",
                      jp2_file(ihdr_box(2, 15)))}});

TEST(XObjectReport, PdfA1) {
    EXPECT_EQ(xobject_failures(document, ValidationProfile::PdfA1b),
              (std::vector<std::string>{"PDFA1B-FORM-REFERENCE-001: Form dictionary contains /Ref",
                                        "PDFA1B-IMAGE-BPC-001: image dictionary has /BitsPerComponent 16",
                                        "PDFA1B-XOBJECT-OPI-001: Form dictionary contains /OPI"}));
}

TEST(XObjectReport, PdfA2) {
    EXPECT_EQ(xobject_failures(document, ValidationProfile::PdfA2b),
              (std::vector<std::string>{"PDFA2B-FORM-POSTSCRIPT-001: Form dictionary contains /OPI",
                                        "PDFA2B-FORM-REFERENCE-001: Form dictionary contains /Ref",
                                        "PDFA2B-JPEG2000-CHANNELS-001: has 2 colour channels"}));
}

// Under PDF/UA-1 only the form reference is reported; the image and OPI findings are not.
TEST(XObjectReport, PdfUa1) {
    EXPECT_EQ(xobject_failures(document, ValidationProfile::PdfUa1),
              (std::vector<std::string>{"PDFUA1-FORM-REFERENCE-001: Form dictionary contains /Ref"}));
}

}  // namespace
}  // namespace zezav_ivoridovid
