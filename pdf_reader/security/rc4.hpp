#pragma once

#include <string>
#include <string_view>

namespace pdf_reader {

// RC4 with a key of 1 to 256 bytes (an empty key leaves the data as it is).
// Our own, because OpenSSL 3 keeps RC4 in its legacy provider, and loading
// that provider would change process-wide state of the host application.
std::string rc4(std::string_view key, std::string_view data);

}  // namespace pdf_reader
