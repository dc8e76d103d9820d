/*
 * Checks the JSON written by to_json and the record built by json_report. The parameterised cases
 * fix the exact compact text: members in the order file, profile, valid, failures, error. A file
 * member appears only for path input, and failures carry just rule and message. A parser or
 * operational failure moves into an error object and leaves failures empty. Invalid UTF-8 in a
 * path is written as U+FFFD, whereas in a message it makes to_json return an error.
 */
#include "zezav_ivoridovid/json/json_report.hpp"

#include <gtest/gtest.h>

#include "tests/cpp/report/report_fixtures.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::failure;
using testing::report;

// On an error the test is marked failed and an empty string is returned, so the comparison fails
// instead of value() being called on an error.
std::string json_of(const ValidationReport& report) {
    auto written = to_json(report);
    EXPECT_TRUE(written.ok());
    return written.ok() ? written.value() : std::string{};
}

struct JsonCase {
    const char* name;
    ValidationReport report;
    const char* json;
};

class ToJson : public ::testing::TestWithParam<JsonCase> {};

TEST_P(ToJson, WritesCompactMembersInOrder) { EXPECT_EQ(json_of(GetParam().report), GetParam().json); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ToJson,
    ::testing::Values(
        JsonCase{"CompliantBytesInput", report(ValidationProfile::PdfA1b),
                 R"({"profile":"1b","valid":true,"failures":[]})"},
        JsonCase{"PathInputStartsWithFile", report(ValidationProfile::PdfUa1, {}, "/tmp/a b.pdf"),
                 R"({"file":"/tmp/a b.pdf","profile":"ua1","valid":true,"failures":[]})"},
        JsonCase{"PathBytesThatAreNotUtf8", report(ValidationProfile::PdfA3u, {}, "x\xff.pdf"),
                 "{\"file\":\"x\xEF\xBF\xBD.pdf\",\"profile\":\"3u\",\"valid\":true,\"failures\":[]}"},
        JsonCase{"FailuresListedWithoutCategoryOrObject",
                 report(ValidationProfile::PdfA2b,
                        {failure("PDFA2B-A-001", "first", FailureCategory::Metadata, PdfObjectId{3, 0}),
                         failure("PDFA2B-B-001", "second")}),
                 R"({"profile":"2b","valid":false,"failures":[{"rule":"PDFA2B-A-001","message":"first"},)"
                 R"({"rule":"PDFA2B-B-001","message":"second"}]})"},
        JsonCase{"FirstParserFailureBecomesTheErrorAndEmptiesFailures",
                 report(ValidationProfile::PdfA1a,
                        {failure("PDFA1A-A-001", "plain"), failure("PDFA1A-B-001", "broken", FailureCategory::Parser),
                         failure("PDFA1A-C-001", "later", FailureCategory::Operational)}),
                 R"({"profile":"1a","valid":false,"failures":[],)"
                 R"("error":{"kind":"parser","rule":"PDFA1A-B-001","message":"broken"}})"},
        JsonCase{"OperationalFailureKind",
                 report(ValidationProfile::PdfA4, {failure("PDFA4-OP-001", "stop", FailureCategory::Operational)}),
                 R"({"profile":"4","valid":false,"failures":[],)"
                 R"("error":{"kind":"operational","rule":"PDFA4-OP-001","message":"stop"}})"},
        JsonCase{"EscapesQuoteBackslashAndControlsKeepsUtf8",
                 report(ValidationProfile::PdfA1b, {failure("PDFA1B-X-001", "a\"b\\c\n\x01 \xC3\xA9")}),
                 R"({"profile":"1b","valid":false,"failures":[{"rule":"PDFA1B-X-001","message":"a\"b\\c\n\u0001 )"
                 "\xC3\xA9\"}]}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToJson, InvalidUtf8InAMessageIsAnErrorValue) {
    const auto written = to_json(report(ValidationProfile::PdfA1b, {failure("PDFA1B-X-001", "bad \xFF byte")}));
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.error().message.find("invalid UTF-8"), std::string::npos);
}

// An empty path still counts as path input: file is present and empty, unlike bytes input where it
// is absent.
TEST(JsonReport, RecordKeepsFileOnlyForPathInput) {
    EXPECT_FALSE(json_report(report(ValidationProfile::PdfA1b)).file.has_value());
    EXPECT_EQ(json_report(report(ValidationProfile::PdfA1b, {}, "")).file, "");
}

}  // namespace
}  // namespace zezav_ivoridovid
