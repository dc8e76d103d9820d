/*
 * Runs the whole stream safety inspection on PDFs built with TestPdf and checks the lists and
 * flags in the summary. inspect_bytes loads the file, runs the syntax inspection and passes its
 * result to stream_safety::inspect, with default SafetyLimits for both. A load error becomes
 * PdfError::Parse, and a syntax error is returned as it is. Parameterised cases cover how /Length
 * is resolved and how /Filter entries are judged.
 */
#include "zezav_ivoridovid/stream_safety/stream_safety_inspection.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "tests/cpp/support/test_pdf.hpp"
#include "zezav_ivoridovid/syntax/syntax_inspection.hpp"

namespace zezav_ivoridovid {
namespace {

using testing::TestPdf;

// The stream inspection needs both the loaded document and the syntax result, so the steps run in
// this order and the first error ends the run.
Result<StreamSafetySummary, PdfError> inspect_bytes(const std::string& bytes) {
    auto loaded = pdf_reader::Document::load(bytes);
    const auto* document = std::get_if<pdf_reader::Document>(&loaded);
    if (document == nullptr) return PdfError{PdfError::Parse{std::get<pdf_reader::LoadError>(loaded).message}};
    auto syntax = inspect(bytes, *document, SafetyLimits{});
    if (!syntax) return std::move(syntax).error();
    return stream_safety::inspect(*document, SafetyLimits{}, bytes, syntax.value());
}

// On failure the test is marked failed, but an empty summary is still returned so that the
// remaining expectations run.
StreamSafetySummary inspect_ok(const std::string& bytes) {
    auto summary = inspect_bytes(bytes);
    EXPECT_TRUE(summary.ok());
    return summary.ok() ? std::move(summary).value() : StreamSafetySummary{};
}

// A catalog and an empty page tree, so that the file loads.
TestPdf minimal_pdf() {
    TestPdf pdf;
    pdf.object(1, "<< /Type /Catalog /Pages 2 0 R >>").object(2, "<< /Type /Pages /Kids [] /Count 0 >>");
    return pdf;
}

// Expected lists: empty, or just object 3.
const std::vector<PdfObjectId> none;
const std::vector<PdfObjectId> stream_3 = {PdfObjectId{3, 0}};

TEST(StreamSafetyInspection, CleanStreamRecordsNothing) {
    // The 4 data bytes match /Length 4. finish, unlike finish_with_xref_stream, leaves
    // xref_stream_loaded false.
    const auto summary = inspect_ok(minimal_pdf().stream(3, "<< /Length 4 >>", "DATA").finish("/Root 1 0 R"));
    EXPECT_EQ(summary.length_mismatch_streams, none);
    EXPECT_EQ(summary.eol_violation_streams, none);
    EXPECT_TRUE(summary.external_data_streams.empty());
    EXPECT_FALSE(summary.xref_stream_loaded);
}

// The stream always holds 42 bytes. Object 10 is written in every case, but only a /Length that
// refers to it uses it.
struct LengthCase {
    const char* name;
    const char* dictionary;
    const char* length_object;  // object 10
    bool mismatch;
};

class StreamLengths : public ::testing::TestWithParam<LengthCase> {};

TEST_P(StreamLengths, UseTheResolvedLength) {
    const LengthCase& c = GetParam();
    const std::string data(42, 'x');
    const auto summary =
        inspect_ok(minimal_pdf().stream(3, c.dictionary, data).object(10, c.length_object).finish("/Root 1 0 R"));
    EXPECT_EQ(summary.length_mismatch_streams, c.mismatch ? stream_3 : none);
    EXPECT_EQ(summary.eol_violation_streams, none);
}

// Only an integer 42, given directly or through object 10, counts as a match. A string, a wrong
// integer or a missing /Length is recorded as a mismatch rather than ending the run.
INSTANTIATE_TEST_SUITE_P(
    Cases, StreamLengths,
    ::testing::Values(LengthCase{"Direct", "<< /Length 42 >>", "0", false},
                      LengthCase{"Indirect", "<< /Length 10 0 R >>", "42", false},
                      LengthCase{"IndirectWrong", "<< /Length 10 0 R >>", "41", true},
                      LengthCase{"NotAnInteger", "<< /Length 10 0 R >>", "(42)", true},
                      LengthCase{"Missing", "<< >>", "0", true}),
    [](const ::testing::TestParamInfo<LengthCase>& info) { return std::string(info.param.name); });

// lzw expects the stream in lzw_filter_streams, and invalid_for_later_profiles expects it in
// non_pdfa2_filter_streams.
struct FilterCase {
    const char* name;
    const char* entries;
    bool lzw;
    bool invalid_for_later_profiles;
};

class StreamFilters : public ::testing::TestWithParam<FilterCase> {};

TEST_P(StreamFilters, AreJudgedFromTheDictionary) {
    const FilterCase& c = GetParam();
    // Object 5 holds the name /LZWDecode and object 6 an array that contains itself, so the cases
    // can reach filters through references.
    const auto summary = inspect_ok(minimal_pdf()
                                        .stream(3, std::string("<< /Length 4 ") + c.entries + " >>", "DATA")
                                        .object(5, "/LZWDecode")
                                        .object(6, "[6 0 R]")
                                        .finish("/Root 1 0 R"));
    EXPECT_EQ(summary.lzw_filter_streams, c.lzw ? stream_3 : none);
    EXPECT_EQ(summary.non_pdfa2_filter_streams, c.invalid_for_later_profiles ? stream_3 : none);
}

// LZWDecode is found in arrays, nested arrays and through references; the abbreviations /LZW and
// /Fl only make a filter invalid. A self-containing array ends the walk but is invalid. /Crypt is
// accepted only with /Name /Identity in its own position; a lone /DecodeParms dictionary belongs
// to the first filter only.
INSTANTIATE_TEST_SUITE_P(
    Cases, StreamFilters,
    ::testing::Values(
        FilterCase{"NoFilter", "", false, false}, FilterCase{"Null", "/Filter null", false, false},
        FilterCase{"Flate", "/Filter /FlateDecode", false, false},
        FilterCase{"LzwInArray", "/Filter [/FlateDecode /LZWDecode]", true, true},
        FilterCase{"LzwInNestedArray", "/Filter [[/LZWDecode]]", true, true},
        FilterCase{"LzwThroughReference", "/Filter [5 0 R]", true, true},
        FilterCase{"SelfContainingArray", "/Filter 6 0 R", false, true},
        FilterCase{"LzwAbbreviation", "/Filter /LZW", false, true},
        FilterCase{"FlateAbbreviation", "/Filter /Fl", false, true},
        FilterCase{"IdentityCrypt", "/Filter /Crypt /DecodeParms << /Name /Identity >>", false, false},
        FilterCase{"CryptWithoutParameters", "/Filter /Crypt", false, true},
        FilterCase{"OtherCrypt", "/Filter /Crypt /DecodeParms << /Name /StdCF >>", false, true},
        FilterCase{"ParametersByPosition", "/Filter [/FlateDecode /Crypt] /DecodeParms [null << /Name /Identity >>]",
                   false, false},
        FilterCase{"SingleParametersGoToTheFirst", "/Filter [/Crypt /FlateDecode] /DecodeParms << /Name /Identity >>",
                   false, false},
        FilterCase{"SingleParametersNotForTheSecond",
                   "/Filter [/FlateDecode /Crypt] /DecodeParms << /Name /Identity >>", false, true},
        FilterCase{"EmptyArray", "/Filter []", false, false}, FilterCase{"Number", "/Filter 5", false, true},
        FilterCase{"MissingObject", "/Filter 9 0 R", false, true}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

// The keys come out as F then FDecodeParms, though the dictionary gives them in the other order.
TEST(StreamSafetyInspection, NamesTheExternalDataKeys) {
    const auto summary =
        inspect_ok(minimal_pdf().stream(7, "<< /Length 4 /FDecodeParms << >> /F (x.bin) >>", "DATA").finish("/Root 1 0 R"));
    ASSERT_EQ(summary.external_data_streams.size(), 1u);
    EXPECT_EQ(summary.external_data_streams[0].keys, (std::vector<std::string>{"F", "FDecodeParms"}));
    EXPECT_EQ(summary.external_data_streams[0].id, (PdfObjectId{7, 0}));
}

// The cross-reference stream is object 3. It is recorded both by the flag and in xref_streams, and
// its /Length is found correct.
TEST(StreamSafetyInspection, RecordsTheCrossReferenceStream) {
    const auto summary = inspect_ok(minimal_pdf().finish_with_xref_stream(3, "/Root 1 0 R"));
    EXPECT_TRUE(summary.xref_stream_loaded);
    EXPECT_EQ(summary.xref_streams, stream_3);
    EXPECT_EQ(summary.length_mismatch_streams, none);
}

TEST(StreamSafetyInspection, CopiesTheSyntaxFlags) {
    // "<ABC>" has three hex digits, an odd count, and no invalid character.
    const auto summary = inspect_ok(minimal_pdf().object(3, "<ABC>").finish("/Root 1 0 R"));
    EXPECT_TRUE(summary.hex_string_odd_length);
    EXPECT_FALSE(summary.hex_string_invalid_character);
}

// /Length leads from object 8 to 9 and back to 8. Instead of a mismatch entry, the whole run fails
// with PdfError::ReferenceDepth.
TEST(StreamSafetyInspection, LengthReferenceCycleEndsTheRun) {
    auto summary = inspect_bytes(
        minimal_pdf().stream(3, "<< /Length 8 0 R >>", "DATA").object(8, "9 0 R").object(9, "8 0 R").finish("/Root 1 0 R"));
    ASSERT_FALSE(summary.ok());
    EXPECT_TRUE(std::holds_alternative<PdfError::ReferenceDepth>(summary.error().value));
}

}  // namespace
}  // namespace zezav_ivoridovid
