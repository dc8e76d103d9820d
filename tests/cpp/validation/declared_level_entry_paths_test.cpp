// A declared conformance level meets the levels it includes: a whole file, through the full
// report and the compliance answer.
#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/support/pdfa_file.hpp"

namespace zezav_ivoridovid {
namespace {

using P = ValidationProfile;
using testing::expect_rule_decides_compliance;
using testing::pdfa_file;
using testing::tagged_catalog_entries;

// Each case writes a whole file declaring part and conformance, validates it under profile and
// expects rule_id reported or not. The cases expect that A meets B and U, U meets B, and B does
// not meet U. U does not meet A, and PDF/A-1 refuses 1U under 1b. A mismatched part is reported by
// the part rule even when the level would fit.
TEST(DeclaredLevel, ALevelIncludesTheLevelsBelowIt) {
    const struct {
        const char* part;
        const char* conformance;
        P profile;
        const char* rule_id;
        bool reported;
    } cases[] = {
        {"2", "A", P::PdfA2b, "PDFA2B-ID-CONFORMANCE-001", false},
        {"2", "U", P::PdfA2b, "PDFA2B-ID-CONFORMANCE-001", false},
        {"2", "A", P::PdfA2u, "PDFA2U-ID-CONFORMANCE-001", false},
        {"2", "B", P::PdfA2u, "PDFA2U-ID-CONFORMANCE-001", true},
        {"2", "U", P::PdfA2a, "PDFA2A-ID-CONFORMANCE-001", true},
        {"3", "A", P::PdfA3b, "PDFA3B-ID-CONFORMANCE-001", false},
        {"3", "U", P::PdfA3b, "PDFA3B-ID-CONFORMANCE-001", false},
        {"3", "A", P::PdfA3u, "PDFA3U-ID-CONFORMANCE-001", false},
        {"3", "B", P::PdfA3u, "PDFA3U-ID-CONFORMANCE-001", true},
        {"1", "A", P::PdfA1b, "PDFA1B-ID-CONFORMANCE-001", false},
        {"1", "U", P::PdfA1b, "PDFA1B-ID-CONFORMANCE-001", true},  // PDF/A-1 has no level U
        // The part must still match.
        {"3", "A", P::PdfA2b, "PDFA2B-ID-PART-001", true},
        {"2", "A", P::PdfA3u, "PDFA3U-ID-PART-001", true},
    };
    for (const auto& c : cases) {
        // For example "2U as " followed by debug_text of PdfA2a, naming both the declaration and
        // the profile.
        const std::string label = std::string(c.part) + c.conformance + " as " + std::string(debug_text(c.profile));
        expect_rule_decides_compliance(label, pdfa_file(c.part, c.conformance, "", tagged_catalog_entries), c.profile,
                                       c.rule_id, c.reported);
    }
}

}  // namespace
}  // namespace zezav_ivoridovid
