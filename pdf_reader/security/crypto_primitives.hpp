#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pdf_reader {

// Thin wrappers over OpenSSL's EVP interface. Digests return the raw digest bytes.
std::string md5(std::string_view data);
std::string sha256(std::string_view data);
std::string sha384(std::string_view data);
std::string sha512(std::string_view data);

// AES-CBC without padding on whole blocks; the key is 16 or 32 bytes, the IV 16.
// Null when OpenSSL fails or the sizes are wrong.
std::optional<std::string> aes_cbc_encrypt_blocks(std::string_view key, std::string_view iv, std::string_view data);
std::optional<std::string> aes_cbc_decrypt_blocks(std::string_view key, std::string_view iv, std::string_view data);

}  // namespace pdf_reader
