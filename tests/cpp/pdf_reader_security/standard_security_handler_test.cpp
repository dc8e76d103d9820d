/*
 * Tests StandardSecurityHandler directly on encryption parameters scanned from qpdf-encrypted
 * files and on hand-built dictionaries. A parameterised suite covers each /V and /R combination
 * qpdf writes, checking that the title string, the content stream and, where encrypted, the
 * metadata stream decrypt to the known plain texts. A second suite checks that only the empty user
 * password opens a file and that a one-bit change to /U defeats it. Further tests cover explicit
 * crypt filter names and the exact refusal messages of open. The qpdf-based tests skip when the
 * tool is missing.
 */
#include <gtest/gtest.h>

#include "encrypted_pdf_fixture.hpp"
#include "pdf_reader/security/standard_security_handler.hpp"

namespace {

using pdf_reader::EncryptionParameters;
using pdf_reader::StandardSecurityHandler;
using security_tests::EncryptedFile;
using security_tests::encrypt_with_qpdf;

// ADD_FAILURE records a non-fatal failure carrying open's message and returns nullopt, so callers
// stop with ASSERT_TRUE on has_value.
std::optional<StandardSecurityHandler> open_handler(const EncryptedFile& file) {
    auto opened = StandardSecurityHandler::open(file.parameters, file.first_id);
    if (const auto* error = std::get_if<std::string>(&opened)) {
        ADD_FAILURE() << "open failed: " << *error;
        return std::nullopt;
    }
    return std::get<StandardSecurityHandler>(std::move(opened));
}

// Returns "opened" on success, so success and every refusal compare as one string.
std::string open_error(const EncryptionParameters& parameters, std::string_view first_id) {
    const auto opened = StandardSecurityHandler::open(parameters, first_id);
    const auto* error = std::get_if<std::string>(&opened);
    return error != nullptr ? *error : "opened";
}

// One qpdf run: arguments follow --encrypt and start with both passwords, and v, r, method and
// encrypts_metadata are what the scanned file and the handler must report.
struct QpdfCase {
    const char* label;
    const char* arguments;
    int v, r;
    const char* method;  // of the document's crypt filter; empty below /V 4
    bool encrypts_metadata;
};

class QpdfEncrypted : public testing::TestWithParam<QpdfCase> {
protected:
    void SetUp() override {
        if (!security_tests::qpdf_available()) GTEST_SKIP() << "qpdf is not installed";
    }
};

// Strings and streams of a document encrypted by qpdf decrypt to what was written.
TEST_P(QpdfEncrypted, DecryptsKnownStringAndStreams) {
    const QpdfCase& test = GetParam();
    const auto file = encrypt_with_qpdf(test.arguments);
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(file->parameters.v, test.v);
    ASSERT_EQ(file->parameters.r, test.r);
    // An empty method skips the crypt filter check.
    if (*test.method != '\0') {
        ASSERT_EQ(file->parameters.crypt_filters.at("StdCF").method, test.method);
    }

    const auto handler = open_handler(*file);
    ASSERT_TRUE(handler.has_value());
    // Each string and stream is decrypted with its holder's object number and generation 0, from
    // which RC4 and AESV2 derive the per-object key.
    EXPECT_EQ(handler->decrypt_string(file->title_holder.number, 0, file->title_holder.dictionary.at("/Title")),
              security_tests::title_text);
    EXPECT_EQ(handler->decrypt_stream(file->content.number, 0, file->content.stream_data),
              security_tests::content_text);
    EXPECT_EQ(handler->encrypts_metadata(), test.encrypts_metadata);
    // With cleartext metadata the stored bytes are already the XMP text, so they are compared
    // without decryption.
    const std::string metadata = test.encrypts_metadata
                                     ? handler->decrypt_stream(file->metadata.number, 0, file->metadata.stream_data)
                                     : file->metadata.stream_data;
    EXPECT_EQ(metadata, security_tests::xmp_text);
}

INSTANTIATE_TEST_SUITE_P(
    Revisions, QpdfEncrypted,
    testing::Values(QpdfCase{"rc4_40", "'' '' 40", 1, 2, "", true},
                    QpdfCase{"rc4_128", "'' '' 128 --use-aes=n", 2, 3, "", true},
                    QpdfCase{"rc4_128_crypt_filter", "'' '' 128 --use-aes=n --force-V4", 4, 4, "V2", true},
                    QpdfCase{"rc4_128_clear_metadata", "'' '' 128 --use-aes=n --cleartext-metadata", 4, 4, "V2",
                             false},
                    QpdfCase{"aes_128", "'' '' 128 --use-aes=y", 4, 4, "AESV2", true},
                    QpdfCase{"aes_128_clear_metadata", "'' '' 128 --use-aes=y --cleartext-metadata", 4, 4, "AESV2",
                             false},
                    QpdfCase{"aes_256_revision_5", "'' '' 256 --force-R5", 5, 5, "AESV3", true},
                    QpdfCase{"aes_256", "'' '' 256", 5, 6, "AESV3", true},
                    QpdfCase{"aes_256_clear_metadata", "'' '' 256 --cleartext-metadata", 5, 6, "AESV3", false}),
    [](const testing::TestParamInfo<QpdfCase>& info) { return std::string(info.param.label); });

class QpdfPasswords : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!security_tests::qpdf_available()) GTEST_SKIP() << "qpdf is not installed";
    }
};

