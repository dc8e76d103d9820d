/*
 * Checks read_signed_data against DER signatures made by pkcs7_signature and against malformed
 * input. described reduces the result to one string, either "unreadable" or the certificate fact
 * and the signer count, so each case needs a single comparison.
 */
#include "zezav_ivoridovid/signatures/signed_data.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/cpp/signatures/signed_pdf.hpp"

namespace zezav_ivoridovid::signatures {
namespace {

using testing::pkcs7_signature;
using testing::SignatureOptions;

// For example, an empty result gives "unreadable", and one signer with its certificate gives
// "certificate, 1 signer(s)".
std::string described(const std::string& der) {
    const auto facts = read_signed_data(der);
    if (!facts) return "unreadable";
    return std::string(facts->has_signing_certificate ? "certificate" : "no certificate") + ", " +
           std::to_string(facts->signer_count) + " signer(s)";
}

TEST(SignedData, ReadsCertificatesAndSigners) {
    EXPECT_EQ(described(pkcs7_signature("data")), "certificate, 1 signer(s)");
    // Zero bytes appended after a complete DER structure do not make it unreadable.
    EXPECT_EQ(described(pkcs7_signature("data") + std::string(100, '\0')), "certificate, 1 signer(s)");
    EXPECT_EQ(described(pkcs7_signature("data", {.embed_certificate = false})), "no certificate, 1 signer(s)");
    // The certificate set holds a certificate, but it belongs to another key, so it is not
    // reported as the signing certificate.
    EXPECT_EQ(described(pkcs7_signature("data", {.foreign_certificate = true})), "no certificate, 1 signer(s)");
    EXPECT_EQ(described(pkcs7_signature("data", {.second_signer = true})), "certificate, 2 signer(s)");
}

TEST(SignedData, HostileBytesAreUnreadable) {
    const std::string genuine = pkcs7_signature("data");
    // Every input here, including the first half of a genuine signature, must be rejected rather
    // than partly read.
    for (const std::string& der : {
             std::string(),
             std::string(64, '\0'),
             std::string("\x30\x80", 2) + std::string(64, '\0'),        // indefinite length, never ended
             std::string("\x30\x84\xFF\xFF\xFF\xFF\x06\x09", 8),        // a length far past the end
             std::string("\x30\x89\x01\x02\x03\x04\x05\x06\x07\x08\x09", 11),  // a 9-byte length
             std::string(2000, '\x30'),                                 // sequences nested without end
             genuine.substr(0, genuine.size() / 2),
             // A content info of another type: data, not signed data.
             std::string("\x30\x0F\x06\x09\x2A\x86\x48\x86\xF7\x0D\x01\x07\x01\xA0\x02\x04\x00", 17),
         }) {
        // Streaming der.size() into the failure message shows which input was accepted.
        EXPECT_EQ(described(der), "unreadable") << der.size();
    }
}

}  // namespace
}  // namespace zezav_ivoridovid::signatures
