/*
 * Parses signature contents with OpenSSL's CMS functions and reports how many signers the signed
 * data has and whether each signer's certificate is embedded. The two deleters let unique_ptr
 * release the parsed content info and the certificate stack on every return.
 */
#include "zezav_ivoridovid/signatures/signed_data.hpp"

#include <climits>
#include <memory>

#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/objects.h>
#include <openssl/x509.h>

namespace zezav_ivoridovid::signatures {
namespace {

struct ContentInfoFree {
    void operator()(CMS_ContentInfo* info) const { CMS_ContentInfo_free(info); }
};
struct CertificatesFree {
    void operator()(STACK_OF(X509) * certificates) const { sk_X509_pop_free(certificates, X509_free); }
};

bool signer_certificate_present(CMS_SignerInfo* signer, STACK_OF(X509) * certificates) {
    for (int i = 0; i < sk_X509_num(certificates); ++i) {
        if (CMS_SignerInfo_cert_cmp(signer, sk_X509_value(certificates, i)) == 0) return true;
    }
    return false;
}

}  // namespace

std::optional<SignedDataFacts> read_signed_data(std::string_view contents) {
    // d2i takes a long length, so larger inputs are refused before the cast.
    if (contents.empty() || contents.size() > static_cast<std::size_t>(LONG_MAX)) return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(contents.data());
    const std::unique_ptr<CMS_ContentInfo, ContentInfoFree> info(
        d2i_CMS_ContentInfo(nullptr, &bytes, static_cast<long>(contents.size())));
    if (!info) {
        ERR_clear_error();  // the thread's error queue is shared with the reader's decryption
        return std::nullopt;
    }
    // Parsed CMS of any other type, such as enveloped data, yields nothing.
    if (OBJ_obj2nid(CMS_get0_type(info.get())) != NID_pkcs7_signed) return std::nullopt;

    SignedDataFacts facts;
    STACK_OF(CMS_SignerInfo)* signers = CMS_get0_SignerInfos(info.get());
    facts.signer_count = signers == nullptr ? 0 : static_cast<std::size_t>(sk_CMS_SignerInfo_num(signers));
    const std::unique_ptr<STACK_OF(X509), CertificatesFree> certificates(CMS_get1_certs(info.get()));
    // With two signers and one embedded certificate that matches only the first, the flag ends
    // false. With no certificates it stays false, and with certificates but no signers it stays
    // true.
    if (certificates && sk_X509_num(certificates.get()) > 0) {
        facts.has_signing_certificate = true;
        for (std::size_t i = 0; i < facts.signer_count; ++i) {
            CMS_SignerInfo* signer = sk_CMS_SignerInfo_value(signers, static_cast<int>(i));
            if (!signer_certificate_present(signer, certificates.get())) facts.has_signing_certificate = false;
        }
    }
    return facts;
}

}  // namespace zezav_ivoridovid::signatures
