#pragma once

// Builds JPEG 2000 headers byte by byte: JP2 boxes and bare codestreams with a SIZ segment.

#include <cstdint>
#include <string>
#include <vector>

namespace zezav_ivoridovid::testing {

inline std::string big_endian_bytes(std::uint64_t value, int width) {
    std::string bytes;
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(value >> shift & 0xFF));
    return bytes;
}

// A box with its 4-byte length.
inline std::string jp2_box(const std::string& type, const std::string& content) {
    return big_endian_bytes(8 + content.size(), 4) + type + content;
}

// An image header box: 16 by 16 pixels, `channels` components of depth `bpc` (the BPC byte).
inline std::string ihdr_box(std::uint16_t channels, std::uint8_t bpc) {
    return jp2_box("ihdr", big_endian_bytes(16, 4) + big_endian_bytes(16, 4) + big_endian_bytes(channels, 2) +
                               std::string(1, static_cast<char>(bpc)) + std::string("\x07\x00\x00", 3));
}

// A colour specification box; METH 1 carries an enumerated colour space.
inline std::string colr_box(std::uint8_t method, std::uint8_t approx, std::uint32_t enumerated = 16) {
    std::string content{static_cast<char>(method), '\0', static_cast<char>(approx)};
    if (method == 1) content += big_endian_bytes(enumerated, 4);
    return jp2_box("colr", content);
}

// A JP2 file: signature and file-type boxes, a header superbox with `header_boxes`, a codestream box.
inline std::string jp2_file(const std::string& header_boxes) {
    return jp2_box("jP  ", "\r\n\x87\n") + jp2_box("ftyp", "jp2 " + big_endian_bytes(0, 4) + "jp2 ") +
           jp2_box("jp2h", header_boxes) + jp2_box("jp2c", "\xFF\x4F\xFF\xD9");
}

// A bare codestream: SOC, then a SIZ segment with one Ssiz byte per depth (depth - 1).
inline std::string codestream(const std::vector<int>& depths) {
    std::string siz = big_endian_bytes(0, 2) + std::string(32, '\0') + big_endian_bytes(depths.size(), 2);
    for (int depth : depths) siz += std::string{static_cast<char>(depth - 1), 1, 1};
    return std::string("\xFF\x4F\xFF\x51", 4) + big_endian_bytes(siz.size() + 2, 2) + siz + "\xFF\xD9";
}

}  // namespace zezav_ivoridovid::testing
