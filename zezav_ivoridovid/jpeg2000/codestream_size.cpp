/*
 * Reads the component count and bit depths from the first SIZ marker segment (FF 51) found
 * anywhere in the data, leaving the facts empty when no segment with a sound length is found.
 */
#include "zezav_ivoridovid/jpeg2000/big_endian.hpp"
#include "zezav_ivoridovid/jpeg2000/jpeg2000_header.hpp"

namespace zezav_ivoridovid::jpeg2000 {
namespace {

// SIZ: marker, Lsiz, Rsiz, eight 32-bit sizes, Csiz, then Ssiz, XRsiz, YRsiz per component.
constexpr std::size_t min_segment_length = 38;
constexpr std::size_t component_count_offset = 38;
constexpr std::size_t first_component_offset = 40;
constexpr std::size_t component_size = 3;

}  // namespace

Jpeg2000Facts read_codestream_size(std::string_view data) {
    Jpeg2000Facts facts;
    const std::size_t marker = data.find("\xFF\x51");
    // At least the two marker bytes and the two-byte Lsiz must be present before the length is
    // read.
    if (marker == std::string_view::npos || data.size() - marker < 4) return facts;
    const std::size_t length = big_endian(data, marker + 2, 2);
    // Lsiz counts from its own first byte, so a length of 38 ends the segment at marker + 40, just
    // past Csiz.
    const std::size_t end = marker + 2 + length;
    if (length < min_segment_length || end > data.size()) return facts;
    const auto components = static_cast<std::uint16_t>(big_endian(data, marker + component_count_offset, 2));
    facts.channels = components;
    std::size_t position = marker + first_component_offset;
    // The loop also stops at the segment end, so a Csiz larger than the segment holds yields fewer
    // depths than `channels`.
    for (std::size_t i = 0; i < components && position < end; ++i, position += component_size)
        facts.bit_depths.push_back((static_cast<unsigned char>(data[position]) & 0x7F) + 1);
    return facts;
}

}  // namespace zezav_ivoridovid::jpeg2000
