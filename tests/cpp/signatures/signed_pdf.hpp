#pragma once

// Signs small PDFs in the test with a throwaway key and self-issued certificate made at run time.

#include <string>

namespace zezav_ivoridovid::testing {

// How the PKCS#7 signature of a signed test document is made.
struct SignatureOptions {
    bool embed_certificate = true;     // the signer's certificate in the certificate set
    bool foreign_certificate = false;  // instead of it, another key's certificate
    bool second_signer = false;        // a second SignerInfo, by another key
};

// DER of a detached PKCS#7 signature over `data`.
std::string pkcs7_signature(const std::string& data, const SignatureOptions& options = {});

// What the signed document looks like around its signature.
struct SignedPdfOptions {
    std::string signature_entries = "/Type /Sig";  // besides /Filter, /SubFilter, /ByteRange, /Contents
    std::string field_type = "/FT /Sig";           // of the signature field
    bool type_from_parent = false;                 // /FT /Sig on a parent field (object 7) instead
    bool docmdp_only = false;                      // reached from /Perms /DocMDP, not from a field
    SignatureOptions signature{};
};

// A one-page PDF with a signature field whose signature covers the whole file but its /Contents.
std::string signed_pdf(const SignedPdfOptions& options = {});

}  // namespace zezav_ivoridovid::testing
