/*
 * Tests signatures::inspect on generated signed PDFs and the signature rules reached through the
 * validation pipeline. findings_of loads a document, scans its syntax for revision ends and runs
 * the inspection, then prints the three finding lists as short text so each case compares one
 * string. Helpers rewrite /ByteRange numbers at fixed width, overwrite the start of /Contents, or
 * append updates and a second signature. OpenSSL CMS verification shows the fixture signatures are
 * genuine before tampering. The last tests map each tampering to its PDF/A-2b rule and tie the
 * byte range finding to compliance on both entry paths.
 */
#include "zezav_ivoridovid/signatures/signature_inspection.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include <openssl/bio.h>
#include <openssl/cms.h>

#include "tests/cpp/signatures/signed_pdf.hpp"
#include "tests/cpp/support/entry_paths.hpp"
#include "tests/cpp/support/rule_run.hpp"
#include "tests/cpp/support/test_pdf.hpp"
#include "zezav_ivoridovid/syntax/reader_object_table.hpp"
#include "zezav_ivoridovid/syntax/syntax_scan.hpp"
#include "zezav_ivoridovid/validation/pipeline.hpp"

namespace zezav_ivoridovid {
namespace {

using namespace zezav_ivoridovid::testing;

// Lists the object numbers, or "direct" for a signature without an object id, as "name: 6 7;". An
// empty list gives "", so lists without findings drop out of the text.
std::string list_text(const char* name, const SignatureFindings::Signatures& signatures) {
    std::string text;
    for (const auto& id : signatures) text += " " + (id ? std::to_string(id->object_number) : std::string("direct"));
    return text.empty() ? "" : std::string(name) + ":" + text + ";";
}

// "byte range: 6; certificate: 6; signers: 6;" for the lists that hold something, else "".
std::string findings_of(const std::string& bytes) {
    const auto document = load(bytes);
    if (!document) return "does not load";
    // inspect is given the revision end offsets from this scan, so a scan error is reported
    // instead of findings.
    const auto syntax = scan_syntax(bytes, ReaderObjectTable(*document), SafetyLimits{});
    if (!syntax) return "error: " + syntax.error().display();
    const auto findings = signatures::inspect(*document, SafetyLimits{}, bytes, syntax.value().revision_ends);
    if (!findings) return "error: " + findings.error().display();
    const SignatureFindings& found = findings.value();
    return list_text("byte range", found.byte_range_not_covering) +
           list_text("certificate", found.without_certificate) + list_text("signers", found.wrong_signer_count);
}

// The document with its /ByteRange numbers rewritten (same width, so offsets stay right).
std::string with_range(std::string bytes, const std::function<void(long long (&)[4])>& change) {
    // Adding 12 skips "/ByteRange [" itself, and only the first /ByteRange in the file is
    // rewritten.
    const std::size_t start = bytes.find("/ByteRange [") + 12;
    const std::size_t end = bytes.find(']', start);
    long long range[4];
    std::sscanf(bytes.substr(start, end - start).c_str(), "%lld %lld %lld %lld", &range[0], &range[1], &range[2],
                &range[3]);
    change(range);
    char text[64];
    // %10lld pads each value with spaces to ten characters, matching the fixture's fields so the
    // file length and xref offsets stay the same; four such fields and their separators fit in 64
    // bytes.
    std::snprintf(text, sizeof text, "%10lld %10lld %10lld %10lld", range[0], range[1], range[2], range[3]);
    return bytes.replace(start, end - start, text);
}

// The document with the first hexadecimal digits of its /Contents replaced.
std::string with_contents_start(std::string bytes, const std::string& digits) {
    // Adding 11 skips "/Contents <", and the digits overwrite in place, so the length does not
    // change.
    return bytes.replace(bytes.find("/Contents <") + 11, digits.size(), digits);
}

// The signed file with one incremental update after it, a new Info dictionary; `eof_tail`
// follows the signed revision's %%EOF.
std::string updated(const std::string& eof_tail = "\n") {
    // The update adds object 8 as a new Info dictionary.
    return with_update(signed_pdf({.eof_tail = eof_tail}), {{8, "<< /Reviewed (yes) >>"}}, "/Info 8 0 R");
}

// After the update, a second signature in a second update: each signs its own revision.
std::string signed_twice() {
    // Object 10 is a second signature widget whose /V is the placeholder signature object 9; the
    // catalog and page are rewritten so /Fields and /Annots list both widgets.
    const std::string field = "<< /FT /Sig /T (Signature2) /Type /Annot /Subtype /Widget /Rect [0 0 0 0] /F 132 "
                              "/P 3 0 R /V 9 0 R >>";
    return sign_last_placeholder(with_update(
        updated(),
        {{1, "<< /Type /Catalog /Pages 2 0 R /Metadata 4 0 R /AcroForm << /Fields [5 0 R 10 0 R] /SigFlags 3 >> >>"},
         {3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [5 0 R 10 0 R] >>"},
         {9, placeholder_signature()},
         {10, field}},
        "/Info 8 0 R"));
}

// The first signature's range ends `end` bytes into the file.
std::string range_ending_at(const std::string& bytes, long long end) {
    // r[3] is the second range's length, so setting it to end - r[2] moves the covered end to
    // offset end.
    return with_range(bytes, [end](long long (&r)[4]) { r[3] = end - r[2]; });
}

std::string range_ending_inside_update() {
    const std::string bytes = updated();
    // One byte past the signed revision's size lands inside the appended update, not at a revision
    // end.
    return range_ending_at(bytes, static_cast<long long>(signed_pdf().size()) + 1);
}

std::string range_ending_past_the_file() {
    const std::string bytes = updated();
    // One byte past the whole file's size.
    return range_ending_at(bytes, static_cast<long long>(bytes.size()) + 1);
}

// The update holds a stream whose data copies the signed revision's file end, and the range ends
// just past that copy: it is stream data, not the end of a revision.
std::string range_ending_in_stream_data() {
    const std::string signed_bytes = signed_pdf();
    // file_end runs from the signed revision's last startxref through its %%EOF.
    const std::string file_end = signed_bytes.substr(signed_bytes.rfind("startxref"));
    const std::string bytes = with_update(signed_bytes, {{8, stream_body("", file_end)}});
    // Searching from just past the signed revision finds the copy inside the stream, and the range
    // ends right after it.
    return range_ending_at(bytes, static_cast<long long>(bytes.find(file_end, signed_bytes.size() + 1) + file_end.size()));
}

struct SignedCase {
    const char* label;
    std::function<std::string()> document;
    std::string expected;
};

class SignedDocuments : public ::testing::TestWithParam<SignedCase> {};

TEST_P(SignedDocuments, FindWhatTheSignatureBreaks) {
    EXPECT_EQ(findings_of(GetParam().document()), GetParam().expected) << GetParam().label;
}

// Wraps signature options into document options, leaving every other option at its default.
SignedPdfOptions signature(SignatureOptions options) { return {.signature = options}; }

// Cases are named by index because the labels hold spaces and punctuation; the label is printed
// with any failure instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignedDocuments,
    ::testing::Values(
        SignedCase{"genuine", [] { return signed_pdf(); }, ""},
        SignedCase{"without /Type", [] { return signed_pdf({.signature_entries = ""}); }, ""},
        SignedCase{"without certificate", [] { return signed_pdf(signature({.embed_certificate = false})); },
                   "certificate: 6;"},
        SignedCase{"another key's certificate", [] { return signed_pdf(signature({.foreign_certificate = true})); },
                   "certificate: 6;"},
        SignedCase{"two signers", [] { return signed_pdf(signature({.second_signer = true})); }, "signers: 6;"},
        SignedCase{"without /Type or certificate",
                   [] { return signed_pdf({.signature_entries = "", .signature = {.embed_certificate = false}}); },
                   "certificate: 6;"},
        SignedCase{"field type inherited",
                   [] {
                       // The signature has no /Type and takes its field type from a parent, yet it
                       // is still inspected and its missing certificate reported.
                       return signed_pdf({.signature_entries = "", .type_from_parent = true,
                                          .signature = {.embed_certificate = false}});
                   },
                   "certificate: 6;"},
        SignedCase{"reached from DocMDP only",
                   [] {
                       // Reached only through DocMDP and lacking /Type, the signature is still
                       // found.
                       return signed_pdf({.signature_entries = "", .docmdp_only = true,
                                          .signature = {.embed_certificate = false}});
                   },
                   "certificate: 6;"},
        SignedCase{"neither a signature field nor typed",
                   [] {
                       // A text field pointing to an untyped dictionary is not inspected, so the
                       // missing certificate goes unreported.
                       return signed_pdf({.signature_entries = "", .field_type = "/FT /Tx",
                                          .signature = {.embed_certificate = false}});
                   },
                   ""},
        SignedCase{"unreadable DER", [] { return with_contents_start(signed_pdf(), "ffff"); }, "certificate: 6;"},
        SignedCase{"placeholder never filled", [] { return with_contents_start(signed_pdf(), "0000"); },
                   "certificate: 6;"},
        SignedCase{"indefinite length", [] { return with_contents_start(signed_pdf(), "3080"); }, "certificate: 6;"},
        SignedCase{"huge length", [] { return with_contents_start(signed_pdf(), "3084ffffffff"); }, "certificate: 6;"},
        SignedCase{"bytes appended after signing", [] { return signed_pdf() + "% appended\n"; }, "byte range: 6;"},
        SignedCase{"update after a LF", [] { return updated("\n"); }, ""},
        SignedCase{"update after a CR", [] { return updated("\r"); }, ""},
        SignedCase{"update after a CR LF", [] { return updated("\r\n"); }, ""},
        SignedCase{"update after a %%EOF without EOL", [] { return updated(""); }, ""},
        SignedCase{"update, then a second signature", signed_twice, ""},
        SignedCase{"second signature, first range into the next revision",
                   [] { return with_range(signed_twice(), [](long long (&r)[4]) { r[3] += 1; }); },
                   "byte range: 6;"},
        SignedCase{"range ends before the LF after %%EOF",
                   [] { return with_range(updated("\n"), [](long long (&r)[4]) { r[3] -= 1; }); }, "byte range: 6;"},
        SignedCase{"range ends between CR and LF",
                   [] { return with_range(updated("\r\n"), [](long long (&r)[4]) { r[3] -= 1; }); },
                   "byte range: 6;"},
        SignedCase{"range ends inside the update", range_ending_inside_update, "byte range: 6;"},
        SignedCase{"range ends past the end of the file", range_ending_past_the_file, "byte range: 6;"},
        SignedCase{"range ends at a %%EOF in stream data", range_ending_in_stream_data, "byte range: 6;"},
        SignedCase{"second range past the end",
                   [] { return with_range(signed_pdf(), [](long long (&r)[4]) { r[3] += 1; }); }, "byte range: 6;"},
        SignedCase{"second range short of the end",
                   [] { return with_range(signed_pdf(), [](long long (&r)[4]) { r[3] -= 1; }); }, "byte range: 6;"},
        SignedCase{"not from the start",
                   [] { return with_range(signed_pdf(), [](long long (&r)[4]) { r[0] = 1; }); }, "byte range: 6;"},
        SignedCase{"gap starts inside the string",
                   [] { return with_range(signed_pdf(), [](long long (&r)[4]) { r[1] += 1; }); }, "byte range: 6;"},
        SignedCase{"gap without the closing delimiter",
                   [] {
                       return with_range(signed_pdf(), [](long long (&r)[4]) {
                           // The second range now starts on the closing '>', so the gap no longer
                           // spans the whole string, while the covered end is unchanged.
                           r[2] -= 1;
                           r[3] += 1;
                       });
                   },
                   "byte range: 6;"},
        SignedCase{"gap takes a byte after the string",
                   [] {
                       return with_range(signed_pdf(), [](long long (&r)[4]) {
                           // The second range starts one byte after the string, leaving that byte
                           // in the gap, while the covered end is unchanged.
                           r[2] += 1;
                           r[3] -= 1;
                       });
                   },
                   "byte range: 6;"},
        SignedCase{"ranges overlap",
                   [] {
                       return with_range(signed_pdf(), [](long long (&r)[4]) {
                           // r[3] grows by the old gap width before r[2] is overwritten, so the
                           // end stays fixed while the second range starts at r[1] and takes in
                           // the /Contents string.
                           r[3] += r[2] - r[1];
                           r[2] = r[1];
                       });
                   },
                   "byte range: 6;"},
        SignedCase{"no /ByteRange", [] {
                       std::string bytes = signed_pdf();
                       // Renaming the key at the same length hides the byte range and keeps every
                       // offset.
                       return bytes.replace(bytes.find("/ByteRange"), 10, "/ByteRangX");
                   },
                   "byte range: 6;"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The fixture is a real signature: OpenSSL verifies it over the two ranges (its self-issued
// certificate is not checked against a trust store), and not once a covered byte changes.
// `signature` is where the signature dictionary starts.
bool signature_verifies(const std::string& bytes, std::size_t signature = 0) {
    // Reads the range and the hex /Contents that follow `signature`, decodes the digits into DER,
    // and verifies the CMS signature as detached over the two covered parts joined.
    long long range[4] = {};
    std::sscanf(bytes.c_str() + bytes.find("/ByteRange [", signature) + 12, "%lld %lld %lld %lld", &range[0],
                &range[1], &range[2], &range[3]);
    const std::size_t contents = bytes.find("/Contents <", signature) + 11;
    std::string der;
    // Each pair of hex digits becomes one byte, up to the closing '>'.
    for (std::size_t i = contents; bytes[i] != '>'; i += 2)
        der.push_back(static_cast<char>(std::stoi(bytes.substr(i, 2), nullptr, 16)));
    // The range holds offset and length pairs, which is exactly what substr takes.
    const std::string covered = bytes.substr(range[0], range[1]) + bytes.substr(range[2], range[3]);
    const auto* start = reinterpret_cast<const unsigned char*>(der.data());
    CMS_ContentInfo* info = d2i_CMS_ContentInfo(nullptr, &start, static_cast<long>(der.size()));
    BIO* data = BIO_new_mem_buf(covered.data(), static_cast<int>(covered.size()));
    // CMS_BINARY stops OpenSSL from translating line endings in the covered bytes, which would
    // change what is digested.
    const bool verified = info != nullptr && CMS_verify(info, nullptr, nullptr, data, nullptr,
                                                        CMS_BINARY | CMS_NO_SIGNER_CERT_VERIFY) == 1;
    BIO_free(data);
    CMS_ContentInfo_free(info);
    return verified;
}

TEST(SignedPdfFixture, IsARealSignature) {
    const std::string bytes = signed_pdf();
    EXPECT_TRUE(signature_verifies(bytes));
    std::string changed = bytes;
    // One byte of the field name, inside a covered range, is changed, and the signature must then
    // fail.
    changed[changed.find("(Signature1)") + 1] = 's';
    EXPECT_FALSE(signature_verifies(changed));
}

TEST(SignedPdfFixture, UpdatesLeaveEarlierSignaturesValid) {
    EXPECT_TRUE(signature_verifies(updated()));
    const std::string twice = signed_twice();
    EXPECT_TRUE(signature_verifies(twice));
    // rfind picks the second signature's /ByteRange, which lies later in the file.
    EXPECT_TRUE(signature_verifies(twice, twice.rfind("/ByteRange [")));
}

TEST(SignatureByteRange, AcceptsALiteralContentsString) {
    // Object 6's /Contents as a literal string; the gap is that string with its parentheses.
    TestPdf pdf;
    pdf.object(1, "<< /Type /Catalog /Pages 2 0 R >>").object(2, "<< /Type /Pages /Kids [] /Count 0 >>");
    // The ten-digit zero placeholders are later replaced by real offsets of the same width,
    // keeping the layout.
    const std::string head = "<< /Type /Sig /ByteRange [0 0000000000 0000000000 0000000000] /Contents ";
    pdf.object(6, head + "(a\\)b) >>");
    std::string bytes = pdf.finish("/Root 1 0 R");
    const std::size_t gap_start = bytes.find("(a\\)b)");
    const std::size_t gap_end = gap_start + 6;
    char range[40];
    // %010zu gives three ten-digit fields that, with two spaces, fill the same 32 characters as
    // the placeholder; the gap is the 6 bytes of (a\)b).
    std::snprintf(range, sizeof range, "%010zu %010zu %010zu", gap_start, gap_end, bytes.size() - gap_end);
    bytes.replace(bytes.find("0000000000 0000000000 0000000000"), 32, range);
    // The contents are no signed data, so the certificate finding remains.
    EXPECT_EQ(findings_of(bytes), "certificate: 6;");
}

// Through the whole pipeline under PDF/A-2b: the signature rules of the genuine document and of
// each tampering.
std::vector<std::string> signature_rules_of(const std::string& bytes) {
    // Only rule ids containing SIGNATURE are kept, so other PDF/A-2b failures of the fixture do
    // not affect the comparison.
    const auto report = validate_pdf_bytes(bytes, ValidationProfile::PdfA2b, SafetyLimits{});
    EXPECT_TRUE(report) << report.error().display();
    std::vector<std::string> ids;
    if (!report) return ids;
    for (const std::string& id : rule_ids(report.value()))
        if (id.find("SIGNATURE") != std::string::npos) ids.push_back(id);
    return ids;
}

TEST(SignedDocumentReport, ReportsEachTamperingUnderItsRule) {
    EXPECT_EQ(signature_rules_of(signed_pdf()), std::vector<std::string>{});
    EXPECT_EQ(signature_rules_of(signed_pdf() + "% appended\n"),
              std::vector<std::string>{"PDFA2B-SIGNATURE-BYTERANGE-001"});
    EXPECT_EQ(signature_rules_of(signed_pdf(signature({.embed_certificate = false}))),
              std::vector<std::string>{"PDFA2B-SIGNATURE-CERTIFICATE-001"});
    EXPECT_EQ(signature_rules_of(signed_pdf(signature({.second_signer = true}))),
              std::vector<std::string>{"PDFA2B-SIGNATURE-SIGNER-COUNT-001"});
}

// The signed PDF/A-2b file is compliant exactly when its range ends at the end of a revision,
// in the full report and in the compliance answer.
TEST(SignedDocumentEntryPaths, RangeEndsAtTheEndOfARevision) {
    struct Row {
        const char* label;
        std::string (*document)();
        bool reported;
    };
    // reported says whether the byte range rule must fire, and the compliance answer must be its
    // negation.
    const Row rows[] = {
        {"signed", [] { return signed_pdf(); }, false},
        {"update after signing", [] { return updated(); }, false},
        {"update, then a second signature", signed_twice, false},
        {"range ends inside the update", range_ending_inside_update, true},
        {"range ends past the end of the file", range_ending_past_the_file, true},
        {"range ends at a %%EOF in stream data", range_ending_in_stream_data, true},
    };
    for (const Row& row : rows) {
        const std::string bytes = row.document();
        expect_rule_on_both_paths(row.label, bytes, ValidationProfile::PdfA2b, "PDFA2B-SIGNATURE-BYTERANGE-001",
                                  row.reported);
        EXPECT_EQ(run_entry_paths(bytes, ValidationProfile::PdfA2b).answer_compliant, !row.reported) << row.label;
    }
}

}  // namespace
}  // namespace zezav_ivoridovid
