#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zezav_ivoridovid::jpeg2000 {

// What the header of JPEG 2000 data declares; nothing is decoded.
struct Jpeg2000Facts {
    std::optional<std::uint16_t> channels;       // NC of the image header, or Csiz of a bare codestream
    std::vector<int> bit_depths;                 // one per image header, or one per codestream component
    std::vector<std::uint8_t> color_methods;     // METH of each colour specification box
    std::size_t approximated_color_specs = 0;    // colour specifications whose APPROX byte is 1
    std::optional<std::uint32_t> enumerated_color_space;  // EnumCS of the last METH 1 box that has one

    friend bool operator==(const Jpeg2000Facts&, const Jpeg2000Facts&) = default;
};

// Reads a bare codestream (starting FF 4F) through its SIZ segment, anything else as JP2 boxes.
Jpeg2000Facts read_jpeg2000_facts(std::string_view data);

// Reads a JP2 file as a list of boxes: the image header and colour specification boxes, looking
// inside the header and codestream superboxes. A box length of 0 runs to the end of the enclosing
// box, 1 announces a 64-bit length; a malformed length ends the reading with what was read. Time
// is linear in the size, superboxes nest at most `max_superbox_depth` deep.
inline constexpr std::size_t max_superbox_depth = 8;
Jpeg2000Facts parse_jp2_boxes(std::string_view data);

// The component count and depths of the first SIZ marker segment; nothing without a valid one.
Jpeg2000Facts read_codestream_size(std::string_view data);

}  // namespace zezav_ivoridovid::jpeg2000
