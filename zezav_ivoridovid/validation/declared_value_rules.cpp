#include "zezav_ivoridovid/validation/declared_value_rules.hpp"

#include <string>

#include "zezav_ivoridovid/report/quoting.hpp"
#include "zezav_ivoridovid/metadata/xmp_integer.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid {
namespace {

std::string declared_values_message(const Rule& rule, std::string_view label, const std::vector<std::string>& values,
                                    std::string_view expected) {
    if (values.empty()) return filled(rule.message, 1, {label, expected});
    return filled(rule.message, 0, {label, quoted_list(values), expected});
}

// A level includes the ones below it: a level-A file meets level U and level B, a level-U file
// level B. PDF/A-1 has no level U.
bool declared_level_meets(char declared, ValidationProfile profile) {
    switch (conformance_letter(profile).value_or('?')) {
        case 'A': return declared == 'A';
        case 'U': return declared == 'A' || declared == 'U';
        case 'B': return declared == 'A' || declared == 'B' || (declared == 'U' && !is_pdfa1(profile));
        default: return false;
    }
}

}  // namespace

bool declares_single_matching_part(const XmpMetadata& xmp, ValidationProfile profile) {
    if (xmp.pdfaid_parts.size() != 1) return false;
    const auto part = xmp_integer_value(xmp.pdfaid_parts.front());
    return part && *part >= 0 && static_cast<unsigned>(*part) == part_number(profile);
}

bool declares_single_matching_conformance(const XmpMetadata& xmp, ValidationProfile profile) {
    if (xmp.pdfaid_conformances.size() != 1) return false;
    const std::string& value = xmp.pdfaid_conformances.front();
    return value.size() == 1 && declared_level_meets(value.front(), profile);
}

void require_single_declared_value(const RuleInputs& in, Failures& failures) {
    const DocumentFacts& document = in.document;
    if (!document.xmp || !document.xmp->has_pdfaid_properties) return;
    const XmpMetadata& xmp = *document.xmp;
    const ValidationProfile profile = in.profile;

    if (!declares_single_matching_part(xmp, profile)) {
        const std::string expected = "one value " + std::to_string(part_number(profile));
        failures.report(declared_value_rules::part, declared_values_message(declared_value_rules::part, "PDF/A part", xmp.pdfaid_parts, expected),
                        document.metadata_id);
    }
    if (!declares_single_matching_conformance(xmp, profile)) {
        const std::string expected = std::string("one ") + conformance_letter(profile).value_or('?');
        for (const Rule* rule : {&declared_value_rules::level_a_conformance, &declared_value_rules::conformance}) {
            failures.report(*rule, declared_values_message(*rule, "PDF/A conformance", xmp.pdfaid_conformances, expected),
                            document.metadata_id);
        }
    }
}

}  // namespace zezav_ivoridovid
