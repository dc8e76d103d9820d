/*
 * Opens the standard security handler for the empty user password and decrypts strings and streams
 * with the resulting key. open validates /Filter, /V and /R, resolves the default stream and
 * string ciphers, settles the key length, checks that /O, /U and /UE are long enough for key
 * derivation, and keeps the file key only if the empty password authenticates. The default ciphers
 * come from named crypt filters when /V is 4 or 5, and are RC4 otherwise. decrypt_string and
 * decrypt_stream pick a Cipher and route through decrypt, which derives a per-object key for RC4
 * and AES-128 but uses the file key directly for AES-256.
 */
#include "pdf_reader/security/standard_security_handler.hpp"

#include "pdf_reader/security/crypto_primitives.hpp"
#include "pdf_reader/security/key_derivation.hpp"
#include "pdf_reader/security/rc4.hpp"

namespace pdf_reader {
namespace {

constexpr std::size_t aes_block = 16;
constexpr std::size_t aes256_key_bytes = 32;
constexpr std::size_t aes128_key_bytes = 16;

// /Length of a crypt filter is meant in bytes, but some writers give bits.
std::optional<std::size_t> crypt_filter_key_bytes(const CryptFilterSpec& filter) {
    // Example: 16 is read as 16 bytes, 128 as 128 bits, giving 16 bytes, and 12 as 12 bytes, while
    // 4, 20 or 100 are refused.
    const int length = filter.length_bytes;
    if (length >= 5 && length <= 16) return static_cast<std::size_t>(length);
    if (length >= 40 && length <= 128 && length % 8 == 0) return static_cast<std::size_t>(length / 8);
    return std::nullopt;
}

// Cipher text is the IV and whole blocks; a ragged tail is dropped. Valid
// PKCS#7 padding is removed; bad padding leaves the decrypted bytes whole.
std::string aes_decrypt(std::string_view key, std::string_view data) {
    // Fewer than 32 bytes cannot hold an IV and one block, and they decrypt to nothing. Example:
    // 50 bytes give a 16-byte IV and 32 bytes of blocks, and the last 2 bytes are ignored.
    if (data.size() < 2 * aes_block) return {};
    const std::string_view blocks = data.substr(aes_block, (data.size() - aes_block) / aes_block * aes_block);
    std::optional<std::string> plain = aes_cbc_decrypt_blocks(key, data.substr(0, aes_block), blocks);
    if (!plain) return {};
    // plain holds at least one block here, so it is never empty. Example: a last byte of 4
    // followed by four 4s drops four bytes, while a last byte of 0 or 17 keeps everything.
    const auto padding = static_cast<unsigned char>(plain->back());
    if (padding >= 1 && padding <= aes_block &&
        plain->find_first_not_of(static_cast<char>(padding), plain->size() - padding) == std::string::npos) {
        plain->resize(plain->size() - padding);
    }
    return std::move(*plain);
}

const CryptFilterSpec* referenced_filter(const EncryptionParameters& parameters, const std::string& name) {
    const auto filter = parameters.crypt_filters.find(name);
    return filter == parameters.crypt_filters.end() ? nullptr : &filter->second;
}

// AES-128 needs a 16-byte key; RC4 filters may give a shorter one in their /Length.
std::size_t v4_key_bytes(const EncryptionParameters& parameters) {
    // Stream filter first, then string filter; a name missing from /CF gives nullptr and is
    // skipped.
    const CryptFilterSpec* filters[] = {referenced_filter(parameters, parameters.stream_filter),
                                        referenced_filter(parameters, parameters.string_filter)};
    for (const CryptFilterSpec* filter : filters) {
        // AESV2 on either default decides at once, since AES-128 takes only a 16-byte key.
        if (filter != nullptr && filter->method == "AESV2") return aes128_key_bytes;
    }
    for (const CryptFilterSpec* filter : filters) {
        if (filter == nullptr || filter->method != "V2") continue;
        // Otherwise the first V2 filter with a usable /Length decides; /Length 40 gives 5 bytes.
        if (const auto bytes = crypt_filter_key_bytes(*filter)) return *bytes;
    }
    return aes128_key_bytes;
}

}  // namespace

// An unknown method gives nullopt; open relies on this both to keep such filters out of the table
// and to refuse them as defaults.
std::optional<StandardSecurityHandler::Cipher> StandardSecurityHandler::cipher_for_method(std::string_view method) {
    if (method == "None") return Cipher::Identity;
    if (method == "V2") return Cipher::Rc4;
    if (method == "AESV2") return Cipher::Aes128;
    if (method == "AESV3") return Cipher::Aes256;
    return std::nullopt;
}

std::variant<StandardSecurityHandler, std::string> StandardSecurityHandler::open(
    const EncryptionParameters& parameters, std::string_view first_file_id) {
    if (parameters.filter != "Standard") return "unsupported security handler /" + parameters.filter;
    const int v = parameters.v;
    const int r = parameters.r;
    if (v != 1 && v != 2 && v != 4 && v != 5) return "unsupported encryption algorithm /V " + std::to_string(v);
    if (r < 2 || r > 6) return "unsupported standard security handler revision " + std::to_string(r);
    // /V 5 and revisions 5 to 6 must come together, so /V 5 with /R 4, or /V 4 with /R 6, is
    // refused.
    if ((v == 5) != (r >= 5)) return "revision " + std::to_string(r) + " does not fit /V " + std::to_string(v);

    StandardSecurityHandler handler;
    handler.uses_crypt_filters_ = v >= 4;
    // /EncryptMetadata only means something where filters are named.
    handler.encrypt_metadata_ = !handler.uses_crypt_filters_ || parameters.encrypt_metadata;
    if (handler.uses_crypt_filters_) {
        // Filters with a method we do not know stay out of the table; naming one
        // as the document default is refused below.
        for (const auto& [name, filter] : parameters.crypt_filters) {
            if (const auto cipher = cipher_for_method(filter.method)) handler.crypt_filters_[name] = *cipher;
        }
        for (const auto* name : {&parameters.stream_filter, &parameters.string_filter}) {
            // Identity needs no /CF entry; any other default must be defined with a known method,
            // or open fails.
            if (*name == "Identity") continue;
            const auto filter = parameters.crypt_filters.find(*name);
            if (filter == parameters.crypt_filters.end()) return "crypt filter /" + *name + " is not defined";
            if (!cipher_for_method(filter->second.method)) {
                return "unsupported crypt filter method /" + filter->second.method;
            }
        }
        // Both defaults passed the method check above, so a non-Identity default resolves to its
        // table entry here.
        handler.stream_cipher_ = handler.cipher_for(parameters.stream_filter);
        handler.string_cipher_ = handler.cipher_for(parameters.string_filter);
    } else {
        handler.stream_cipher_ = Cipher::Rc4;
        handler.string_cipher_ = Cipher::Rc4;
    }

    // The key length depends on /V: 5 bytes for /V 1, /Length divided by 8 for /V 2 (128 bits
    // gives 16), the crypt filter hint for /V 4, and 32 for /V 5.
    std::size_t key_bytes = aes256_key_bytes;
    if (v == 1) {
        key_bytes = 5;
    } else if (v == 2) {
        if (parameters.length_bits < 40 || parameters.length_bits > 128 || parameters.length_bits % 8 != 0) {
            return "unsupported key length of " + std::to_string(parameters.length_bits) + " bits";
        }
        key_bytes = static_cast<std::size_t>(parameters.length_bits / 8);
    } else if (v == 4) {
        key_bytes = v4_key_bytes(parameters);
    }
    // Revision 2 always takes a 5-byte key, whatever /Length or the filters say.
    if (r == 2) key_bytes = 5;

    // These minimums match what key derivation reads: 32 bytes of /O for revisions 2 to 4, and for
    // /U 32 bytes at revision 2, 16 at revisions 3 to 4, and 48 at revisions 5 to 6 (the hash plus
    // two salts).
    const std::size_t o_needed = r >= 5 ? 0 : 32;
    const std::size_t u_needed = r >= 5 ? 48 : r == 2 ? 32 : 16;
    if (parameters.o.size() < o_needed) return "the /O entry is too short";
    if (parameters.u.size() < u_needed) return "the /U entry is too short";
    if (r >= 5 && parameters.ue.size() < 32) return "the /UE entry is too short";

    // A failed match and an OpenSSL failure during derivation both end in the same password
    // message.
    std::optional<std::string> key = file_key_for_empty_password(parameters, first_file_id, key_bytes);
    if (!key) return "the document requires a password";
    handler.file_key_ = std::move(*key);
    return handler;
}

StandardSecurityHandler::Cipher StandardSecurityHandler::cipher_for(std::string_view filter_name) const {
    if (filter_name == "Identity") return Cipher::Identity;  // reserved: never redefined by /CF
    const auto filter = crypt_filters_.find(filter_name);
    return filter == crypt_filters_.end() ? Cipher::Identity : filter->second;
}

std::string StandardSecurityHandler::decrypt(Cipher cipher, std::uint32_t object_number, std::uint16_t generation,
                                             std::string_view data) const {
    switch (cipher) {
        case Cipher::Identity: return std::string(data);
        // RC4 and AES-128 get a key derived from the object number and generation; AES-256 uses
        // the file key for every object.
        case Cipher::Rc4: return rc4(object_key(file_key_, object_number, generation, false), data);
        case Cipher::Aes128: return aes_decrypt(object_key(file_key_, object_number, generation, true), data);
        case Cipher::Aes256: return aes_decrypt(file_key_, data);
    }
    // Reached only for a value outside the enumerators, which leaves the data unchanged.
    return std::string(data);
}

std::string StandardSecurityHandler::decrypt_string(std::uint32_t object_number, std::uint16_t generation,
                                                    std::string_view data) const {
    return decrypt(string_cipher_, object_number, generation, data);
}

std::string StandardSecurityHandler::decrypt_stream(std::uint32_t object_number, std::uint16_t generation,
                                                    std::string_view data,
                                                    std::optional<std::string_view> crypt_filter) const {
    // A /Crypt filter names an entry of /CF; "Identity", or a name the table
    // lacks, leaves the data as it is.
    const Cipher cipher = crypt_filter && uses_crypt_filters_ ? cipher_for(*crypt_filter) : stream_cipher_;
    // Below /V 4 a stream's /Crypt name is ignored and the default stream cipher applies.
    return decrypt(cipher, object_number, generation, data);
}

bool StandardSecurityHandler::encrypts_metadata() const { return encrypt_metadata_; }

}  // namespace pdf_reader
