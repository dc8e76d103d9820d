#pragma once

#include <string>
#include <string_view>

namespace zezav_ivoridovid {

// Decodes the bytes of an XMP packet to UTF-8 text. The encoding is detected from the first
// bytes (UTF-32 and UTF-16 by byte-order mark or zero bytes, UTF-8 otherwise); a mark is
// dropped. Text that is not valid UTF-8 is rebuilt with stray bytes read as Windows-1252 and
// its control characters repaired. Never fails: undecodable units become U+FFFD.
std::string decode_xmp_text(std::string_view bytes);

// Whether the packet's raw bytes are UTF-8 as judged from its first two bytes.
bool packet_is_utf8(std::string_view bytes);

}  // namespace zezav_ivoridovid
