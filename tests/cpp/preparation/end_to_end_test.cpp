/*
 * Runs the full validate_pdf_bytes pipeline on a built one-page PDF, on bytes with no
 * cross-reference data, and on copies encrypted by the external qpdf tool, checking the reported
 * DocumentFacts, the error text and the check counts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "tests/cpp/preparation/prepared_document.hpp"
#include "zezav_ivoridovid/validation/pipeline.hpp"

namespace zezav_ivoridovid {
namespace {

namespace fs = std::filesystem;

TEST(ValidatePdfBytes, ReportsTheDocumentFactsOfASmallFile) {
    const auto report = validate_pdf_bytes(testing::one_page_pdf().build(), ValidationProfile::PdfA1b, {});
    ASSERT_TRUE(report) << report.error().display();
    ASSERT_TRUE(report.value().document);
    const DocumentFacts& document = *report.value().document;
    EXPECT_EQ(document.version, "1.4");
    EXPECT_EQ(document.page_count, 1u);
    EXPECT_EQ(document.object_count, 3u);
    EXPECT_FALSE(document.encrypted);
    EXPECT_FALSE(document.facts_withheld);
}

TEST(ValidatePdfBytes, ReaderRefusalIsAParseError) {
    const auto report = validate_pdf_bytes("%PDF-1.4\nno cross-reference here\n", ValidationProfile::PdfA1b, {});
    ASSERT_FALSE(report);
    // A reader refusal surfaces as the parser error text, with the reader's own reason after the
    // fixed prefix.
    EXPECT_TRUE(report.error().display().starts_with("PDF parser rejected the input: ")) << report.error().display();
}

// Encrypts `plain` with qpdf and the encryption arguments `arguments`; nothing when qpdf is not
// available.
std::optional<std::string> encrypted_with_qpdf(const std::string& plain, const std::string& arguments) {
    // The directory name carries the process id so separate test processes do not share files; it
    // is removed on both outcomes.
    const fs::path dir = fs::temp_directory_path() / ("preparation_e2e_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path in = dir / "plain.pdf", out = dir / "encrypted.pdf";
    std::ofstream(in, std::ios::binary) << plain;
    const std::string command =
        "qpdf " + arguments + " '" + in.string() + "' '" + out.string() + "' 2>/dev/null";
    std::optional<std::string> bytes;
    // Any non-zero exit, qpdf being absent included, leaves bytes empty, which the caller treats
    // as qpdf missing.
    if (std::system(command.c_str()) == 0) {
        std::ifstream file(out, std::ios::binary);
        bytes.emplace(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    fs::remove_all(dir);
    return bytes;
}

TEST(ValidatePdfBytes, EncryptedFileTheReaderOpensKeepsItsFacts) {
    // Empty passwords: RC4 with a 128-bit key, AES-128 and AES-256.
    for (const std::string key : {"--allow-weak-crypto --encrypt '' '' 128 --", "--encrypt '' '' 128 --use-aes=y --",
                                  "--encrypt '' '' 256 --"}) {
        const auto encrypted = encrypted_with_qpdf(testing::one_page_pdf().build(), key);
        // The first failed encryption skips the whole test, including key variants not yet run.
        if (!encrypted) GTEST_SKIP() << "qpdf is not available";
        const auto report = validate_pdf_bytes(*encrypted, ValidationProfile::PdfA1b, {});
        ASSERT_TRUE(report) << key << ": " << report.error().display();
        ASSERT_TRUE(report.value().document);
        const DocumentFacts& document = *report.value().document;
        EXPECT_TRUE(document.encrypted) << key;
        // With empty passwords the reader can open the file, so the facts are reported rather than
        // withheld.
        EXPECT_FALSE(document.facts_withheld) << key;
        EXPECT_EQ(document.page_count, 1u) << key;
        EXPECT_FALSE(document.version.empty()) << key;
        EXPECT_GE(document.object_count, 4u) << key;  // the three objects and the encryption dictionary
        EXPECT_TRUE(document.encryption_p) << key;
        EXPECT_FALSE(report.value().is_compliant) << key;
        EXPECT_EQ(report.value().total, 2u) << key;  // PDF/A judges the encryption alone
    }
}

}  // namespace
}  // namespace zezav_ivoridovid
