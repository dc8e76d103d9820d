/*
 * Declares one PDF/A-2 to 4 conformance rule for names that are not valid UTF-8 once #-escapes are
 * resolved, puts it in a one-entry table bound to this header as a rule area, and declares the
 * validator that reports it.
 */
#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"
#include "zezav_ivoridovid/unicode_names/unicode_name_messages.hpp"

namespace zezav_ivoridovid {

namespace unicode_name_rules {
using enum FailureCategory;
using namespace profile_sets;
// The empty braces leave the rule with no gating text.
inline constexpr Rule unicode_name{
    "PDFA1B-UNICODE-NAME-001", Conformance, pdfa2_to_4, unicode_name_messages::name_not_utf8, {},
    "ISO 19005-2 6.1.8; ISO 19005-3 6.1.8; ISO 19005-4 6.1.7",
    "Once written out without #-escapes, a name (/Something) must be valid UTF-8, so that names such as font, "
    "resource or structure type names read the same everywhere. Names made from text in another encoding must be "
    "converted to UTF-8 by the producer."};

inline constexpr const Rule* table[] = {&unicode_name};
// __FILE__ names the area after this header's path.
inline constexpr RuleArea area{__FILE__, table};
}  // namespace unicode_name_rules

// Names in resources and structure types that are not valid UTF-8, as one list.
void validate_unicode_names(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
