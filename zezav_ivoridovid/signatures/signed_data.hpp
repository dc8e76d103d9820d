#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace zezav_ivoridovid::signatures {

// What a signature's PKCS#7 (CMS) signed data holds.
struct SignedDataFacts {
    // Certificates are present, and every signer's certificate is among them.
    bool has_signing_certificate = false;
    std::size_t signer_count = 0;
};

// Reads the DER (or BER) at the start of `contents`; bytes after the first element, such as the
// zero padding of a signature placeholder, are ignored. Nothing when the bytes are not a readable
// signed-data content info.
std::optional<SignedDataFacts> read_signed_data(std::string_view contents);

}  // namespace zezav_ivoridovid::signatures
