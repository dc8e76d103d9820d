/*
 * Turns the identification facts already gathered from the XMP packet into rule failures, each
 * reported against the Metadata stream's id. Every validator reads the optional document.xmp. The
 * schema and part checks fail when there is no packet at all, while the prefix checks stay silent
 * in that case, since there is then no property whose prefix could be wrong.
 */
#include "zezav_ivoridovid/metadata/identification_rules.hpp"

#include <array>
#include <cstdint>
#include <string>

#include "zezav_ivoridovid/report/quoting.hpp"
#include "zezav_ivoridovid/metadata/xmp_integer.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid {
namespace {

namespace rules = identification_rules;

// Ties a prefix-issue code to the rule it fails. The reference points at one of the inline
// constexpr rules, so the table needs no copies of them.
struct PrefixRule {
    std::uint8_t code;  // as the packet inspection records the prefix issue
    const Rule& rule;
};

constexpr std::array<PrefixRule, 4> pdfa_prefix_rules{{
    {4, rules::part_prefix},
    {5, rules::conformance_prefix},
    {6, rules::amd_prefix},
    {7, rules::corr_prefix},
}};

// With no packet there are no recorded prefix issues, so nothing is reported.
void report_pdfua_prefix(const DocumentFacts& document, Failures& failures, std::uint8_t code, const Rule& rule) {
    if (document.xmp && document.xmp->pdfua_identification_prefix_issues.contains(code))
        failures.report(rule, document.metadata_id);
}

}  // namespace

void validate_pdfa_identification_prefixes(const RuleInputs& in, Failures& failures) {
    if (!in.document.xmp) return;
    for (const PrefixRule& prefix : pdfa_prefix_rules) {
        if (in.document.xmp->identification_prefix_issues.contains(prefix.code))
            failures.report(prefix.rule, in.document.metadata_id);
    }
}

// A missing packet counts as a missing schema, just as a packet without pdfaid properties does.
void validate_identification_schema(const RuleInputs& in, Failures& failures) {
    if (!in.document.xmp || !in.document.xmp->has_pdfaid_properties)
        failures.report(rules::schema, in.document.metadata_id);
}

void validate_pdfua_identification_schema(const RuleInputs& in, Failures& failures) {
    if (!in.document.xmp || !in.document.xmp->has_pdfuaid_properties)
        failures.report(rules::pdfua_schema, in.document.metadata_id);
}

// Index 1 selects the message's second form, "XMP has no pdfuaid:part declaration", which takes no
// arguments. It is used both when there is no packet and when the packet declares no part.
void validate_pdfua_identification_part(const RuleInputs& in, Failures& failures) {
    const DocumentFacts& document = in.document;
    if (!document.xmp) {
        failures.report(rules::pdfua_part, filled(rules::pdfua_part.message, 1, {}), document.metadata_id);
        return;
    }
    const auto& parts = document.xmp->pdfuaid_parts;
    if (parts.empty()) {
        failures.report(rules::pdfua_part, filled(rules::pdfua_part.message, 1, {}), document.metadata_id);
    } else if (parts.size() != 1 || xmp_integer_value(parts.front()) != 1) {
        failures.report(rules::pdfua_part, filled(rules::pdfua_part.message, {quoted_list(parts)}), document.metadata_id);
    }
}

void validate_pdfua_part_prefix(const RuleInputs& in, Failures& failures) {
    report_pdfua_prefix(in.document, failures, 3, rules::pdfua_part_prefix);
}

void validate_pdfua_amd_prefix(const RuleInputs& in, Failures& failures) {
    report_pdfua_prefix(in.document, failures, 4, rules::pdfua_amd_prefix);
}

void validate_pdfua_corr_prefix(const RuleInputs& in, Failures& failures) {
    report_pdfua_prefix(in.document, failures, 5, rules::pdfua_corr_prefix);
}

}  // namespace zezav_ivoridovid
