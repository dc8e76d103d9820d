/*
 * Declares the three output-intent rules as constant Rule values and gathers them into the
 * RuleArea for this source path. A message may hold cases separated by " | ", and
 * output_profile_finding chooses them by index: 0 for a refused header, 1 for a stream that could
 * not be decoded, and 2 for a header shorter than the 20-byte prefix.
 */
#pragma once

#include <optional>
#include <string>

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

namespace output_intent_rules {
using enum FailureCategory;
using namespace profile_sets;
// Case 0 takes four values in order: the quoted class and colour space, then the major and minor
// version numbers. Case 1 takes the decoder's error text, and case 2 takes none.
inline constexpr Rule profile{"PDFA1B-OUTPUTINTENT-001", Conformance, pdfa1_to_4,
                              "ICC output profile has class {}, colour space {}, and version {}.{} | could not "
                              "decode ICC output profile stream: {} | ICC output profile is shorter than the 20-byte "
                              "header prefix required by this check", {},
                              "ISO 19005-1 6.2.2; ISO 19005-2 6.2.3; ISO 19005-3 6.2.3; ISO 19005-4 6.2.3",
                              "The ICC profile of a PDF/A output intent (/DestOutputProfile) must be a readable output "
                              "or monitor profile of a version the standard accepts, with a colour space of Gray, RGB "
                              "or CMYK. It defines how device colours are meant to look, so a reader must be able to "
                              "use it. Embed a standard output profile, such as sRGB or a common CMYK profile."};
// Both placeholders receive an object id as "number generation": first the first profile found,
// then the first one that differs from it.
inline constexpr Rule identity{"PDFA1B-OUTPUTINTENT-IDENTITY-001", Conformance, pdfa1_to_4,
                               "output intents reference different indirect destination profiles: {} and {}", {},
                               "ISO 19005-1 6.2.2; ISO 19005-2 6.2.3; ISO 19005-3 6.2.3; ISO 19005-4 6.2.3",
                               "When a file has several output intents with /DestOutputProfile, they must all refer to "
                               "the same profile object, or readers could choose different colour meanings. Keep one "
                               "profile and point every output intent at it."};
// Unlike the other two rules, it is declared for pdfa2_to_4; it is reported with the catalog's id
// and no message values.
inline constexpr Rule pdfx_profile_ref{"PDFA1B-OUTPUTINTENT-PROFILE-REF-001", Conformance, pdfa2_to_4,
                                       "a PDF/X OutputIntent contains the forbidden /DestOutputProfileRef entry", {},
                                       "ISO 19005-2 6.2.3; ISO 19005-3 6.2.3; ISO 19005-4 6.2.3",
                                       "A PDF/X output intent may not use /DestOutputProfileRef to point to an "
                                       "external profile; a PDF/A file must carry everything needed to reproduce its "
                                       "colours. Embed the profile as /DestOutputProfile and remove the reference."};

// The RuleArea is built from this table, so a rule added above must also be listed here to belong
// to the area.
inline constexpr const Rule* table[] = {&profile, &identity, &pdfx_profile_ref};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace output_intent_rules

// The colour space of the PDF/A output intent's ICC profile (four characters, e.g. "RGB "):
// the last GTS_PDFA1/2/3 intent with a destination profile stream decides; none when that
// profile has no readable header or there is no such intent.
std::optional<std::string> pdfa_output_color_space(const OutputIntentsSummary& output_intents);

// The output-intent rules over the facts that document preparation gathered.
void validate_output_intents(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
