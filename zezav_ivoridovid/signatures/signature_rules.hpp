/*
 * Declares the three signature rules, all conformance rules that report only under the PDF/A-2 and
 * PDF/A-3 profiles and share one clause, and gathers them into this area's table.
 * validate_signatures turns each non-empty finding list into one failure of its rule.
 */
#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

namespace signature_rules {
using enum FailureCategory;
using namespace profile_sets;
// Used by all three rows, with one clause per PDF/A part their profiles come from.
inline constexpr std::string_view signature_clause = "ISO 19005-2 6.4.3; ISO 19005-3 6.4.3";
inline constexpr Rule byte_range{
    "PDFA1B-SIGNATURE-BYTERANGE-001", Conformance, pdfa2_3,
    "a signature /ByteRange does not cover the complete PDF except for its signature contents", {}, signature_clause,
    "A digital signature's /ByteRange must cover the whole file except the signature value itself (/Contents), so "
    "that no part of the document can change unseen after signing. Sign the document again with software that signs "
    "the complete file, after the last change."};
// The gating text records what inspect does: a /Contents that cannot be read as signed data is
// listed as lacking a certificate.
inline constexpr Rule certificate{
    "PDFA1B-SIGNATURE-CERTIFICATE-001", Conformance, pdfa2_3,
    "a parsed PKCS#7 signature does not contain a signing certificate",
    "an unreadable signature counts as one without certificate", signature_clause,
    "A PKCS#7 signature must carry the signer's certificate, so that the signature can be checked later without "
    "fetching anything from outside the file. Most signing software has an option to include the certificate; sign "
    "again with it on."};
inline constexpr Rule signer_count{
    "PDFA1B-SIGNATURE-SIGNER-COUNT-001", Conformance, pdfa2_3,
    "a parsed PKCS#7 signature does not contain exactly one signer", {}, signature_clause,
    "Each PKCS#7 signature must hold exactly one signer; further signers belong in signature fields of their own, "
    "where readers show them. Sign again so that each signature value carries one signer."};

inline constexpr const Rule* table[] = {&byte_range, &certificate, &signer_count};
// __FILE__ makes the area's file this header, where the rows are written.
inline constexpr RuleArea area{__FILE__, table};
}  // namespace signature_rules

void validate_signatures(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
