/*
 * Checks validate_output_intents and pdfa_output_color_space on DocumentFacts assembled from
 * OutputIntentSummary values, with no file parsed. intent builds a summary and with_intents places
 * summaries in a document together with their profile ids. run then applies the rule under one
 * profile. Whole failure vectors are compared, so rule id, message, object id and category must
 * all match.
 */
#include "zezav_ivoridovid/icc_based/output_intent_rules.hpp"

#include <gtest/gtest.h>

#include "tests/cpp/support/rule_run.hpp"
#include "tests/cpp/support/failure_printer.hpp"

#include <optional>
#include <string>
#include <vector>

namespace zezav_ivoridovid {
namespace {

using P = ValidationProfile;

// The identity and profile-reference failures carry this object id, because with_intents gives
// every document this catalog id.
constexpr PdfObjectId catalog_id{1, 0};

// Starts from a summary that is a dictionary with a stream destination profile, and callers clear
// single fields to build failing cases. A missing header with no decoding_problem set is reported
// as a profile shorter than the header prefix.
OutputIntentSummary intent(std::optional<std::string> subtype, std::optional<IccHeader> header,
                           std::optional<PdfObjectId> profile_id = std::nullopt) {
    OutputIntentSummary summary;
    summary.is_dictionary = true;
    summary.subtype = std::move(subtype);
    summary.has_dest_output_profile = summary.dest_output_profile_is_stream = true;
    summary.dest_output_profile_id = profile_id;
    summary.icc_header = std::move(header);
    return summary;
}

DocumentFacts with_intents(std::vector<OutputIntentSummary> intents) {
    DocumentFacts document;
    document.catalog_id = catalog_id;
    // The ids are copied before the vector is moved into the document, one per intent and in the
    // same order.
    for (const auto& i : intents) document.output_intents.destination_profile_ids.push_back(i.dest_output_profile_id);
    document.output_intents.intents = std::move(intents);
    return document;
}

std::vector<ValidationFailure> run(P profile, const DocumentFacts& document) {
    return RuleRun{.document = document, .profile = profile}(validate_output_intents);
}

ValidationFailure conformance(std::string id, std::string message, std::optional<PdfObjectId> object_id) {
    return {std::move(id), std::move(message), object_id, FailureCategory::Conformance};
}

// Header prefixes given as class, colour space, major and minor version; the messages below print
// rgb_v4 as version 4.2.
const IccHeader cmyk_v2{"prtr", "CMYK", 2, 1};
const IccHeader rgb_v4{"mntr", "RGB ", 4, 2};
const IccHeader scanner{"scnr", "RGB ", 2, 0};

// A version 4 profile fails only under PDF/A-1. A scanner-class profile fails under PDF/A-2 too,
// whatever the intent's subtype. A destination profile that is not a stream yields nothing from
// this rule.
TEST(OutputIntentRules, DestinationProfileHeaders) {
    OutputIntentSummary undecodable = intent("GTS_PDFA1", std::nullopt, PdfObjectId{8, 0});
    undecodable.decoding_problem = "bad zlib data";
    OutputIntentSummary not_a_stream = intent("GTS_PDFA1", scanner);
    not_a_stream.dest_output_profile_is_stream = false;

    struct Case {
        const char* name;
        P profile;
        std::vector<OutputIntentSummary> intents;
        std::vector<ValidationFailure> expected;
    };
    // Problems that leave no header are merged into one failure. Their texts are joined with "; "
    // in intent order, and the failure carries no object id.
    const Case cases[] = {
        {"accepted", P::PdfA1b, {intent("GTS_PDFA1", cmyk_v2, PdfObjectId{5, 0})}, {}},
        {"version 4 under PDF/A-1", P::PdfA1b, {intent("GTS_PDFA1", rgb_v4, PdfObjectId{5, 0})},
         {conformance("PDFA1B-OUTPUTINTENT-001",
                      R"(ICC output profile has class "mntr", colour space "RGB ", and version 4.2)", PdfObjectId{5, 0})}},
        {"version 4 under PDF/A-2", P::PdfA2b, {intent("GTS_PDFA1", rgb_v4, PdfObjectId{5, 0})}, {}},
        {"any subtype is judged", P::PdfA2b, {intent("GTS_PDFX", scanner, PdfObjectId{6, 0})},
         {conformance("PDFA1B-OUTPUTINTENT-001",
                      R"(ICC output profile has class "scnr", colour space "RGB ", and version 2.0)", PdfObjectId{6, 0})}},
        {"short and undecodable profiles are joined without object id", P::PdfA1b,
         {intent("GTS_PDFA1", std::nullopt), undecodable},
         {conformance("PDFA1B-OUTPUTINTENT-001",
                      "ICC output profile is shorter than the 20-byte header prefix required by this check; "
                      "could not decode ICC output profile stream: bad zlib data",
                      std::nullopt)}},
        {"a non-stream profile is not judged", P::PdfA1b, {not_a_stream}, {}},
    };
    // Each case gets its own document, and the case name is streamed so a failing row is named.
    for (const auto& c : cases) EXPECT_EQ(run(c.profile, with_intents(c.intents)), c.expected) << c.name;
}

// Intents 5, 5, 9 and 11 yield a single identity failure on the catalog, naming the first two
// distinct ids, 5 0 and 9 0; 11 0 goes unnamed. The same id twice is no failure.
TEST(OutputIntentRules, DestinationProfileIdentity) {
    const auto failures = run(P::PdfA1b, with_intents({intent("GTS_PDFA1", cmyk_v2, PdfObjectId{5, 0}),
                                                       intent("GTS_PDFA1", cmyk_v2, PdfObjectId{5, 0}),
                                                       intent("GTS_PDFX", cmyk_v2, PdfObjectId{9, 0}),
                                                       intent("GTS_PDFX", cmyk_v2, PdfObjectId{11, 0})}));
    EXPECT_EQ(failures, (std::vector<ValidationFailure>{conformance(
                            "PDFA1B-OUTPUTINTENT-IDENTITY-001",
                            "output intents reference different indirect destination profiles: 5 0 and 9 0", catalog_id)}));
    EXPECT_TRUE(run(P::PdfA1b, with_intents({intent("GTS_PDFA1", cmyk_v2, PdfObjectId{5, 0}),
                                             intent("GTS_PDFA1", cmyk_v2, PdfObjectId{5, 0})}))
                    .empty());
}

// /DestOutputProfileRef on a PDF/X intent passes under PdfA1b but is reported under PdfA2b. Two
// such intents still give a single failure on the catalog.
TEST(OutputIntentRules, PdfxProfileReferenceOnlyUnderLaterParts) {
    OutputIntentSummary pdfx = intent("GTS_PDFX", cmyk_v2);
    pdfx.has_dest_output_profile_ref = true;
    EXPECT_TRUE(run(P::PdfA1b, with_intents({pdfx})).empty());
    EXPECT_EQ(run(P::PdfA2b, with_intents({pdfx, pdfx})),
              (std::vector<ValidationFailure>{conformance("PDFA1B-OUTPUTINTENT-PROFILE-REF-001",
                                                          "a PDF/X OutputIntent contains the forbidden "
                                                          "/DestOutputProfileRef entry",
                                                          catalog_id)}));
}

// Only dictionary intents with a GTS_PDFA subtype count, and the last one decides. The answer is
// its header's colour space, or nullopt if it has no header, even when an earlier intent had one.
TEST(PdfaOutputColorSpace, LastPdfaIntentDecides) {
    OutputIntentSummary not_dictionary = intent("GTS_PDFA1", rgb_v4);
    not_dictionary.is_dictionary = false;
    struct Case {
        const char* name;
        std::vector<OutputIntentSummary> intents;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"none", {}, std::nullopt},
        {"single", {intent("GTS_PDFA1", cmyk_v2)}, "CMYK"},
        {"PDF/X intents do not count", {intent("GTS_PDFX", cmyk_v2)}, std::nullopt},
        {"last wins", {intent("GTS_PDFA1", cmyk_v2), intent("GTS_PDFA2", rgb_v4)}, "RGB "},
        {"a last one without header clears it", {intent("GTS_PDFA1", cmyk_v2), intent("GTS_PDFA3", std::nullopt)},
         std::nullopt},
        {"non-dictionaries are skipped", {intent("GTS_PDFA1", cmyk_v2), not_dictionary}, "CMYK"},
    };
    for (const auto& c : cases) EXPECT_EQ(pdfa_output_color_space(with_intents(c.intents).output_intents), c.expected) << c.name;
}

}  // namespace
}  // namespace zezav_ivoridovid
