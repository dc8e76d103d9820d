#include "zezav_ivoridovid/unicode_names/unicode_name_rules.hpp"

namespace zezav_ivoridovid {

void validate_unicode_names(const RuleInputs& in, Failures& failures) {
    // The structure walk's /S name findings join this list once recorded.
    failures.aggregate(unicode_name_rules::unicode_name, in.inspections.unicode_name_findings);
}

}  // namespace zezav_ivoridovid
