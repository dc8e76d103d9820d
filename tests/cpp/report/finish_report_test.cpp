/*
 * Exercises finish_report, which turns collected failures into a final ValidationReport for a
 * profile, and the hash of ComplianceResult. The tests cover the counts, where passed checks
 * bottom out at zero. They cover renaming of PDFA1A-/PDFA1B- ids to the chosen profile's prefix
 * under PDF/A-2, -3 and -4. They cover sorting, which runs after renaming, compares unsigned bytes
 * and keeps equal ids in collection order. The report is never preliminary, carries no path, and
 * has a document when one is given.
 */
#include "zezav_ivoridovid/report/finish_report.hpp"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "tests/cpp/support/rule_run.hpp"
#include "zezav_ivoridovid/report/profile.hpp"

namespace zezav_ivoridovid {
namespace {

using P = ValidationProfile;

// Builds a Conformance failure with no object id; the default message lets tests that only compare
// ids omit it.
ValidationFailure conformance(std::string rule_id, std::string message = "m") {
    return {std::move(rule_id), std::move(message), std::nullopt, FailureCategory::Conformance};
}

TEST(FinishReport, CountsSaturate) {
    // total is whatever is passed to finish_report and is reported unchanged, and passed is total
    // minus failures but never below zero. For example, a1b + 66 failures still give 0 passed, and
    // the PdfA2b row with total 2 and one failure gives 1.
    struct Case { P profile; std::size_t failures, total, passed; };
    const std::size_t a1b = implemented_check_count(P::PdfA1b), ua1 = implemented_check_count(P::PdfUa1);
    const Case cases[] = {
        {P::PdfA1b, 0, a1b, a1b},
        {P::PdfA1b, 3, a1b, a1b - 3},
        {P::PdfA1b, a1b, a1b, 0},
        {P::PdfA1b, a1b + 66, a1b, 0},
        {P::PdfUa1, 1, ua1, ua1 - 1},
        {P::PdfA2b, 1, 2, 1},
    };
    for (const auto& c : cases) {
        // All failures are identical, so only their number drives the arithmetic.
        std::vector<ValidationFailure> failures(c.failures, conformance("PDFA1B-HEADER-001"));
        const auto report = finish_report(DocumentFacts{}, c.profile, failures, c.total);
        EXPECT_EQ(report.counts(), (ValidationCounts{c.total, c.passed, c.failures}));
        EXPECT_EQ(report.is_compliant, c.failures == 0);
        EXPECT_FALSE(report.preliminary);
        EXPECT_FALSE(report.path.has_value());
        EXPECT_TRUE(report.document.has_value());
        EXPECT_EQ(report.profile, c.profile);
    }
}

TEST(FinishReport, RewritesPdfa1IdentifiersUnderLaterParts) {
    struct Case { P profile; std::string in, out; };
    // Only the PDFA1A- and PDFA1B- prefixes, dash included, are rewritten, and only under PDF/A-2,
    // -3 and -4 profiles; PDF/A-1 and PDF/UA keep the id. "PDFA1B" without its dash stays, while
    // "PDFA1B-" becomes "PDFA2B-". A PDFA4- id gains the 4e/4f letter, as PDFA4-ID-REV-001 to
    // PDFA4F-ID-REV-001, but is untouched under PDF/A-3b.
    const Case cases[] = {
        {P::PdfA3b, "PDFA1B-TRAILER-ID-001", "PDFA3B-TRAILER-ID-001"},
        {P::PdfA1a, "PDFA1B-TRAILER-ID-001", "PDFA1B-TRAILER-ID-001"},
        {P::PdfA1b, "PDFA1A-LANG-001", "PDFA1A-LANG-001"},
        {P::PdfA2u, "PDFA1B-HEADER-001", "PDFA2U-HEADER-001"},
        {P::PdfA2u, "PDFA1A-ID-CONFORMANCE-001", "PDFA2U-ID-CONFORMANCE-001"},
        {P::PdfA2b, "PDFA1A-X-001", "PDFA2B-X-001"},
        {P::PdfA2a, "PDFA1B-X-001", "PDFA2A-X-001"},
        {P::PdfA3a, "PDFA1B-X-001", "PDFA3A-X-001"},
        {P::PdfA3u, "PDFA1B-X-001", "PDFA3U-X-001"},
        {P::PdfA2b, "PDFA1B-", "PDFA2B-"},
        {P::PdfA2b, "PDFA1B", "PDFA1B"},
        {P::PdfA2b, "PDFA1C-X-001", "PDFA1C-X-001"},
        {P::PdfA2b, "PDFUA1-HEADER-001", "PDFUA1-HEADER-001"},
        {P::PdfUa1, "PDFUA1-HEADER-001", "PDFUA1-HEADER-001"},
        {P::PdfUa1, "PDFA1B-HEADER-001", "PDFA1B-HEADER-001"},
        {P::PdfA4, "PDFA1B-HEADER-001", "PDFA4-HEADER-001"},
        {P::PdfA4e, "PDFA1A-X-001", "PDFA4E-X-001"},
        {P::PdfA4f, "PDFA4-ID-REV-001", "PDFA4F-ID-REV-001"},
        {P::PdfA4, "PDFA4-ID-REV-001", "PDFA4-ID-REV-001"},
        {P::PdfA4e, "PDFA4", "PDFA4"},
        {P::PdfA3b, "PDFA4-X-001", "PDFA4-X-001"},
    };
    for (const auto& c : cases) {
        // The total of 10 only fills the argument; counts are not checked here.
        const auto report = finish_report(DocumentFacts{}, c.profile, {conformance(c.in)}, 10);
        EXPECT_EQ(rule_ids(report.failures), std::vector<std::string>{c.out}) << c.in << " under " << debug_text(c.profile);
    }
}

// "first" staying ahead of "second" under the same id shows the sort is stable.
TEST(FinishReport, SortsByIdentifierKeepingCollectionOrder) {
    const auto report = finish_report(DocumentFacts{}, P::PdfA1b,
                                      {conformance("PDFA1B-XMP-001"), conformance("PDFA1B-HEADER-001", "first"),
                                       conformance("PDFA1B-HEADER-001", "second")},
                                      implemented_check_count(P::PdfA1b));
    ASSERT_EQ(rule_ids(report.failures), (std::vector<std::string>{"PDFA1B-HEADER-001", "PDFA1B-HEADER-001", "PDFA1B-XMP-001"}));
    EXPECT_EQ(report.failures[0].message, "first");
    EXPECT_EQ(report.failures[1].message, "second");
}

TEST(FinishReport, SortsBytesUnsignedWithPrefixFirst) {
    // Passing std::nullopt instead of document facts is accepted. 0xC3 sorts after ASCII because
    // bytes compare unsigned, and "B" sorts before "B-1" because a prefix comes first.
    const auto report = finish_report(std::nullopt, P::PdfA1b,
                                      {conformance("B\xC3"), conformance("B-1"), conformance("B"), conformance("A")},
                                      implemented_check_count(P::PdfA1b));
    EXPECT_EQ(rule_ids(report.failures), (std::vector<std::string>{"A", "B", "B-1", "B\xC3"}));
}

TEST(FinishReport, SortsAfterRewriting) {
    // Under PDF/A-2b the rewritten PDFA2B- ids sort after PDFA1A-/PDFA1B-, which are all rewritten.
    const auto report = finish_report(DocumentFacts{}, P::PdfA2b,
                                      {conformance("PDFUA1-X-001"), conformance("PDFA1A-Z-001"), conformance("PDFA1B-A-001")},
                                      implemented_check_count(P::PdfA2b));
    // PDFA2B-A-001 can only precede PDFA2B-Z-001 if ordering uses the renamed ids; ordering the
    // originals would put the former PDFA1A-Z-001 first.
    EXPECT_EQ(rule_ids(report.failures), (std::vector<std::string>{"PDFA2B-A-001", "PDFA2B-Z-001", "PDFUA1-X-001"}));
}

// Hashes every profile ordinal from 0 to profile_count - 1 with both compliance values and
// requires all 2 * profile_count results to differ.
TEST(ComplianceResultHash, EqualResultsHashEqualAndFieldsDistinguish) {
    const std::hash<ComplianceResult> hash;
    EXPECT_EQ(hash({P::PdfA2u, true}), hash({P::PdfA2u, true}));
    std::unordered_set<std::size_t> seen;
    for (unsigned i = 0; i < profile_count; ++i)
        for (bool compliant : {false, true}) seen.insert(hash({static_cast<P>(i), compliant}));
    EXPECT_EQ(seen.size(), 2 * profile_count);
}

}  // namespace
}  // namespace zezav_ivoridovid
