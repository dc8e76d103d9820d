/*
 * Makes signed test PDFs and detached PKCS#7 signatures with OpenSSL, using a key and certificate
 * created fresh on each call. pkcs7_signature builds a partial CMS structure, adds one or two
 * signers, finalises it over the data and serialises it to DER. signed_pdf writes a small PDF/A-2b
 * document through TestPdf whose object 6 is a placeholder signature dictionary.
 * sign_last_placeholder then writes a /ByteRange around the /Contents hex string and fills that
 * string with the signature of every other byte. with_update appends an incremental update that
 * chains to the previous cross-reference section through /Prev. A failed OpenSSL step throws
 * std::runtime_error through require.
 */
#include "tests/cpp/signatures/signed_pdf.hpp"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "tests/cpp/support/test_pdf.hpp"

namespace zezav_ivoridovid::testing {
namespace {

// Adapts an OpenSSL free function to a unique_ptr deleter, so each handle is released on every
// exit path, including the exceptions thrown by require.
template <typename T, void (*Free)(T*)>
struct Freer {
    void operator()(T* value) const { Free(value); }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Freer<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Freer<BIO, BIO_free_all>>;
using ContentInfo = std::unique_ptr<CMS_ContentInfo, Freer<CMS_ContentInfo, CMS_ContentInfo_free>>;

// A failing step throws with its name, e.g. "OpenSSL: CMS_final", so the test fails at that step.
void require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("OpenSSL: ") + what);
}

// The certificate carries the public half of key, and the two are used together as a CMS signer.
struct Identity {
    Key key;
    Certificate certificate;
};

// A fresh P-256 key and a self-issued certificate for it, valid for an hour.
Identity make_identity(const char* common_name) {
    Key key(EVP_EC_gen("P-256"));
    require(key != nullptr, "key generation");
    Certificate certificate(X509_new());
    X509* cert = certificate.get();
    // X.509 versions count from zero, so 2 selects a v3 certificate.
    require(X509_set_version(cert, 2) == 1, "version");
    require(ASN1_INTEGER_set(X509_get_serialNumber(cert), 1) == 1, "serial");
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    require(X509_set_pubkey(cert, key.get()) == 1, "public key");
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(common_name), -1, -1,
                               0);
    // Setting the issuer to the subject name makes the certificate self-issued, and signing it
    // with its own key on the next step completes it.
    require(X509_set_issuer_name(cert, name) == 1, "issuer");
    require(X509_sign(cert, key.get(), EVP_sha256()) > 0, "certificate signature");
    return {std::move(key), std::move(certificate)};
}

// Reserves 16384 hex digits for /Contents, so the DER signature may be at most 8192 bytes;
// sign_last_placeholder checks this.
const std::string placeholder_digits(16384, '0');
constexpr int range_width = 10;  // each /ByteRange number is written in this many characters

// Right-aligns value in range_width characters, e.g. 1234 becomes six spaces then "1234". A
// placeholder and a final range therefore have the same length, and replacing one with the other
// moves no later byte. Values need at most 10 digits.
std::string padded(std::size_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%*zu", range_width, value);
    return text;
}

// Lowercase, two digits per byte, high nibble first: byte 0xA5 gives "a5".
std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

// Four zeros, each padded to 10 characters: 45 characters in all, the same length as any real
// range built with padded.
const std::string range_placeholder = "[" + padded(0) + " " + padded(0) + " " + padded(0) + " " + padded(0) + "]";

// An XMP packet that declares pdfaid part 2, conformance B; signed_pdf stores it as the metadata
// stream, object 4.
const std::string packet =
    "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
    "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
    "<rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\" pdfaid:part=\"2\" "
    "pdfaid:conformance=\"B\"/></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>";
// The same /Root and /ID go into the original trailer and into every update trailer that
// with_update writes.
const std::string signed_file_trailer = "/Root 1 0 R /ID [<0123456789abcdef> <0123456789abcdef>]";

}  // namespace

// CMS_PARTIAL defers signing so that signers can be added afterwards, and CMS_DETACHED keeps the
// data out of the structure. CMS_NOCERTS leaves the signer's certificate out of the set; with
// foreign_certificate, the other identity's certificate is then added in its place.
std::string pkcs7_signature(const std::string& data, const SignatureOptions& options) {
    const Identity signer = make_identity("test signer");
    unsigned flags = CMS_DETACHED | CMS_BINARY | CMS_PARTIAL;
    if (!options.embed_certificate || options.foreign_certificate) flags |= CMS_NOCERTS;
    Bio input(BIO_new_mem_buf(data.data(), static_cast<int>(data.size())));
    ContentInfo info(CMS_sign(nullptr, nullptr, nullptr, input.get(), flags));
    require(info != nullptr, "CMS_sign");
    require(CMS_add1_signer(info.get(), signer.certificate.get(), signer.key.get(), EVP_sha256(), flags) != nullptr,
            "signer");
    // The second identity is always made, because either option may need it: as a second signer or
    // as the foreign certificate.
    const Identity other = make_identity("someone else");
    if (options.second_signer)
        require(CMS_add1_signer(info.get(), other.certificate.get(), other.key.get(), EVP_sha256(), flags) != nullptr,
                "second signer");
    if (options.foreign_certificate) require(CMS_add1_cert(info.get(), other.certificate.get()) == 1, "certificate");
    // CMS_final reads the content from this BIO to digest it and to compute each signer's
    // signature.
    Bio final_input(BIO_new_mem_buf(data.data(), static_cast<int>(data.size())));
    require(CMS_final(info.get(), final_input.get(), nullptr, flags) == 1, "CMS_final");
    // With a null output pointer, i2d_CMS_ContentInfo only returns the encoded length. The second
    // call writes into der and advances out.
    const int size = i2d_CMS_ContentInfo(info.get(), nullptr);
    std::string der(static_cast<std::size_t>(size), '\0');
    auto* out = reinterpret_cast<unsigned char*>(der.data());
    i2d_CMS_ContentInfo(info.get(), &out);
    return der;
}

