/*
 * Checks that validate_signatures turns signature findings into failures. evaluate puts the
 * findings into an otherwise default RuleRun under the given profile and returns what the rule
 * reports. The tests cover which profiles report anything, the message and rule id of each
 * failure, and when a failure names the signature's object.
 */
#include "zezav_ivoridovid/signatures/signature_rules.hpp"

#include <gtest/gtest.h>

#include "tests/cpp/support/rule_run.hpp"

namespace zezav_ivoridovid {
namespace {

// Only inspections.stream_safety.signatures is filled in, so every failure returned comes from
// these findings.
std::vector<ValidationFailure> evaluate(ValidationProfile profile, const SignatureFindings& findings) {
    RuleRun run{.profile = profile};
    run.inspections.stream_safety.signatures = findings;
    return run(validate_signatures);
}

const PdfObjectId id_6{6, 0};

TEST(SignatureRules, ReportUnderTheLaterProfilesOnly) {
    // Object 6 appears once in each of the three finding lists, so under PdfA2b each of the three
    // rules reports exactly once and names object 6.
    const SignatureFindings findings{{id_6}, {id_6}, {id_6}};
    EXPECT_TRUE(evaluate(ValidationProfile::PdfA1b, findings).empty());
    EXPECT_TRUE(evaluate(ValidationProfile::PdfUa1, findings).empty());
    const auto failures = evaluate(ValidationProfile::PdfA2b, findings);
    EXPECT_EQ(rule_ids(failures), (std::vector<std::string>{"PDFA1B-SIGNATURE-BYTERANGE-001",
                                                            "PDFA1B-SIGNATURE-CERTIFICATE-001",
                                                            "PDFA1B-SIGNATURE-SIGNER-COUNT-001"}));
    EXPECT_EQ(failures[0].message,
              "a signature /ByteRange does not cover the complete PDF except for its signature contents");
    EXPECT_EQ(failures[1].message, "a parsed PKCS#7 signature does not contain a signing certificate");
    EXPECT_EQ(failures[2].message, "a parsed PKCS#7 signature does not contain exactly one signer");
    for (const ValidationFailure& failure : failures) EXPECT_EQ(failure.object_id, id_6);
}

TEST(SignatureRules, NameTheSignatureOnlyWhenItIsTheOnlyOne) {
    // Two ids in the byte-range list give one failure that names neither object. A nullopt entry
    // in the certificate list still fires that rule, but it has no object to name.
    const auto two = evaluate(ValidationProfile::PdfA3b, {{id_6, PdfObjectId{9, 0}}, {}, {}});
    ASSERT_EQ(rule_ids(two), std::vector<std::string>{"PDFA1B-SIGNATURE-BYTERANGE-001"});
    EXPECT_FALSE(two[0].object_id);
    const auto direct = evaluate(ValidationProfile::PdfA3b, {{}, {std::nullopt}, {}});
    ASSERT_EQ(rule_ids(direct), std::vector<std::string>{"PDFA1B-SIGNATURE-CERTIFICATE-001"});
    EXPECT_FALSE(direct[0].object_id);
}

}  // namespace
}  // namespace zezav_ivoridovid
