/*
 * Checks the PDF/A identification values in XMP against the profile being validated, and reports
 * the part, conformance and revision rules against the catalog's Metadata stream. The declares_*
 * predicates are also used elsewhere: declared_profile calls declares_single_revision_year.
 * require_single_declared_value does nothing unless the PDF/A schema is present.
 */
#include "zezav_ivoridovid/validation/declared_value_rules.hpp"

#include <algorithm>
#include <string>

#include "zezav_ivoridovid/report/quoting.hpp"
#include "zezav_ivoridovid/metadata/xmp_integer.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid {
namespace {

// The rule message holds two alternatives split by '|'. Alternative 1 covers no values (label,
// expected); alternative 0 also lists the values found.
std::string declared_values_message(const Rule& rule, std::string_view label, const std::vector<std::string>& values,
                                    std::string_view expected) {
    if (values.empty()) return filled(rule.message, 1, {label, expected});
    return filled(rule.message, 0, {label, quoted_list(values), expected});
}

// A level includes the ones below it: a level-A file meets level U and level B, a level-U file
// level B. PDF/A-1 has no level U; the PDF/A-4 levels E and F include no other.
bool declared_level_meets(char declared, ValidationProfile profile) {
    const char letter = conformance_letter(profile).value_or('?');
    // E and F reach the default case and match only themselves.
    switch (letter) {
        case 'A': return declared == 'A';
        case 'U': return declared == 'A' || declared == 'U';
        // Example: a declared 'U' meets PDF/A-2b but not PDF/A-1b.
        case 'B': return declared == 'A' || declared == 'B' || (declared == 'U' && !is_pdfa1(profile));
        default: return declared == letter;
    }
}

}  // namespace

bool declares_single_matching_part(const XmpMetadata& xmp, ValidationProfile profile) {
    if (xmp.pdfaid_parts.size() != 1) return false;
    const auto part = xmp_integer_value(xmp.pdfaid_parts.front());
    // Negative parts are refused before the cast to unsigned, so -1 cannot wrap to a large value.
    return part && *part >= 0 && static_cast<unsigned>(*part) == part_number(profile);
}

bool declares_single_matching_conformance(const XmpMetadata& xmp, ValidationProfile profile) {
    if (!conformance_letter(profile)) return xmp.pdfaid_conformances.empty();
    if (xmp.pdfaid_conformances.size() != 1) return false;
    const std::string& value = xmp.pdfaid_conformances.front();
    return value.size() == 1 && declared_level_meets(value.front(), profile);
}

bool declares_single_revision_year(const XmpMetadata& xmp) {
    constexpr std::size_t year_digits = 4;
    if (xmp.pdfaid_revs.size() != 1) return false;
    const std::string& value = xmp.pdfaid_revs.front();
    // Only ASCII digits count, so "2020" passes while "20a0" and "20200" fail.
    return value.size() == year_digits && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void require_single_declared_value(const RuleInputs& in, Failures& failures) {
    const DocumentFacts& document = in.document;
    if (!document.xmp || !document.xmp->has_pdfaid_properties) return;
    const XmpMetadata& xmp = *document.xmp;
    const ValidationProfile profile = in.profile;

    if (!declares_single_matching_part(xmp, profile)) {
        // Example: checking against PDF/A-2b expects "one value 2".
        const std::string expected = "one value " + std::to_string(part_number(profile));
        failures.report(declared_value_rules::part, declared_values_message(declared_value_rules::part, "PDF/A part", xmp.pdfaid_parts, expected),
                        document.metadata_id);
    }
    if (!declares_single_matching_conformance(xmp, profile)) {
        const auto letter = conformance_letter(profile);
        const std::string expected = letter ? std::string("one ") + *letter : std::string("none");
        // Both conformance rules are handed to report, since the rule id depends on the level the
        // profile asks for.
        for (const Rule* rule : {&declared_value_rules::level_a_conformance, &declared_value_rules::conformance}) {
            failures.report(*rule, declared_values_message(*rule, "PDF/A conformance", xmp.pdfaid_conformances, expected),
                            document.metadata_id);
        }
    }
    // The revision is tested for every profile here, while the rule itself lists only PDF/A-4.
    if (!declares_single_revision_year(xmp)) {
        failures.report(declared_value_rules::revision,
                        declared_values_message(declared_value_rules::revision, "PDF/A revision", xmp.pdfaid_revs,
                                                "one year of four digits"),
                        document.metadata_id);
    }
}

}  // namespace zezav_ivoridovid
