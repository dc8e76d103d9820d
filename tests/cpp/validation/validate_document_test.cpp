/*
 * Checks validate_document end to end, using hand-built DocumentFacts and InspectionSummary values
 * from the shared fixtures and comparing failure ids, messages, object ids and counts. The tests
 * fix how the PDF/A path is split into groups. Encryption ends the run outright. Compliance mode,
 * where the last argument is true, stops after the first group that fails, while report mode runs
 * every group. They also fix how the declared part and conformance are matched, that the
 * declaration rules need the identification schema, which parts judge Unicode names, and that the
 * PDF/UA path keeps its own rule total.
 */
#include "zezav_ivoridovid/validation/validate_document.hpp"

#include <gtest/gtest.h>

#include "tests/cpp/support/conforming_fixtures.hpp"
#include "tests/cpp/support/failure_printer.hpp"
#include "tests/cpp/support/rule_run.hpp"

#include <string>
#include <utility>
#include <vector>

namespace zezav_ivoridovid {
namespace {

using P = ValidationProfile;
using Values = std::vector<std::string>;

using testing_fixtures::clean_inspections;
using testing_fixtures::declaring;
using testing_fixtures::metadata_id;

// An output intent whose profile is a scanner profile: one output-intent failure.
void add_bad_output_intent(DocumentFacts& document) {
    // Every flag that makes the intent structurally valid is set, so the ICC header is the only
    // defect left and exactly one output-intent rule fails.
    OutputIntentSummary intent;
    intent.is_dictionary = true;
    intent.subtype = "GTS_PDFA1";
    intent.has_dest_output_profile = intent.dest_output_profile_is_stream = true;
    intent.icc_header = IccHeader{"scnr", "RGB ", 2, 1};
    document.output_intents.intents.push_back(intent);
    // One entry is pushed here for each intent pushed above, so the two lists keep the same
    // length.
    document.output_intents.destination_profile_ids.push_back(std::nullopt);
}

// Clean inspections plus a single Unicode-name finding on object 4 0. It makes the name rule fail
// in the last group of the PDF/A path.
InspectionSummary with_unicode_name_finding() {
    InspectionSummary inspections = clean_inspections();
    inspections.unicode_name_findings.push_back({"a font /BaseFont name is not valid UTF-8", PdfObjectId{4, 0}});
    return inspections;
}

// Each of the eight combinations of the three loops below must end with the encryption failure
// alone.
TEST(ValidateDocument, EncryptedDocumentStopsAfterTheEncryptionRule) {
    // Whether or not the reader could decrypt it (and so gather its facts), and in either mode.
    for (const bool withheld : {false, true}) {
        for (const bool stop : {false, true}) {
            for (const P profile : {P::PdfA1b, P::PdfA2u}) {
                DocumentFacts document = declaring({"9"}, {});  // would also break the declaration rules
                document.encrypted = true;
                document.facts_withheld = withheld;
                // If any rule after encryption ran, the Unicode finding and the bad declaration
                // would each add a failure.
                const auto report = validate_document(document, with_unicode_name_finding(), profile, stop);
                const std::string id = profile == P::PdfA1b ? "PDFA1B-ENCRYPTION-001" : "PDFA2U-ENCRYPTION-001";
                const std::string message = profile == P::PdfA1b ? "PDF/A-1b does not permit encryption"
                                                                 : "PDF/A-2u does not permit encryption";
                // ASSERT ends the whole test at the first combination that reports anything beyond
                // the encryption failure.
                ASSERT_EQ(report.failures, (std::vector<ValidationFailure>{
                                               {id, message, std::nullopt, FailureCategory::Conformance}}));
                // The counts are the same in every combination, whether or not the facts were
                // withheld.
                EXPECT_EQ(report.counts(), (ValidationCounts{2, 1, 1}));
                EXPECT_FALSE(report.is_compliant);
                // The report still carries the document even though the run stopped early.
                EXPECT_TRUE(report.document.has_value());
            }
        }
    }
}

// Each case removes the earliest failing group of the one before it, so the first failing group
// moves from the declaration, to the output intent, to the names, to none.
TEST(ValidateDocument, ComplianceModeEndsAfterTheFirstFailingGroup) {
    struct Case {
        const char* name;
        bool bad_declaration, bad_output_intent, unicode_name_finding;
        // report_mode holds the ids expected with stop set to false. compliance_mode holds those
        // expected with stop set to true, which are only the first failing group's.
        std::vector<std::string> report_mode, compliance_mode;
    };
    const Case cases[] = {
        {"declaration, output intent and names", true, true, true,
         {"PDFA2B-ID-PART-001", "PDFA2B-OUTPUTINTENT-001", "PDFA2B-UNICODE-NAME-001"}, {"PDFA2B-ID-PART-001"}},
        {"output intent and names", false, true, true,
         {"PDFA2B-OUTPUTINTENT-001", "PDFA2B-UNICODE-NAME-001"}, {"PDFA2B-OUTPUTINTENT-001"}},
        {"names only (last group)", false, false, true, {"PDFA2B-UNICODE-NAME-001"}, {"PDFA2B-UNICODE-NAME-001"}},
        {"nothing", false, false, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Part 1 under the PdfA2b profile breaks the declaration group, while part 2 with B
        // satisfies it.
        DocumentFacts document = c.bad_declaration ? declaring({"1"}, {"B"}) : declaring({"2"}, {"B"});
        if (c.bad_output_intent) add_bad_output_intent(document);
        const InspectionSummary inspections = c.unicode_name_finding ? with_unicode_name_finding() : clean_inspections();

        const auto full = validate_document(document, inspections, P::PdfA2b, false);
        EXPECT_EQ(rule_ids(full), c.report_mode);
        // The total is 144 in every case, so it does not depend on how many rules fail.
        EXPECT_EQ(full.total, 144u);
        const auto quick = validate_document(document, inspections, P::PdfA2b, true);
        EXPECT_EQ(rule_ids(quick), c.compliance_mode);
        // In none of these cases does stopping early change the compliance verdict.
        EXPECT_EQ(quick.is_compliant, full.is_compliant);
    }
}

TEST(ValidateDocument, SignatureRulesRunInTheLastGroupOfThePdfaPath) {
    // All three stream-safety findings set below belong to the final group of the PDF/A path.
    InspectionSummary inspections = clean_inspections();
    inspections.stream_safety.non_pdfa2_filter_streams = {PdfObjectId{4, 0}};
    inspections.stream_safety.signatures.byte_range_not_covering = {PdfObjectId{6, 0}};
    inspections.stream_safety.hex_string_odd_length = true;
    const std::vector<std::string> ids{"PDFA3B-HEX-STRING-LENGTH-001", "PDFA3B-SIGNATURE-BYTERANGE-001",
                                       "PDFA3B-STREAM-FILTER-001"};
    // The last group has no exit point: both modes report all three (the report orders them by id).
    for (const bool stop : {false, true})
        EXPECT_EQ(rule_ids(validate_document(declaring({"3"}, {"B"}), inspections, P::PdfA3b, stop)), ids) << stop;
}

// Each case declares XMP part and conformance lists for one profile and expects either no failure
// or the exact metadata failures.
TEST(ValidateDocument, DeclaredPartAndConformance) {
    struct Case {
        P profile;
        Values parts, conformances;
        std::vector<ValidationFailure> expected;
    };
    // Every declaration failure points at metadata_id with the Metadata category, so the table
    // only spells out the id and the message.
    const auto metadata = [](std::string id, std::string message) {
        return ValidationFailure{std::move(id), std::move(message), metadata_id, FailureCategory::Metadata};
    };
    // Accepted values include "+3" for part 3 and a higher conformance level than the profile's.
    // Rejected values include a wrong letter, a wrong part, lowercase "u", a repeated value even
    // when both copies are correct, and an empty list. When both part and conformance fail, the
    // conformance failure is listed first.
    const Case cases[] = {
        {P::PdfA1b, {"1"}, {"B"}, {}},
        {P::PdfA1b, {"1"}, {"A"}, {}},
        {P::PdfA2b, {"\xD9\xA2"}, {"B"}, {}},
        {P::PdfA3u, {"+3"}, {"U"}, {}},
        // A level includes the levels below it.
        {P::PdfA2b, {"2"}, {"A"}, {}},
        {P::PdfA2b, {"2"}, {"U"}, {}},
        {P::PdfA2u, {"2"}, {"A"}, {}},
        {P::PdfA3b, {"3"}, {"A"}, {}},
        {P::PdfA3b, {"3"}, {"U"}, {}},
        {P::PdfA3u, {"3"}, {"A"}, {}},
        {P::PdfA2u, {"2"}, {"B"},
         {metadata("PDFA2U-ID-CONFORMANCE-001", R"(XMP declares PDF/A conformance values ["B"], expected exactly one U)")}},
        {P::PdfA3a, {"3"}, {"U"},
         {metadata("PDFA3A-ID-CONFORMANCE-001", R"(XMP declares PDF/A conformance values ["U"], expected exactly one A)")}},
        {P::PdfA2b, {"3"}, {"A"},
         {metadata("PDFA2B-ID-PART-001", R"(XMP declares PDF/A part values ["3"], expected exactly one value 2)")}},
        {P::PdfA3u, {"2"}, {"A"},
         {metadata("PDFA3U-ID-PART-001", R"(XMP declares PDF/A part values ["2"], expected exactly one value 3)")}},
        {P::PdfA1b, {"2"}, {"B"},
         {metadata("PDFA1B-ID-PART-001", R"(XMP declares PDF/A part values ["2"], expected exactly one value 1)")}},
        {P::PdfA1a, {"1"}, {"B"},
         {metadata("PDFA1A-ID-CONFORMANCE-001",
                   R"(XMP declares PDF/A conformance values ["B"], expected exactly one A)")}},
        {P::PdfA1b, {"1"}, {"U"},
         {metadata("PDFA1B-ID-CONFORMANCE-001",
                   R"(XMP declares PDF/A conformance values ["U"], expected exactly one B)")}},
        {P::PdfA2u, {}, {"u"},
         {metadata("PDFA2U-ID-CONFORMANCE-001", R"(XMP declares PDF/A conformance values ["u"], expected exactly one U)"),
          metadata("PDFA2U-ID-PART-001", "XMP declares no PDF/A part value, expected exactly one value 2")}},
        {P::PdfA2a, {"2", "2"}, {"A"},
         {metadata("PDFA2A-ID-PART-001", R"(XMP declares PDF/A part values ["2", "2"], expected exactly one value 2)")}},
        {P::PdfA3a, {"3"}, {"A", "A"},
         {metadata("PDFA3A-ID-CONFORMANCE-001",
                   R"(XMP declares PDF/A conformance values ["A", "A"], expected exactly one A)")}},
        {P::PdfA3b, {"3"}, {},
         {metadata("PDFA3B-ID-CONFORMANCE-001", "XMP declares no PDF/A conformance value, expected exactly one B")}},
        {P::PdfA2b, {"4294967298"}, {"Bb"},
         {metadata("PDFA2B-ID-CONFORMANCE-001", R"(XMP declares PDF/A conformance values ["Bb"], expected exactly one B)"),
          metadata("PDFA2B-ID-PART-001",
                   R"(XMP declares PDF/A part values ["4294967298"], expected exactly one value 2)")}},
    };
    for (const auto& c : cases) {
        // The run is in report mode, so a case that breaks both part and conformance sees both
        // failures.
        const auto report = validate_document(declaring(c.parts, c.conformances), clean_inspections(), c.profile, false);
        EXPECT_EQ(report.failures, c.expected) << debug_text(c.profile);
    }
}

// With no pdfaid properties, or with no XMP at all, only the schema rule fails. The part and
// conformance rules stay silent even for part 9 and conformance Z.
TEST(ValidateDocument, DeclarationRulesNeedTheIdentificationSchema) {
    DocumentFacts without_schema = declaring({"9"}, {"Z"});
    without_schema.xmp->has_pdfaid_properties = false;
    const std::vector<std::string> schema_missing{"PDFA1B-ID-SCHEMA-001"};
    EXPECT_EQ(rule_ids(validate_document(without_schema, clean_inspections(), P::PdfA1b, false)), schema_missing);
    DocumentFacts without_xmp = declaring({}, {});
    without_xmp.xmp.reset();
    EXPECT_EQ(rule_ids(validate_document(without_xmp, clean_inspections(), P::PdfA1b, false)), schema_missing);
}

// The same finding on object 4 0 is ignored under the PDF/A-1 profiles and reported under PDF/A-2
// and PDF/A-3.
TEST(ValidateDocument, UnicodeNamesAreJudgedUnderLaterPartsOnly) {
    struct Case { P profile; std::vector<std::string> ids; };
    const Case cases[] = {
        {P::PdfA1b, {}},
        {P::PdfA1a, {}},
        {P::PdfA2b, {"PDFA2B-UNICODE-NAME-001"}},
        {P::PdfA3a, {"PDFA3A-UNICODE-NAME-001"}},
    };
    for (const auto& c : cases) {
        // The declaration is built from the profile's own part number and conformance letter, so
        // the name rule is the only one that can fail.
        const auto report = validate_document(declaring({std::to_string(part_number(c.profile))},
                                                        {std::string(1, *conformance_letter(c.profile))}),
                                              with_unicode_name_finding(), c.profile, false);
        EXPECT_EQ(rule_ids(report), c.ids) << debug_text(c.profile);
        if (!report.failures.empty()) {
            // The failure carries the object id of the finding that caused it.
            EXPECT_EQ(report.failures[0].object_id, (PdfObjectId{4, 0}));
        }
    }
}

// Under PdfUa1, an encrypted document with withheld facts and the Unicode-name finding yields no
// failures at all. The report total is this path's own 91 rather than the 144 seen on the PDF/A-2b
// path.
TEST(ValidateDocument, PdfuaPathCountsAgainstItsOwnTotalAndHasNoEncryptionStop) {
    DocumentFacts document = testing_fixtures::declaring_pdfua1();
    document.encrypted = document.facts_withheld = true;
    document.encryption_p = 516;
    const auto report = validate_document(document, with_unicode_name_finding(), P::PdfUa1, false);
    EXPECT_EQ(report.profile, P::PdfUa1);
    EXPECT_EQ(report.total, 91u);
    EXPECT_TRUE(report.failures.empty());
}

TEST(ValidateDocument, ProfilesWithoutRulesYieldAnEmptyReport) {
    // A default InspectionSummary with a part-4 declaration under PdfUa2 gives zero for all three
    // counts.
    const auto report = validate_document(declaring({"4"}, {}), {}, P::PdfUa2, false);
    EXPECT_EQ(report.counts(), (ValidationCounts{0, 0, 0}));
}

}  // namespace
}  // namespace zezav_ivoridovid
