#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace pdf_reader {

// One entry of the encryption dictionary's /CF. method is the /CFM value:
// None, V2, AESV2 or AESV3.
struct CryptFilterSpec {
    std::string method;
    int length_bytes = 0;
};

// The encryption dictionary, reduced to the entries the standard handler reads.
struct EncryptionParameters {
    std::string filter;  // /Filter name, e.g. "Standard"
    int v = 0, r = 0, length_bits = 40;
    std::string o, u, oe, ue, perms;
    std::int64_t p = 0;
    bool encrypt_metadata = true;
    std::map<std::string, CryptFilterSpec> crypt_filters;                // /CF
    std::string stream_filter = "Identity", string_filter = "Identity";  // /StmF, /StrF
};

class StandardSecurityHandler {
public:
    // Authenticates the empty user password; error text when that fails or the dictionary is unsupported.
    static std::variant<StandardSecurityHandler, std::string> open(const EncryptionParameters& parameters,
                                                                   std::string_view first_file_id);

    std::string decrypt_string(std::uint32_t object_number, std::uint16_t generation, std::string_view data) const;

    // crypt_filter: the /Name of a /Crypt filter on the stream, overriding /StmF
    std::string decrypt_stream(std::uint32_t object_number, std::uint16_t generation, std::string_view data,
                               std::optional<std::string_view> crypt_filter = std::nullopt) const;

    bool encrypts_metadata() const;

private:
    enum class Cipher { Identity, Rc4, Aes128, Aes256 };

    StandardSecurityHandler() = default;
    static std::optional<Cipher> cipher_for_method(std::string_view method);
    Cipher cipher_for(std::string_view filter_name) const;
    std::string decrypt(Cipher cipher, std::uint32_t object_number, std::uint16_t generation,
                        std::string_view data) const;

    std::string file_key_;
    std::map<std::string, Cipher, std::less<>> crypt_filters_;  // /CF entries with a method we implement
    bool uses_crypt_filters_ = false;                            // /V 4 and 5 name their filters
    Cipher string_cipher_ = Cipher::Identity;
    Cipher stream_cipher_ = Cipher::Identity;
    bool encrypt_metadata_ = true;
};

}  // namespace pdf_reader
