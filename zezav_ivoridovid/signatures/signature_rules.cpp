#include "zezav_ivoridovid/signatures/signature_rules.hpp"

namespace zezav_ivoridovid {
namespace {

namespace rules = signature_rules;

// One failure for a non-empty list, naming the signature only when it is the only one.
void report_signatures(Failures& failures, const Rule& rule, const SignatureFindings::Signatures& signatures) {
    if (signatures.empty()) return;
    failures.report(rule, signatures.size() == 1 ? signatures.front() : std::nullopt);
}

}  // namespace

void validate_signatures(const RuleInputs& in, Failures& failures) {
    const SignatureFindings& found = in.inspections.stream_safety.signatures;
    report_signatures(failures, rules::byte_range, found.byte_range_not_covering);
    report_signatures(failures, rules::certificate, found.without_certificate);
    report_signatures(failures, rules::signer_count, found.wrong_signer_count);
}

}  // namespace zezav_ivoridovid
