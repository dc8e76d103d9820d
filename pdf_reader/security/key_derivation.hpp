#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pdf_reader/security/standard_security_handler.hpp"

namespace pdf_reader {

// The file encryption key for the empty user password, or null when that
// password does not authenticate. Revisions 2 to 4 derive it from /O, /P and
// the file identifier (key_bytes long); revisions 5 and 6 unwrap /UE.
// The caller has checked that the strings are long enough.
std::optional<std::string> file_key_for_empty_password(const EncryptionParameters& parameters,
                                                        std::string_view first_file_id, std::size_t key_bytes);

// The key for one object's strings and streams under RC4 or AES-128 ("sAlT" added for AES).
std::string object_key(std::string_view file_key, std::uint32_t object_number, std::uint16_t generation, bool aes);

}  // namespace pdf_reader
