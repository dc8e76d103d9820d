/*
 * Verifies repr_text, which renders profiles, categories, object ids, document facts, failures,
 * counts, compliance results, reports and safety limits in a Python-style form, and
 * python_constant, which names profiles and categories as uppercase constants.
 */
#include "zezav_ivoridovid/report/render_repr.hpp"

#include <gtest/gtest.h>

#include "tests/cpp/render/report_fixtures.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::failure;

TEST(ReprText, EveryClassReadsAsStated) {
    DocumentFacts document = testing::document("1.7", 3, 42);
    document.encrypted = true;
    ValidationReport report = testing::report(ValidationProfile::PdfA1b, {failure("PDFA1B-A-001", "x"),
                                                                          failure("PDFA1B-B-001", "y")});
    SafetyLimits limits;
    limits.max_object_count = 5;

    EXPECT_EQ(repr_text(ValidationProfile::PdfUa1), "ValidationProfile.PDF_UA_1");
    EXPECT_EQ(repr_text(ValidationProfile::PdfA4), "ValidationProfile.PDF_A_4");
    EXPECT_EQ(repr_text(FailureCategory::Conformance), "FailureCategory.CONFORMANCE");
    EXPECT_EQ(repr_text(PdfObjectId{12, 3}), "PdfObjectId(12, 3)");
    // Only the version, the encryption flag and the two counts appear, in that order.
    EXPECT_EQ(repr_text(document), R"(PdfDocument(version="1.7", encrypted=true, page_count=3, object_count=42))");
    // Quotes, backslashes and newlines in the message come out escaped.
    EXPECT_EQ(repr_text(failure("PDFA1B-X-001", "a \"q\"\\\n", FailureCategory::Metadata)),
              R"(ValidationFailure(rule_id="PDFA1B-X-001", category=Metadata, message="a \"q\"\\\n"))");
    EXPECT_EQ(repr_text(ValidationCounts{134, 131, 3}), "ValidationCounts(total=134, passed=131, failed=3)");
    // Inside a compound value a profile or category prints as its enumerator name, such as PdfA2u
    // or Metadata, not in the dotted constant form used on its own.
    EXPECT_EQ(repr_text(ComplianceResult{ValidationProfile::PdfA2u, false}),
              "ComplianceResult(profile=PdfA2u, is_compliant=false)");
    // Failures show only as a count.
    EXPECT_EQ(repr_text(report), "ValidationReport(profile=PdfA1b, is_compliant=false, failures=2)");
    // Only max_object_count was set; the other five print their default values.
    EXPECT_EQ(repr_text(limits),
              "SafetyLimits(max_input_size=268435456, max_decoded_stream_size=33554432, "
              "max_total_decoded_content_size=268435456, max_object_count=5, max_reference_depth=256, "
              "max_xref_revisions=1024)");
}

TEST(ReprText, PythonConstantsFollowOrdinals) {
    const char* expected[] = {"PDF_A_1B", "PDF_A_1A", "PDF_A_2B", "PDF_A_2A", "PDF_A_2U", "PDF_A_3B", "PDF_A_3A",
                              "PDF_A_3U", "PDF_A_4",  "PDF_A_4E", "PDF_A_4F", "PDF_UA_1", "PDF_UA_2"};
    // expected must list one name per profile in ordinal order, since each index is cast straight
    // to a profile.
    for (unsigned i = 0; i < profile_count; ++i)
        EXPECT_EQ(python_constant(static_cast<ValidationProfile>(i)), expected[i]);
    EXPECT_EQ(python_constant(FailureCategory::Operational), "OPERATIONAL");
    EXPECT_EQ(python_constant(FailureCategory::Parser), "PARSER");
    EXPECT_EQ(python_constant(FailureCategory::Metadata), "METADATA");
}

}  // namespace
}  // namespace zezav_ivoridovid