// The /ByteRange and /Contents values here are filled in place by sign_last_placeholder. Because
// the lengths stay the same, every byte offset in the file stays valid.
std::string placeholder_signature(const std::string& entries) {
    return "<< " + entries + " /Filter /Adobe.PPKLite /SubFilter /adbe.pkcs7.detached /ByteRange " +
           range_placeholder + " /Contents <" + placeholder_digits + "> >>";
}

std::string sign_last_placeholder(std::string bytes, const SignatureOptions& options) {
    // gap_start is the '<' of the last placeholder /Contents, and gap_end is one past its '>': for
    // a '<' at 1000, gap_end is 1000 + 16384 + 2 = 17386.
    const std::size_t gap_start = bytes.rfind("<" + placeholder_digits + ">");
    const std::size_t gap_end = gap_start + placeholder_digits.size() + 2;
    // The first segment covers offset 0 up to the gap, and the second runs from gap_end to the end
    // of the file, so %%EOF and any tail are signed too.
    const std::string range = "[" + padded(0) + " " + padded(gap_start) + " " + padded(gap_end) + " " +
                              padded(bytes.size() - gap_end) + "]";
    bytes.replace(bytes.rfind(range_placeholder), range.size(), range);

    // The signed bytes are the file without the gap and its brackets, exactly what /ByteRange
    // describes. They include the written /ByteRange, which is why the range is filled in first.
    const std::string signed_bytes = bytes.substr(0, gap_start) + bytes.substr(gap_end);
    const std::string digits = hex(pkcs7_signature(signed_bytes, options));
    require(digits.size() <= placeholder_digits.size(), "signature fits its placeholder");
    // The hex overwrites the leading zeros just after '<'; the zeros left before '>' are padding
    // inside the hex string.
    bytes.replace(gap_start + 1, digits.size(), digits);
    return bytes;
}

// Reads the offset after the last startxref and the number after the last /Size. Each object is
// appended at the end of the file and gets its own one-entry subsection, and the new /Size is the
// larger of the old /Size and the highest object number + 1. Example: /Size 7 with object 9 gives
// /Size 10.
std::string with_update(const std::string& bytes, const std::map<std::uint32_t, std::string>& objects,
                        const std::string& trailer_entries, const std::string& eof_tail) {
    const std::size_t startxref = bytes.rfind("startxref");
    // std::stoull skips the line break after "startxref" and stops at the next non-digit.
    const std::string previous_section = std::to_string(std::stoull(bytes.substr(startxref + 9)));
    const std::size_t size = bytes.rfind("/Size ");
    std::uint64_t count = std::stoull(bytes.substr(size + 6));
    std::string update = bytes;
    std::string section = "xref\n";
    for (const auto& [number, body] : objects) {
        char entry[32];
        // Each entry is 20 bytes: a 10-digit offset, a space, a 5-digit generation, a space, 'n',
        // then CR LF. The offset is where the object is about to start.
        std::snprintf(entry, sizeof entry, "%u 1\n%010zu 00000 n\r\n", number, update.size());
        section += entry;
        update += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
        count = std::max<std::uint64_t>(count, number + 1);
    }
    // The new startxref points at the start of the "xref" section, right after the appended
    // objects.
    const std::string xref = std::to_string(update.size());
    return update + section + "trailer\n<< /Size " + std::to_string(count) + " " + signed_file_trailer +
           " /Prev " + previous_section + " " + trailer_entries + " >>\nstartxref\n" + xref + "\n%%EOF" + eof_tail;
}

// Objects: 1 catalog, 2 page tree, 3 page, 4 metadata, 5 widget field, 6 signature, and 7 a parent
// field when type_from_parent. With docmdp_only, /Fields is empty and the signature is reached
// only through /Perms /DocMDP.
std::string signed_pdf(const SignedPdfOptions& options) {
    TestPdf pdf;
    const std::string perms = options.docmdp_only ? "/Perms << /DocMDP 6 0 R >>" : "";
    const std::string fields = options.docmdp_only ? "[]" : options.type_from_parent ? "[7 0 R]" : "[5 0 R]";
    const std::string field_type = options.type_from_parent ? "/Parent 7 0 R" : options.field_type;
    pdf.object(1, "<< /Type /Catalog /Pages 2 0 R /Metadata 4 0 R /AcroForm << /Fields " + fields +
                      " /SigFlags 3 >> " + perms + " >>")
        .object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>")
        .object(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [5 0 R] >>")
        .object(4, stream_body("/Type /Metadata /Subtype /XML", packet))
        .object(5, "<< " + field_type + " /T (Signature1) /Type /Annot /Subtype /Widget /Rect [0 0 0 0] /F 132 "
                   "/P 3 0 R /V 6 0 R >>")
        .object(6, placeholder_signature(options.signature_entries));
    // Object 7 carries /FT /Sig for its kid 5, which then has only /Parent in place of field_type.
    if (options.type_from_parent) pdf.object(7, "<< /FT /Sig /T (Signatures) /Kids [5 0 R] >>");
    // The last placeholder in the finished file is object 6's, so the signature covers the whole
    // file, including eof_tail.
    return sign_last_placeholder(pdf.finish(signed_file_trailer, options.eof_tail), options.signature);
}

}  // namespace zezav_ivoridovid::testing
