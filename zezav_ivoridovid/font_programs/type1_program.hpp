#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace zezav_ivoridovid::font_programs {

// The built-in encoding of a Type 1 program: StandardEncoding, or its own code-to-name map.
struct StandardEncodingName {
    friend bool operator==(StandardEncodingName, StandardEncodingName) = default;
};
using Type1Encoding = std::variant<StandardEncodingName, std::map<std::uint8_t, std::string>>;

// What the font checks read from an embedded Type 1 program.
struct Type1Program {
    std::set<std::string> glyph_names;        // the /CharStrings entries
    // From each charstring's hsbw or sbw, scaled by the /FontMatrix to 1000 units per em.
    std::map<std::string, double> widths;
    std::optional<Type1Encoding> encoding;    // the clear text's /Encoding, when readable
};

// A segmented (PFB) file's segments joined, up to the end marker or the first damaged segment
// (whose payload is dropped); other data unchanged. `binary_start` receives where the first
// binary segment's payload begins in the result, when there is one.
std::string type1_pfb_payload(std::string_view data, std::optional<std::size_t>* binary_start = nullptr);

// The ciphertext after "eexec": leading whitespace skipped; hexadecimal form (the first four
// bytes are hexadecimal digits) turned into bytes, an odd last digit dropped; binary otherwise.
std::string type1_eexec_ciphertext(std::string_view after_eexec);

// Type 1 decryption with the key (55665 for the eexec portion, 4330 for charstrings), dropping
// the first `skip` plain bytes and keeping at most `max_plain` after them.
std::string type1_decrypt(std::string_view cipher, std::uint16_t key, std::size_t skip,
                          std::size_t max_plain = std::string::npos);

// Glyph names, charstring widths and built-in encoding; nothing when the program has no
// readable /CharStrings (no "eexec", a decrypted portion shorter than 12 bytes, or no
// "/CharStrings" in it). Time and memory grow linearly with the program.
std::optional<Type1Program> read_type1_program(std::string_view program);

// The names of a descriptor's /CharSet string ("/A/B/C"): nothing but an empty set when it is not
// valid UTF-8.
std::set<std::string> type1_charset_names(std::string_view charset);

}  // namespace zezav_ivoridovid::font_programs
