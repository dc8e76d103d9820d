/*
 * Tests the raw byte checks on stream data: find_raw_stream_keywords,
 * inspect_raw_stream_measurements and declared_stream_end_matches. Each parameterised case starts
 * the data at the first data start found and supplies a declared /Length or none. It then expects
 * the stream either listed once, or not at all, under eol_violation_streams and under
 * length_mismatch_streams.
 */
#include "zezav_ivoridovid/stream_safety/raw_stream_measurement.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "zezav_ivoridovid/stream_safety/stream_safety_summary.hpp"

namespace zezav_ivoridovid {
namespace {

using namespace std::string_literals;

// length is the declared /Length, or nullopt when none is declared. The two flags give the
// expected outcome of each check.
struct MeasurementCase {
    const char* name;
    std::string bytes;  // the data starts after the first "stream" keyword's EOL
    std::optional<std::int64_t> length;
    bool eol_violation;
    bool length_mismatch;
};

class RawStreamMeasurement : public ::testing::TestWithParam<MeasurementCase> {};

TEST_P(RawStreamMeasurement, RecordsWhatTheBytesDeserve) {
    const MeasurementCase& c = GetParam();
    // The parameterised cases contain one "stream" keyword followed by an EOL, so the front data
    // start is the stream under test.
    const RawStreamKeywords keywords = find_raw_stream_keywords(c.bytes);
    ASSERT_FALSE(keywords.data_starts.empty());
    StreamSafetySummary summary;
    const PdfObjectId id{7, 0};
    inspect_raw_stream_measurements(id, keywords.data_starts.front(), c.length, std::nullopt, c.bytes, keywords,
                                    summary);
    // Each list is checked both for equality with {id} and for emptiness. Together these rule out
    // a duplicate entry as well as a wrong object.
    EXPECT_EQ(summary.eol_violation_streams == std::vector<PdfObjectId>{id}, c.eol_violation);
    EXPECT_EQ(summary.eol_violation_streams.empty(), !c.eol_violation);
    EXPECT_EQ(summary.length_mismatch_streams == std::vector<PdfObjectId>{id}, c.length_mismatch);
    EXPECT_EQ(summary.length_mismatch_streams.empty(), !c.length_mismatch);
}

// In CrLfAndExactLength the data starts at offset 12, after "<<>>stream\r\n", and /Length 10 ends
// at the LF before endstream; /Length 11 swallows that LF and is a mismatch. A lone CR, a space
// before the opening EOL, or no EOL before endstream is an EOL violation. A negative /Length is
// handled like a missing one, and INT64_MAX is a mismatch.
INSTANTIATE_TEST_SUITE_P(
    Cases, RawStreamMeasurement,
    ::testing::Values(
        MeasurementCase{"CrLfAndExactLength", "<<>>stream\r\n0123456789\nendstream\n", 10, false, false},
        MeasurementCase{"LengthCountsTheClosingLf", "<<>>stream\r\n0123456789\nendstream\n", 11, false, true},
        MeasurementCase{"CrLfBeforeEndstream", "<<>>stream\n0123456789\r\nendstream\n", 10, false, false},
        MeasurementCase{"DataEndsInCrThenLf", "<<>>stream\n012345678\r\nendstream\n", 10, false, false},
        MeasurementCase{"LengthCountsCrAndLf", "<<>>stream\n012345678\r\nendstream\n", 11, false, true},
        MeasurementCase{"LoneCrOpens", "<<>>stream\r0123456789\nendstream\n", 10, true, false},
        MeasurementCase{"SpaceBeforeOpeningEol", "<<>>stream \n0123456789\nendstream\n", 10, true, false},
        MeasurementCase{"NoClosingEol", "<<>>stream\n0123456789endstream\n", 10, true, true},
        MeasurementCase{"NoClosingEolNoLength", "<<>>stream\n0123456789endstream\n", std::nullopt, true, false},
        MeasurementCase{"NoLengthButGoodEols", "<<>>stream\n0123456789\nendstream\n", std::nullopt, false, true},
        MeasurementCase{"TrailingNulCrLfCounted", "<<>>stream\n01234567\0\r\nendstream\n"s, 10, false, false},
        MeasurementCase{"LengthFindsTheRightKeyword", "<<>>stream\nab\nendstream\ncd\nendstream\n", 15, false, false},
        MeasurementCase{"LengthMissesEveryKeyword", "<<>>stream\nab\nendstream\ncd\nendstream\n", 5, false, true},
        MeasurementCase{"NoEndstreamAtAll", "<<>>stream\n0123456789", 10, true, true},
        MeasurementCase{"NoEndstreamNoLength", "<<>>stream\n0123456789", std::nullopt, true, false},
        MeasurementCase{"HugeLength", "<<>>stream\n0123456789\nendstream\n", INT64_MAX, false, true},
        MeasurementCase{"NegativeLengthIsUnknown", "<<>>stream\n0123456789\nendstream\n", -1, false, true},
        MeasurementCase{"EmptyData", "<<>>stream\n\nendstream\n", 0, false, false}),
    [](const ::testing::TestParamInfo<MeasurementCase>& info) { return std::string(info.param.name); });

// The data start is 11 and the inner endstream is at 20. Adding /Length 19 gives 30, the single LF
// before the outer endstream at 31, so it matches. /Length 18 gives 29, leaving two LFs before the
// keyword, so it is a mismatch. The summary is shared, so the second call's entry is its only one.
TEST(RawStreamMeasurement, DeclaredLengthOutranksAKeywordInsideTheData) {
    // The data is itself a small file with a stream; the raw scan stops at its first keyword.
    const std::string bytes = "<<>>stream\nstream\nx\nendstream\n\nendstream\n";
    const RawStreamKeywords keywords = find_raw_stream_keywords(bytes);
    const std::uint64_t start = keywords.data_starts.front();
    const std::uint64_t inner = keywords.endstreams.front();
    StreamSafetySummary summary;
    inspect_raw_stream_measurements(PdfObjectId{3, 0}, start, 19, inner, bytes, keywords, summary);
    EXPECT_TRUE(summary.length_mismatch_streams.empty());
    EXPECT_TRUE(summary.eol_violation_streams.empty());

    inspect_raw_stream_measurements(PdfObjectId{3, 0}, start, 18, inner, bytes, keywords, summary);
    EXPECT_EQ(summary.length_mismatch_streams, (std::vector<PdfObjectId>{{3, 0}}));
}

// A keyword followed by spaces and a tab before a CR, or by a lone CR, still yields a data start,
// right after that CR; judging those EOLs is left to the measurement.
TEST(RawStreamKeywords, FindsBoundedKeywordsOnly) {
    const std::string bytes = "stream\r\nA endstream\nxstream\nB stream \t\rC stream\rD stream";
    const RawStreamKeywords keywords = find_raw_stream_keywords(bytes);
    // "endstream" and "xstream" are not data starts; the last keyword has no EOL.
    EXPECT_EQ(keywords.data_starts, (std::vector<std::uint64_t>{8, bytes.find('C'), bytes.find('D')}));
    EXPECT_EQ(keywords.endstreams, (std::vector<std::uint64_t>{bytes.find("endstream")}));
}

// The data starts at 7 and the keyword at 11. A declared end at 9, 10 or 11 leaves CR LF, LF or
// nothing before the keyword; an end at 8 leaves 'b'. Against the keyword offset + 1, the end at 9
// no longer matches.
TEST(DeclaredStreamEnd, AcceptsTheDataEndOrOneEolBeforeTheKeyword) {
    const std::string bytes = "stream\nab\r\nendstream";
    const std::uint64_t start = 7;
    const std::uint64_t keyword = bytes.find("endstream");
    EXPECT_TRUE(declared_stream_end_matches(bytes, start, 2, keyword));   // CR LF
    EXPECT_TRUE(declared_stream_end_matches(bytes, start, 3, keyword));   // the LF alone
    EXPECT_TRUE(declared_stream_end_matches(bytes, start, 4, keyword));   // the keyword itself
    EXPECT_FALSE(declared_stream_end_matches(bytes, start, 1, keyword));  // a data byte remains
    EXPECT_FALSE(declared_stream_end_matches(bytes, start, 2, keyword + 1));
}

}  // namespace
}  // namespace zezav_ivoridovid