// A real user password, or a damaged /U, does not authenticate as the empty password.
TEST_P(QpdfPasswords, OnlyTheEmptyUserPasswordOpens) {
    // The parameter follows "user owner ", so each revision is tried with a real user password,
    // which the empty password must not open.
    const auto protected_file = encrypt_with_qpdf(std::string("user owner ") + GetParam());
    ASSERT_TRUE(protected_file.has_value());
    EXPECT_EQ(open_error(protected_file->parameters, protected_file->first_id), "the document requires a password");

    auto damaged = encrypt_with_qpdf(std::string("'' owner ") + GetParam());
    ASSERT_TRUE(damaged.has_value());
    EXPECT_EQ(open_error(damaged->parameters, damaged->first_id), "opened");
    // Flipping the low bit of /U byte 3 in a file whose user password is empty turns success into
    // the same refusal, showing that /U is really compared.
    damaged->parameters.u[3] = static_cast<char>(damaged->parameters.u[3] ^ 1);
    EXPECT_EQ(open_error(damaged->parameters, damaged->first_id), "the document requires a password");
}

INSTANTIATE_TEST_SUITE_P(Revisions, QpdfPasswords,
                         testing::Values("40", "128 --use-aes=n", "128 --use-aes=y", "256 --force-R5", "256"));

TEST(CryptFilters, NamedFiltersOverrideTheStreamDefault) {
    if (!security_tests::qpdf_available()) GTEST_SKIP() << "qpdf is not installed";
    const auto file = encrypt_with_qpdf("'' '' 128 --use-aes=y");
    ASSERT_TRUE(file.has_value());
    const auto handler = open_handler(*file);
    ASSERT_TRUE(handler.has_value());
    const std::string& stored = file->content.stream_data;
    const std::uint32_t number = file->content.number;
    // An explicit filter name overrides the stream default. StdCF decrypts, while Identity and a
    // name absent from the table both return the stored bytes unchanged.
    EXPECT_EQ(handler->decrypt_stream(number, 0, stored, "StdCF"), security_tests::content_text);
    EXPECT_EQ(handler->decrypt_stream(number, 0, stored, "Identity"), stored);
    EXPECT_EQ(handler->decrypt_stream(number, 0, stored, "NotInTheTable"), stored);

    // Identity or a /CFM None filter as the document default leaves streams alone, not strings.
    for (const auto& [stream_filter, method] : {std::pair{"Identity", "AESV2"}, std::pair{"Plain", "None"}}) {
        EncryptedFile variant = *file;
        // Plain is used only when it is the stream filter, so in the Identity pass its AESV2
        // method goes unused. String decryption still goes through StdCF, so the title must
        // decrypt in both passes.
        variant.parameters.crypt_filters["Plain"] = {method, 0};
        variant.parameters.stream_filter = stream_filter;
        const auto identity_streams = open_handler(variant);
        ASSERT_TRUE(identity_streams.has_value());
        EXPECT_EQ(identity_streams->decrypt_stream(number, 0, stored), stored) << stream_filter;
        EXPECT_EQ(identity_streams->decrypt_string(file->title_holder.number, 0,
                                                   file->title_holder.dictionary.at("/Title")),
                  security_tests::title_text)
            << stream_filter;
    }
}

