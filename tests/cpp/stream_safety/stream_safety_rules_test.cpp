/*
 * Checks how the stream filter and stream syntax rules turn a StreamSafetySummary into failures
 * under each validation profile. evaluate places one summary into a RuleRun for a chosen profile
 * and runs both rules. A parameterized suite then compares the reported rule ids under PDF/A-1b,
 * PDF/A-2b, PDF/A-3u and PDF/UA-1. Two plain tests pin down the message text, the category and
 * when a failure carries an object id.
 */
#include "zezav_ivoridovid/stream_safety/stream_safety_rules.hpp"

#include <gtest/gtest.h>

#include "tests/cpp/support/rule_run.hpp"

#include <functional>
#include <string>
#include <vector>

namespace zezav_ivoridovid {
namespace {

// Only the stream_safety inspection is filled. The filter rule runs before the syntax rule, and
// the expected id lists follow that order.
std::vector<ValidationFailure> evaluate(ValidationProfile profile, const StreamSafetySummary& summary) {
    RuleRun run{.profile = profile};
    run.inspections.stream_safety = summary;
    return run.run({validate_stream_filters, validate_stream_syntax});
}

// set edits a default summary. pdfa1_rules is expected under PDF/A-1b, and pdfa2_rules under both
// PDF/A-2b and PDF/A-3u.
struct GatingCase {
    const char* name;
    std::function<void(StreamSafetySummary&)> set;
    std::vector<std::string> pdfa1_rules;
    std::vector<std::string> pdfa2_rules;
};

class StreamSafetyRuleGating : public ::testing::TestWithParam<GatingCase> {};

TEST_P(StreamSafetyRuleGating, FollowsTheProfile) {
    const GatingCase& c = GetParam();
    StreamSafetySummary summary;
    c.set(summary);
    EXPECT_EQ(rule_ids(evaluate(ValidationProfile::PdfA1b, summary)), c.pdfa1_rules);
    EXPECT_EQ(rule_ids(evaluate(ValidationProfile::PdfA2b, summary)), c.pdfa2_rules);
    // PDF/A-3u is expected to report exactly what PDF/A-2b reports.
    EXPECT_EQ(rule_ids(evaluate(ValidationProfile::PdfA3u, summary)), c.pdfa2_rules);
    // PDF/UA-1 reports nothing from these rules, whatever the summary holds.
    EXPECT_TRUE(evaluate(ValidationProfile::PdfUa1, summary).empty());
}

const PdfObjectId id_4{4, 0};

// The last argument names each instance after GatingCase::name, so names must be unique and usable
// as test names. LZW and xref findings appear under PDF/A-1 only, and the later-profile filter
// list under PDF/A-2 and later only. xref_stream_loaded alone triggers the xref rule, with no
// stream objects listed.
INSTANTIATE_TEST_SUITE_P(
    Cases, StreamSafetyRuleGating,
    ::testing::Values(
        GatingCase{"Nothing", [](StreamSafetySummary&) {}, {}, {}},
        GatingCase{"Lzw", [](StreamSafetySummary& s) { s.lzw_filter_streams = {id_4}; }, {"PDFA1B-STREAM-LZW-001"}, {}},
        GatingCase{"LaterProfileFilter", [](StreamSafetySummary& s) { s.non_pdfa2_filter_streams = {id_4}; }, {},
                   {"PDFA1B-STREAM-FILTER-001"}},
        GatingCase{"XrefStreamObject", [](StreamSafetySummary& s) { s.xref_streams = {id_4}; },
                   {"PDFA1B-XREF-STREAM-001"}, {}},
        GatingCase{"XrefStreamLoaded", [](StreamSafetySummary& s) { s.xref_stream_loaded = true; },
                   {"PDFA1B-XREF-STREAM-001"}, {}},
        GatingCase{"SubsectionSpacing", [](StreamSafetySummary& s) { s.xref_subsection_spacing_invalid = true; },
                   {"PDFA1B-XREF-SUBSECTION-SPACING-001"}, {}},
        GatingCase{"AllRulesInOrder",
                   [](StreamSafetySummary& s) {
                       // With every field set, the PDF/A-1 list lacks only STREAM-FILTER. The
                       // PDF/A-2 list lacks LZW, XREF-STREAM and XREF-SUBSECTION-SPACING. The
                       // shared rules keep one order and their PDFA1B ids under both profiles.
                       s.external_data_streams = {{{"F"}, id_4}};
                       s.lzw_filter_streams = {id_4};
                       s.non_pdfa2_filter_streams = {id_4};
                       s.xref_stream_loaded = true;
                       s.hex_string_odd_length = true;
                       s.hex_string_invalid_character = true;
                       s.xref_subsection_spacing_invalid = true;
                       s.xref_eol_invalid = true;
                       s.indirect_object_syntax_invalid = true;
                       s.length_mismatch_streams = {id_4};
                       s.eol_violation_streams = {id_4};
                   },
                   {"PDFA1B-STREAM-EXTERNAL-DATA-001", "PDFA1B-STREAM-LZW-001", "PDFA1B-XREF-STREAM-001",
                    "PDFA1B-HEX-STRING-LENGTH-001", "PDFA1B-HEX-STRING-CHARACTERS-001",
                    "PDFA1B-XREF-SUBSECTION-SPACING-001", "PDFA1B-XREF-EOL-001", "PDFA1B-INDIRECT-OBJECT-SYNTAX-001",
                    "PDFA1B-STREAM-LENGTH-001", "PDFA1B-STREAM-EOL-001"},
                   {"PDFA1B-STREAM-EXTERNAL-DATA-001", "PDFA1B-STREAM-FILTER-001", "PDFA1B-HEX-STRING-LENGTH-001",
                    "PDFA1B-HEX-STRING-CHARACTERS-001", "PDFA1B-XREF-EOL-001", "PDFA1B-INDIRECT-OBJECT-SYNTAX-001",
                    "PDFA1B-STREAM-LENGTH-001", "PDFA1B-STREAM-EOL-001"}}),
    [](const ::testing::TestParamInfo<GatingCase>& info) { return std::string(info.param.name); });

// One stream gives a message listing its external keys joined by ", ", and the failure carries
// that stream's id. Adding a second stream still gives one failure: the per-stream texts are
// joined with "; " and the object id is empty. Both PDF/A-1b and PDF/A-2b report the rule.
TEST(StreamSafetyRules, ExternalDataNamesEveryStream) {
    StreamSafetySummary summary;
    summary.external_data_streams = {{{"F", "FDecodeParms"}, PdfObjectId{7, 0}}};
    auto failures = evaluate(ValidationProfile::PdfA1b, summary);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message, "stream object 7 0 contains F, FDecodeParms");
    EXPECT_EQ(failures[0].object_id, (PdfObjectId{7, 0}));
    EXPECT_EQ(failures[0].category, FailureCategory::Conformance);

