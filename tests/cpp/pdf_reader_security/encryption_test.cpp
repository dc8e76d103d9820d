/*
 * End-to-end checks that Document::load reads documents encrypted by the qpdf tool. The fixture
 * writes a small plain document to a per-process temporary directory, and each test has qpdf
 * encrypt it with different arguments. With an empty user password, strings, hex strings, stream
 * dictionaries, stored stream bounds and decoded data must match the plain values. With a real
 * user password the document still loads but stays undecrypted. Tests skip when qpdf is not on the
 * path.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "pdf_reader/document/document.hpp"
#include "tests/cpp/support/pdf_builder.hpp"

namespace pdf_reader {
namespace {

namespace fs = std::filesystem;

// A tiny document whose catalog holds a string, a content-like stream and a Metadata stream.
std::string plain_document() {
    pdf_reader_test::PdfBuilder pdf("1.7");
    // Object 4's /Length of 16 covers "BT /F1 12 Tf ET" plus one newline; the second newline is
    // the end-of-line before endstream. /Hex holds the two bytes 0xC3 0xA9.
    pdf.add(1, "<< /Type /Catalog /Pages 2 0 R /Metadata 3 0 R /Probe 4 0 R /Secret (secret text) /Hex <c3a9> >>")
        .add(2, "<< /Type /Pages /Kids [] /Count 0 >>")
        .add(3, "<< /Type /Metadata /Subtype /XML /Length 12 >>\nstream\n<x:xmpmeta/>\nendstream")
        .add(4, "<< /Length 16 /Note (in a stream dictionary) >>\nstream\nBT /F1 12 Tf ET\n\nendstream");
    pdf.table("/Root 1 0 R /ID [<0123456789abcdef0123456789abcdef> <0123456789abcdef0123456789abcdef>]");
    return pdf.bytes();
}

class EncryptedFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp skips the test body. directory_ then stays empty, so TearDown
        // removes nothing.
        if (std::system("command -v qpdf >/dev/null 2>&1") != 0) GTEST_SKIP() << "qpdf is not installed";
        // Named by process id only, so tests in one process reuse the directory; TearDown clears
        // it after each test.
        directory_ = fs::temp_directory_path() / ("reader-encryption-" + std::to_string(::getpid()));
        fs::create_directories(directory_);
        std::ofstream(directory_ / "plain.pdf", std::ios::binary) << plain_document();
    }
    void TearDown() override {
        if (!directory_.empty()) fs::remove_all(directory_);
    }

    // Runs qpdf with the given encryption arguments and returns the written file.
    std::string encrypt(const std::string& arguments) {
        const fs::path output = directory_ / "encrypted.pdf";
        const std::string command = "qpdf --allow-weak-crypto " + arguments + " -- '" + (directory_ / "plain.pdf").string() +
                                    "' '" + output.string() + "' 2>/dev/null";
        const int status = std::system(command.c_str());
        // WEXITSTATUS extracts qpdf's exit code from std::system's result. The output is read back
        // either way and comes out empty if qpdf wrote nothing.
        EXPECT_TRUE(status == 0 || WEXITSTATUS(status) == 3) << command;  // 3: written with warnings
        std::ifstream in(output, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    fs::path directory_;
};

TEST_F(EncryptedFiles, EveryRevisionDecryptsStringsAndStreams) {
    struct Case {
        std::string arguments;
        bool metadata_in_clear;
    };
    // Each case pairs qpdf arguments with whether the metadata should stay readable in the file.
    // They cover 40-bit and 128-bit RC4, 128-bit and 256-bit AES, cleartext metadata, and objects
    // stored inside object streams.
    const Case cases[] = {
        {"--encrypt '' '' 40", false},
        {"--encrypt '' '' 128 --use-aes=n", false},
        {"--encrypt '' '' 128 --use-aes=y", false},
        {"--encrypt '' '' 128 --use-aes=y --cleartext-metadata", true},
        {"--encrypt '' '' 256", false},
        {"--encrypt '' '' 256 --cleartext-metadata", true},
        {"--object-streams=generate --encrypt '' '' 256", false},
        {"--object-streams=generate --encrypt '' '' 128 --use-aes=n", false},
    };
    for (const auto& c : cases) {
        const std::string bytes = encrypt(c.arguments);
        auto loaded = Document::load(bytes);
        ASSERT_TRUE(std::holds_alternative<Document>(loaded)) << c.arguments;
        const Document& document = std::get<Document>(loaded);
        EXPECT_TRUE(document.encrypted()) << c.arguments;
        EXPECT_FALSE(document.decryption_error()) << c.arguments << ": " << document.decryption_error().value_or("");
        ASSERT_TRUE(document.encryption_dictionary()) << c.arguments;
        EXPECT_TRUE(document.encryption_dictionary()->get("Filter").is_name("Standard")) << c.arguments;
        const std::size_t owner_key_size = document.encryption_dictionary()->get("O").as_string()->bytes.size();
        // 32 bytes for the older revisions and 48 for the 256-bit ones; either size shows /O was
        // returned without being decrypted.
        EXPECT_TRUE(owner_key_size == 32 || owner_key_size == 48) << c.arguments;  // read as stored

        const Object catalog = document.resolve(document.trailer().get("Root"));
        ASSERT_TRUE(catalog.is_dictionary()) << c.arguments;
        const Dictionary& entries = *catalog.as_dictionary();
        EXPECT_EQ(document.resolve(entries.get("Secret")).as_string()->bytes, "secret text") << c.arguments;
        EXPECT_EQ(document.resolve(entries.get("Hex")).as_string()->bytes, "\xc3\xa9") << c.arguments;

        const Object probe = document.resolve(entries.get("Probe"));
        ASSERT_TRUE(probe.is_stream()) << c.arguments;
        const Stream& stored = *probe.as_stream();
        // stored_length is the size on disk, which for AES includes the IV and padding, so it
        // differs from the 16 decoded bytes. /Length is resolved because it may be indirect.
        EXPECT_EQ(static_cast<std::int64_t>(stored.stored_length()),
                  document.resolve(stored.dictionary().get("Length")).as_integer())
            << c.arguments;  // the data as stored, before decryption
        ASSERT_TRUE(stored.data_offset()) << c.arguments;
        // The offset plus the stored length, after one optional newline, must land on "endstream",
        // so data_offset indexes the raw file bytes.
        std::size_t data_end = *stored.data_offset() + stored.stored_length();
        if (bytes[data_end] == '\n') ++data_end;
        EXPECT_EQ(bytes.compare(data_end, 9, "endstream"), 0) << c.arguments;
        const DecodeOutcome content = document.decode(*probe.as_stream());
        EXPECT_EQ(content.data, "BT /F1 12 Tf ET\n") << c.arguments;
        EXPECT_EQ(probe.as_stream()->dictionary().get("Note").as_string()->bytes, "in a stream dictionary")
            << c.arguments;

        const Object metadata = document.resolve(entries.get("Metadata"));
        ASSERT_TRUE(metadata.is_stream()) << c.arguments;
        EXPECT_EQ(document.decode(*metadata.as_stream()).data, "<x:xmpmeta/>") << c.arguments;
        // Cleartext metadata must appear verbatim in the encrypted file, not just decode
        // correctly.
        if (c.metadata_in_clear) {
            EXPECT_NE(bytes.find("<x:xmpmeta/>"), std::string::npos) << c.arguments;
        }
        EXPECT_GT(document.size(), 3u) << c.arguments;
    }
}

TEST_F(EncryptedFiles, AUserPasswordLeavesTheDocumentLoadedButUndecrypted) {
    // With a nonempty user password the empty one cannot authenticate. Loading still succeeds and
    // reports decryption_error, and strings are left as stored, so Secret does not read as
    // plaintext.
    const std::string bytes = encrypt("--encrypt 'user' 'owner' 256");
    auto loaded = Document::load(bytes);
    ASSERT_TRUE(std::holds_alternative<Document>(loaded));
    const Document& document = std::get<Document>(loaded);
    EXPECT_TRUE(document.encrypted());
    EXPECT_TRUE(document.decryption_error());
    const Object catalog = document.resolve(document.trailer().get("Root"));
    ASSERT_TRUE(catalog.is_dictionary());
    EXPECT_NE(document.resolve(catalog.as_dictionary()->get("Secret")).as_string()->bytes, "secret text");
}

}  // namespace
}  // namespace pdf_reader