// Dictionaries the handler cannot serve are refused before any key is derived.
TEST(StandardSecurityHandlerOpen, RefusesUnsupportedDictionaries) {
    // A complete V4 R4 AESV2 dictionary with 32-byte /O and /U; each case changes one thing in a
    // fresh copy.
    const auto base = [] {
        EncryptionParameters parameters;
        parameters.filter = "Standard";
        parameters.v = 4;
        parameters.r = 4;
        parameters.o = std::string(32, 'o');
        parameters.u = std::string(32, 'u');
        parameters.crypt_filters["StdCF"] = {"AESV2", 16};
        parameters.stream_filter = parameters.string_filter = "StdCF";
        return parameters;
    };
    struct RefusalCase {
        const char* label;
        void (*change)(EncryptionParameters&);
        const char* error;
    };
    // The last two cases show the order of checks. With V5 R6 a 32-byte /U is refused first; once
    // /U is 48 bytes the empty /UE is refused instead.
    const RefusalCase cases[] = {
        {"other_handler", [](EncryptionParameters& p) { p.filter = "Adobe.PubSec"; },
         "unsupported security handler /Adobe.PubSec"},
        {"unpublished_algorithm", [](EncryptionParameters& p) { p.v = 3; }, "unsupported encryption algorithm /V 3"},
        {"revision_too_new", [](EncryptionParameters& p) { p.r = 7; },
         "unsupported standard security handler revision 7"},
        {"revision_too_old", [](EncryptionParameters& p) { p.r = 1; },
         "unsupported standard security handler revision 1"},
        {"aes_256_with_old_revision", [](EncryptionParameters& p) { p.v = 5; }, "revision 4 does not fit /V 5"},
        {"undefined_stream_filter", [](EncryptionParameters& p) { p.stream_filter = "Missing"; },
         "crypt filter /Missing is not defined"},
        {"unknown_method", [](EncryptionParameters& p) { p.crypt_filters["StdCF"].method = "Rot13"; },
         "unsupported crypt filter method /Rot13"},
        {"bad_key_length", [](EncryptionParameters& p) { p.v = 2, p.r = 3, p.length_bits = 44; },
         "unsupported key length of 44 bits"},
        {"short_owner_entry", [](EncryptionParameters& p) { p.o.resize(31); }, "the /O entry is too short"},
        {"short_user_entry", [](EncryptionParameters& p) { p.u.resize(15); }, "the /U entry is too short"},
        {"short_revision_6_user_entry", [](EncryptionParameters& p) { p.v = 5, p.r = 6; },
         "the /U entry is too short"},
        {"short_revision_6_key_entry", [](EncryptionParameters& p) { p.v = 5, p.r = 6, p.u.resize(48); },
         "the /UE entry is too short"},
    };
    for (const RefusalCase& test : cases) {
        EncryptionParameters parameters = base();
        test.change(parameters);
        EXPECT_EQ(open_error(parameters, "id"), test.error) << test.label;
    }
}

}  // namespace
