/*
 * Derives the file encryption key for the empty user password, and the per-object keys built from
 * it. For revisions 2 to 4 the key is MD5 over the padded empty password, /O, /P and the file
 * identifier, accepted only if rebuilding the /U check value from it matches the stored bytes.
 * Revisions 5 and 6 instead hash salts taken from /U, compare the result with the first 32 bytes
 * of /U, and decrypt /UE with an intermediate key. Only the empty password is tried; no password
 * is taken as input.
 */
#include "pdf_reader/security/key_derivation.hpp"

#include <algorithm>
#include <array>

#include "pdf_reader/security/crypto_primitives.hpp"
#include "pdf_reader/security/rc4.hpp"

namespace pdf_reader {
namespace {

// Pads passwords to 32 bytes in revisions 2 to 4; the empty password is exactly this.
constexpr std::array<unsigned char, 32> password_padding = {
    0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E, 0x56, 0xFF, 0xFA, 0x01, 0x08,
    0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68, 0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};

std::string_view padding() {
    return {reinterpret_cast<const char*>(password_padding.data()), password_padding.size()};
}

// Low byte first, keeping only the lowest `bytes` bytes: 0x0A0B0C with 2 bytes gives 0x0C then
// 0x0B.
std::string little_endian(std::uint64_t value, int bytes) {
    std::string result;
    for (int i = 0; i < bytes; ++i) result.push_back(static_cast<char>(value >> (8 * i)));
    return result;
}

// Only the first 32 bytes of /O are used, and /P goes in as its low four bytes, so a negative /P
// contributes its two's-complement form.
std::string rc4_key_for_empty_password(const EncryptionParameters& parameters, std::string_view first_file_id,
                                       std::size_t key_bytes) {
    std::string input(padding());
    input += parameters.o.substr(0, 32);
    input += little_endian(static_cast<std::uint64_t>(parameters.p), 4);
    input += first_file_id;
    // The same file yields a different key depending on whether revision 4 and up marks metadata
    // as unencrypted.
    if (parameters.r >= 4 && !parameters.encrypt_metadata) input += "\xFF\xFF\xFF\xFF";
    std::string hash = md5(input);
    // Each of the 50 rehashes covers only the first key_bytes of the previous digest.
    if (parameters.r >= 3) {
        for (int round = 0; round < 50; ++round) hash = md5(hash.substr(0, key_bytes));
    }
    return hash.substr(0, key_bytes);
}

bool user_entry_matches(const EncryptionParameters& parameters, std::string_view first_file_id,
                        std::string_view key) {
    // Revision 2: RC4-encrypting the padding with the candidate key must reproduce the first 32
    // bytes of /U.
    if (parameters.r == 2) return rc4(key, padding()) == std::string_view(parameters.u).substr(0, 32);
    // Revision 3 and up: the MD5 of padding plus file identifier is encrypted with the key, then
    // 19 more times with the key's bytes XORed by the round number, and only the first 16 bytes of
    // /U are compared.
    std::string check = rc4(key, md5(std::string(padding()) + std::string(first_file_id)));
    std::string round_key(key);
    for (int round = 1; round <= 19; ++round) {
        // The transform reads from the original key each round, so round_key is the key XORed with
        // the current round number alone, not a running accumulation.
        std::transform(key.begin(), key.end(), round_key.begin(),
                       [round](char byte) { return static_cast<char>(byte ^ round); });
        check = rc4(round_key, check);
    }
    return check == std::string_view(parameters.u).substr(0, 16);
}

// The iterated hash of revision 6: rounds of AES-128-CBC and SHA-2, at least
// 64 and ended by the last byte of the round's ciphertext. Empty password, no owner data.
std::optional<std::string> revision6_hash(std::string_view salt) {
    // With an empty password and no owner data, the starting hash covers the 8-byte salt alone.
    std::string key = sha256(salt);
    for (int round = 0;; ++round) {
        std::string block;
        // The hash is 32, 48 or 64 bytes, so the block is 2048, 3072 or 4096 bytes, always whole
        // AES blocks.
        for (int repeat = 0; repeat < 64; ++repeat) block += key;
        const auto encrypted = aes_cbc_encrypt_blocks(std::string_view(key).substr(0, 16),
                                                      std::string_view(key).substr(16, 16), block);
        if (!encrypted) return std::nullopt;
        unsigned remainder = 0;
        for (int i = 0; i < 16; ++i) remainder += static_cast<unsigned char>((*encrypted)[i]);
        // The sum of the first 16 ciphertext bytes modulo 3 picks the next hash; a sum of 2000
        // gives 2, so SHA-512.
        switch (remainder % 3) {
            case 0: key = sha256(*encrypted); break;
            case 1: key = sha384(*encrypted); break;
            default: key = sha512(*encrypted); break;
        }
        // Ends only from round 63 on, and then only when the last ciphertext byte is at most round
        // - 31: at round 63 it must be at most 32, at round 100 at most 69.
        if (round >= 63 && static_cast<unsigned char>(encrypted->back()) <= round + 1 - 32) break;
    }
    return key.substr(0, 32);
}

std::optional<std::string> aes256_key_for_empty_password(const EncryptionParameters& parameters) {
    const std::string_view u(parameters.u);
    // /U holds the 32-byte hash, then an 8-byte validation salt at offset 32 and an 8-byte key
    // salt at 40.
    const std::string_view validation_salt = u.substr(32, 8);
    const std::string_view key_salt = u.substr(40, 8);
    std::optional<std::string> check, intermediate;
    if (parameters.r == 5) {
        check = sha256(validation_salt);
        intermediate = sha256(key_salt);
    } else {
        check = revision6_hash(validation_salt);
        intermediate = revision6_hash(key_salt);
    }
    if (!check || !intermediate || *check != u.substr(0, 32)) return std::nullopt;
    // The intermediate key decrypts the first 32 bytes of /UE with a zero IV and no padding,
    // giving a 32-byte file key.
    return aes_cbc_decrypt_blocks(*intermediate, std::string(16, '\0'), std::string_view(parameters.ue).substr(0, 32));
}

}  // namespace

std::optional<std::string> file_key_for_empty_password(const EncryptionParameters& parameters,
                                                        std::string_view first_file_id, std::size_t key_bytes) {
    // first_file_id and key_bytes play no part for revisions 5 and 6.
    if (parameters.r >= 5) return aes256_key_for_empty_password(parameters);
    std::string key = rc4_key_for_empty_password(parameters, first_file_id, key_bytes);
    if (!user_entry_matches(parameters, first_file_id, key)) return std::nullopt;
    return key;
}

std::string object_key(std::string_view file_key, std::uint32_t object_number, std::uint16_t generation, bool aes) {
    std::string input(file_key);
    input += little_endian(object_number, 3);
    input += little_endian(generation, 2);
    if (aes) input += "sAlT";
    // Appends the low 3 bytes of the object number and the low 2 of the generation, hashes with
    // MD5, and keeps the file key length plus 5, at most 16: a 5-byte key gives 10 bytes, a
    // 16-byte key 16.
    return md5(input).substr(0, std::min<std::size_t>(file_key.size() + 5, 16));
}

}  // namespace pdf_reader
