#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

namespace signature_rules {
using enum FailureCategory;
using namespace profile_sets;
inline constexpr Rule byte_range{
    "PDFA1B-SIGNATURE-BYTERANGE-001", Conformance, pdfa2_3,
    "a signature /ByteRange does not cover the complete PDF except for its signature contents"};
inline constexpr Rule certificate{"PDFA1B-SIGNATURE-CERTIFICATE-001", Conformance, pdfa2_3,
                                  "a parsed PKCS#7 signature does not contain a signing certificate",
                                  "an unreadable signature counts as one without certificate"};
inline constexpr Rule signer_count{"PDFA1B-SIGNATURE-SIGNER-COUNT-001", Conformance, pdfa2_3,
                                   "a parsed PKCS#7 signature does not contain exactly one signer"};

inline constexpr const Rule* table[] = {&byte_range, &certificate, &signer_count};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace signature_rules

void validate_signatures(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
