#include "zezav_ivoridovid/metadata/xmp_schema_rules.hpp"

#include <set>
#include <string>

namespace zezav_ivoridovid {
namespace {

namespace rules = xmp_schema_rules;

std::string joined(const std::set<std::string>& entries) {
    std::string list;
    for (const std::string& entry : entries) {
        if (!list.empty()) list += ", ";
        list += entry;
    }
    return list;
}

// The row's pattern with the list in place of its "{}".
std::string listed_message(const Rule& rule, const std::set<std::string>& entries) {
    const std::string_view pattern = rule.message;
    const std::size_t slot = pattern.find("{}");
    return std::string(pattern.substr(0, slot)) + joined(entries) + std::string(pattern.substr(slot + 2));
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
        if (!entries.empty()) failures.report(rule, listed_message(rule, entries), id);
    };
    report_listed(rules::predefined_property, xmp.undefined_predefined_properties);
    report_listed(rules::predefined_value_type, xmp.predefined_value_type_mismatches);
    report_listed(rules::extension_property_definition, xmp.undefined_extension_properties);
    if (!xmp.undefined_extension_properties.empty() || !xmp.undefined_predefined_properties.empty())
        failures.report(rules::property_definition, id);
    report_listed(rules::extension_value_shape, xmp.extension_value_type_mismatches);
    for (const auto& [issue, rule] : rules::extension_issue_rules) {
        if (xmp.extension_schema_issues.contains(issue)) failures.report(*rule, id);
    }
}

}  // namespace zezav_ivoridovid