    summary.external_data_streams.push_back({{"FFilter"}, PdfObjectId{9, 2}});
    failures = evaluate(ValidationProfile::PdfA2b, summary);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message, "stream object 7 0 contains F, FDecodeParms; stream object 9 2 contains FFilter");
    EXPECT_EQ(failures[0].object_id, std::nullopt);
}

TEST(StreamSafetyRules, ObjectIdOnlyForASingleEntry) {
    StreamSafetySummary summary;
    summary.length_mismatch_streams = {id_4};
    summary.eol_violation_streams = {id_4, PdfObjectId{5, 0}};
    summary.xref_stream_loaded = true;  // the list of xref stream objects stays empty
    // PDF/A-1a reports these rules too. The xref finding comes first and has no id, since no xref
    // object was listed. The length finding names its single stream, while two EOL streams leave
    // the id empty.
    const auto failures = evaluate(ValidationProfile::PdfA1a, summary);
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0].message, "the document contains an xref stream");
    EXPECT_EQ(failures[0].object_id, std::nullopt);
    EXPECT_EQ(failures[1].message, "a stream /Length does not match its raw content length");
    EXPECT_EQ(failures[1].object_id, id_4);
    EXPECT_EQ(failures[2].message, "a stream has invalid EOL markers around stream data");
    EXPECT_EQ(failures[2].object_id, std::nullopt);
}

}  // namespace
}  // namespace zezav_ivoridovid
