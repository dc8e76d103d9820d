#include "zezav_ivoridovid/unicode_names/unicode_name_rules.hpp"

namespace zezav_ivoridovid {

void validate_unicode_names(const RuleInputs& in, Failures& failures) {
    // Names in resources first, then the structure types of the walk.
    std::vector<RuleFailure> findings = in.inspections.unicode_name_findings;
    const auto& structure_types = in.inspections.document_features.structure_tree.element_findings.structure_type_not_utf8;
    findings.insert(findings.end(), structure_types.begin(), structure_types.end());
    failures.aggregate(unicode_name_rules::unicode_name, findings);
}

}  // namespace zezav_ivoridovid
