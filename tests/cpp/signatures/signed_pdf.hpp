#pragma once

// Signs small PDFs in the test with a throwaway key and self-issued certificate made at run time.

#include <cstdint>
#include <map>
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
    std::string eof_tail = "\n";                   // after the file's %%EOF
    SignatureOptions signature{};
};

// A one-page PDF/A-2b file with a signature field whose signature covers the whole file but its
// /Contents.
std::string signed_pdf(const SignedPdfOptions& options = {});

// A signature dictionary whose /ByteRange and /Contents wait for sign_last_placeholder().
std::string placeholder_signature(const std::string& entries = "/Type /Sig");

// Fills the last placeholder signature of `bytes` so that it signs all of `bytes`.
std::string sign_last_placeholder(std::string bytes, const SignatureOptions& options = {});

// Appends an incremental update of `objects`: their cross-reference section, a trailer with the
// /Root, /ID and /Size of the signed file and /Prev, then `%%EOF` and `eof_tail`.
std::string with_update(const std::string& bytes, const std::map<std::uint32_t, std::string>& objects,
                        const std::string& trailer_entries = "", const std::string& eof_tail = "\n");

}  // namespace zezav_ivoridovid::testing
