/*
 * Reads the device class, colour space and version from the first 20 bytes of an ICC profile and
 * tests them against the input-profile rules for PDF/A-1 and PDF/A-2.
 */
#include "zezav_ivoridovid/model/document.hpp"

#include "zezav_ivoridovid/text/utf8_text.hpp"

namespace zezav_ivoridovid {
namespace {

constexpr std::size_t header_prefix_size = 20;

// Each byte as the character with that code, U+0000 to U+00FF.
std::string latin1_text(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) append_utf8(text, static_cast<unsigned char>(byte));
    return text;
}

bool is_input_profile(const IccHeader& header) {
    const auto& device = header.device_class;
    const auto& space = header.color_space;
    // The padding is part of the signature: "RGB" without its trailing space never matches.
    return (device == "prtr" || device == "mntr" || device == "scnr" || device == "spac") &&
           (space == "RGB " || space == "CMYK" || space == "GRAY" || space == "Lab ");
}

}  // namespace

std::optional<IccHeader> IccHeader::parse(std::string_view bytes) {
    if (bytes.size() < header_prefix_size) return std::nullopt;
    IccHeader header;
    // Offsets 12 and 16 hold the four-byte device class and colour space signatures.
    header.device_class = latin1_text(bytes.substr(12, 4));
    header.color_space = latin1_text(bytes.substr(16, 4));
    header.major_version = static_cast<std::uint8_t>(bytes[8]);
    // The minor version is the high nibble of byte 9, so a byte of 0x40 gives minor version 4.
    header.minor_version = static_cast<std::uint8_t>(static_cast<unsigned char>(bytes[9]) >> 4);
    return header;
}

// Major versions 0 to 2 pass here and 0 to 4 pass for PDF/A-2, so a version 4 profile passes only
// the latter.
bool IccHeader::conforms_to_pdfa_1_input_profile() const { return is_input_profile(*this) && major_version < 3; }

bool IccHeader::conforms_to_pdfa_2_input_profile() const { return is_input_profile(*this) && major_version < 5; }

}  // namespace zezav_ivoridovid
