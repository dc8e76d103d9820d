/*
 * Wraps OpenSSL EVP for one-shot digests and raw AES-CBC. The four digest functions share one
 * helper that returns the digest bytes, or an empty string when EVP_Digest fails. Encryption and
 * decryption share aes_cbc_blocks, which picks AES-128 or AES-256 from the key length, turns EVP
 * padding off and feeds the input in int-sized slices, so no bytes are added or stripped.
 */
#include "pdf_reader/security/crypto_primitives.hpp"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace pdf_reader {
namespace {

constexpr std::size_t aes_block = 16;

// Output lengths: 16 bytes for MD5, 32, 48 and 64 for SHA-256, SHA-384 and SHA-512.
std::string digest(const EVP_MD* algorithm, std::string_view data) {
    unsigned char output[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), output, &length, algorithm, nullptr) != 1) return {};
    return std::string(reinterpret_cast<const char*>(output), length);
}

const EVP_CIPHER* cbc_cipher(std::size_t key_size) {
    if (key_size == 16) return EVP_aes_128_cbc();
    if (key_size == 32) return EVP_aes_256_cbc();
    return nullptr;
}

std::optional<std::string> aes_cbc_blocks(bool encrypt, std::string_view key, std::string_view iv,
                                          std::string_view data) {
    const EVP_CIPHER* cipher = cbc_cipher(key.size());
    // Refused before OpenSSL is touched: a key of any size but 16 or 32, an IV other than 16
    // bytes, or data that is not whole blocks. Empty data passes and gives an empty result.
    if (cipher == nullptr || iv.size() != aes_block || data.size() % aes_block != 0) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                    &EVP_CIPHER_CTX_free);
    if (!context) return std::nullopt;
    const auto* key_bytes = reinterpret_cast<const unsigned char*>(key.data());
    const auto* iv_bytes = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, key_bytes, iv_bytes, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1) {
        return std::nullopt;
    }
    // One spare block beyond the input is reserved for EVP's output; the final resize trims it
    // away.
    std::string output(data.size() + aes_block, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    std::size_t written = 0;
    int finished = 0;
    // EVP lengths are int: pass the data in slices that fit.
    constexpr std::size_t slice = 1u << 30;
    // Each 2^30-byte slice is a whole number of 16-byte blocks, so no block is split between
    // calls; 3 GiB of data goes in as three slices.
    for (std::size_t offset = 0; offset < data.size(); offset += slice) {
        const std::size_t length = std::min(slice, data.size() - offset);
        int produced = 0;
        if (EVP_CipherUpdate(context.get(), out + written, &produced,
                             reinterpret_cast<const unsigned char*>(data.data()) + offset,
                             static_cast<int>(length)) != 1) {
            return std::nullopt;
        }
        written += static_cast<std::size_t>(produced);
    }
    // Finalization is still called so that an EVP error surfaces as nullopt; any bytes it reports
    // are counted into the final size.
    if (EVP_CipherFinal_ex(context.get(), out + written, &finished) != 1) return std::nullopt;
    output.resize(written + static_cast<std::size_t>(finished));
    return output;
}

}  // namespace

std::string md5(std::string_view data) { return digest(EVP_md5(), data); }
std::string sha256(std::string_view data) { return digest(EVP_sha256(), data); }
std::string sha384(std::string_view data) { return digest(EVP_sha384(), data); }
std::string sha512(std::string_view data) { return digest(EVP_sha512(), data); }

std::optional<std::string> aes_cbc_encrypt_blocks(std::string_view key, std::string_view iv, std::string_view data) {
    return aes_cbc_blocks(true, key, iv, data);
}

std::optional<std::string> aes_cbc_decrypt_blocks(std::string_view key, std::string_view iv, std::string_view data) {
    return aes_cbc_blocks(false, key, iv, data);
}

}  // namespace pdf_reader
