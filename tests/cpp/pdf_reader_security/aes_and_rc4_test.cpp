/*
 * Checks the RC4 primitive against fixed key, plaintext and ciphertext triples, and AES-CBC
 * decryption of strings and streams by a revision 5 security handler. The encryption parameters
 * are built by hand so that the empty password opens them with a fixed 32-byte file key.
 * Ciphertexts are then produced with that key and a fixed IV, and the handler's treatment of
 * padding, stray tail bytes and too-short input is expected to match for strings and streams
 * alike.
 */
#include <gtest/gtest.h>

#include "pdf_reader/security/crypto_primitives.hpp"
#include "pdf_reader/security/rc4.hpp"
#include "pdf_reader/security/standard_security_handler.hpp"

namespace {

using pdf_reader::EncryptionParameters;
using pdf_reader::StandardSecurityHandler;

// Turns each pair of hex digits into one byte. A trailing odd digit is dropped, and a non-hex pair
// makes std::stoi throw.
std::string from_hex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

TEST(Rc4, PublishedVectors) {
    EXPECT_EQ(pdf_reader::rc4("Key", "Plaintext"), from_hex("bbf316e8d940af0ad3"));
    EXPECT_EQ(pdf_reader::rc4("Wiki", "pedia"), from_hex("1021bf0420"));
    EXPECT_EQ(pdf_reader::rc4("Secret", "Attack at dawn"), from_hex("4543cb48deea40ac797757fb1333"));
}

// 32 bytes, the AES-256 key size; the same key encrypts the test data below, so the handler must
// recover exactly this value from /UE.
const std::string file_key = "0123456789abcdef0123456789ABCDEF";
const std::string iv = "initialisationIV";

// An AES-256 dictionary (revision 5) whose empty user password unlocks file_key.
EncryptionParameters aes256_parameters() {
    const std::string validation_salt = "validate", key_salt = "key salt";
    EncryptionParameters parameters;
    parameters.filter = "Standard";
    parameters.v = 5;
    parameters.r = 5;
    // /U is laid out as a 32-byte hash, then the 8-byte validation salt, then the 8-byte key salt,
    // 48 bytes in all.
    parameters.u = pdf_reader::sha256(validation_salt) + validation_salt + key_salt;
    // /UE is the file key encrypted under SHA-256 of the key salt with a zero IV.
    parameters.ue = *pdf_reader::aes_cbc_encrypt_blocks(pdf_reader::sha256(key_salt), std::string(16, '\0'), file_key);
    parameters.crypt_filters["StdCF"] = {"AESV3", 32};
    parameters.stream_filter = parameters.string_filter = "StdCF";
    return parameters;
}

// The 16-byte IV is prepended to the ciphertext, so the decryptor must take the first block as the
// IV.
std::string encrypted(std::string_view blocks) { return iv + *pdf_reader::aes_cbc_encrypt_blocks(file_key, iv, blocks); }

TEST(AesDecryption, PaddingAndLengthEdgeCases) {
    auto opened = StandardSecurityHandler::open(aes256_parameters(), "");
    ASSERT_TRUE(std::holds_alternative<StandardSecurityHandler>(opened)) << std::get<std::string>(opened);
    const auto& handler = std::get<StandardSecurityHandler>(opened);
    const std::string block = "sixteen bytes!!!";
    struct AesCase {
        const char* label;
        std::string cipher_text;
        std::string expected;
    };
    // Expected results: padding is removed only when the last byte n is 1..16 and the last n bytes
    // all equal n. A final byte of 0 or 0x11, or "\x01\x03\x03", whose last byte 3 is not matched
    // three times, leaves the block intact. A tail too short to fill a block is dropped, and input
    // of at most one block yields nothing.
    const AesCase cases[] = {
        {"padded", encrypted(std::string("hello") + std::string(11, '\x0B')), "hello"},
        {"full_padding_block", encrypted(block + std::string(16, '\x10')), block},
        {"padding_byte_zero", encrypted(std::string(15, 'a') + '\0'), std::string(15, 'a') + '\0'},
        {"padding_byte_too_large", encrypted(std::string(15, 'a') + '\x11'), std::string(15, 'a') + '\x11'},
        {"inconsistent_padding", encrypted(std::string(13, 'a') + "\x01\x03\x03"), std::string(13, 'a') + "\x01\x03\x03"},
        {"ragged_tail_dropped", encrypted(std::string("hello") + std::string(11, '\x0B')) + "tail", "hello"},
        {"iv_only", iv, ""},
        {"shorter_than_a_block", "short", ""},
        {"empty", "", ""},
    };
    for (const AesCase& test : cases) {
        EXPECT_EQ(handler.decrypt_string(7, 0, test.cipher_text), test.expected) << test.label;
        EXPECT_EQ(handler.decrypt_stream(7, 0, test.cipher_text), test.expected) << test.label;
    }
}

}  // namespace
