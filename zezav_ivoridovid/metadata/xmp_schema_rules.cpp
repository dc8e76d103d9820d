/*
 * Turns the findings recorded on a parsed XMP packet into failures, all tied to the document's
 * metadata id. Findings kept as sets of names go out with their entries joined into the rule's
 * message, and each extension-schema issue present is reported through its row in
 * `extension_issue_rules`.
 */
#include "zezav_ivoridovid/metadata/xmp_schema_rules.hpp"

#include <set>
#include <string>

#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid {
namespace {

namespace rules = xmp_schema_rules;

// A `std::set` iterates in sorted order, so {"b", "a"} gives "a, b": the text does not depend on
// the order in which the findings were found.
std::string joined(const std::set<std::string>& entries) {
    std::string list;
    for (const std::string& entry : entries) {
        if (!list.empty()) list += ", ";
        list += entry;
    }
    return list;
}

// Each issue has its row, in the issues' order (FieldDescription last), so that the failures
// keep that order.
constexpr bool rows_follow_issues() {
    const auto& rows = rules::extension_issue_rules;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        if (rows[i].issue != ExtensionSchemaIssue(i)) return false;
    }
    return std::size(rows) == std::size_t(ExtensionSchemaIssue::FieldDescription) + 1;
}
static_assert(rows_follow_issues());

}  // namespace

void validate_xmp_schema_rules(const RuleInputs& in, Failures& failures) {
    if (!in.document.xmp) return;
    const XmpMetadata& xmp = *in.document.xmp;
    const auto id = in.document.metadata_id;
    const auto report_listed = [&](const Rule& rule, const std::set<std::string>& entries) {
        // An empty set reports nothing.
        if (!entries.empty()) failures.report(rule, filled(rule.message, {joined(entries)}), id);
    };
    report_listed(rules::predefined_property, xmp.undefined_predefined_properties);
    report_listed(rules::predefined_value_type, xmp.predefined_value_type_mismatches);
    report_listed(rules::extension_property_definition, xmp.undefined_extension_properties);
    // Reported once, without a list, whichever of the two sets is non-empty.
    if (!xmp.undefined_extension_properties.empty() || !xmp.undefined_predefined_properties.empty())
        failures.report(rules::property_definition, id);
    report_listed(rules::extension_value_shape, xmp.extension_value_type_mismatches);
    // The row order, checked by the static_assert, fixes the order of these failures.
    for (const auto& [issue, rule] : rules::extension_issue_rules) {
        if (xmp.extension_schema_issues.contains(issue)) failures.report(*rule, id);
    }
}

}  // namespace zezav_ivoridovid
