/*
 * Scans JP2 boxes for the image header and colour specification boxes, descending into the header
 * and codestream superboxes. All findings accumulate in one `Jpeg2000Facts`: each image header
 * adds a bit depth and overwrites `channels`, and each colour specification adds its method.
 */
#include "zezav_ivoridovid/jpeg2000/big_endian.hpp"
#include "zezav_ivoridovid/jpeg2000/jpeg2000_header.hpp"

namespace zezav_ivoridovid::jpeg2000 {
namespace {

constexpr std::size_t image_header_size = 11;          // up to BPC
constexpr std::size_t color_spec_size = 3;             // METH, PREC, APPROX
constexpr std::size_t enumerated_color_spec_size = 7;  // and the 4-byte EnumCS

void read_image_header(std::string_view content, Jpeg2000Facts& facts) {
    // The image header holds HEIGHT and WIDTH (four bytes each), then NC at offset 8 and BPC at
    // offset 10; a shorter box adds nothing.
    if (content.size() < image_header_size) return;
    facts.channels = static_cast<std::uint16_t>(big_endian(content, 8, 2));
    // As in SIZ, the low seven bits of BPC hold depth minus one.
    facts.bit_depths.push_back((static_cast<unsigned char>(content[10]) & 0x7F) + 1);
}

void read_color_spec(std::string_view content, Jpeg2000Facts& facts) {
    if (content.size() < color_spec_size) return;
    const auto method = static_cast<std::uint8_t>(content[0]);
    facts.color_methods.push_back(method);
    // APPROX is the third byte; only the exact value 1 is counted.
    if (content[2] == 1) ++facts.approximated_color_specs;
    // A later METH 1 box with an EnumCS overwrites the value of an earlier one.
    if (method == 1 && content.size() >= enumerated_color_spec_size)
        facts.enumerated_color_space = static_cast<std::uint32_t>(big_endian(content, 3, 4));
}

// The recursion follows superboxes only, at most max_superbox_depth deep; each level reads
// disjoint ranges, so the whole reading is linear in the size times that depth.
void read_boxes(std::string_view data, std::size_t depth, Jpeg2000Facts& facts) {
    std::size_t offset = 0;
    // Eight bytes are the smallest box header: a four-byte length and a four-byte type.
    while (data.size() - offset >= 8) {
        const std::size_t remaining = data.size() - offset;
        std::uint64_t length = big_endian(data, offset, 4);
        std::size_t header = 8;
        // Length 1 means the real length follows as eight bytes, so the header grows to 16 and the
        // length still includes it.
        if (length == 1) {
            if (remaining < 16) return;
            length = big_endian(data, offset + 8, 8);
            header = 16;
        } else if (length == 0) {
            // Length 0 runs to the end of the current data, which, inside a superbox, is the end
            // of that superbox.
            length = remaining;
        }
        // Since every accepted length is at least the header size of 8 or 16, `offset` always
        // advances and the loop ends; for example, length 15 with an 8-byte header gives 7 content
        // bytes.
        if (length < header || length > remaining) return;
        const std::string_view type = data.substr(offset + 4, 4);
        const std::string_view content = data.substr(offset + header, static_cast<std::size_t>(length) - header);
        if (type == "ihdr") {
            read_image_header(content, facts);
        } else if (type == "colr") {
            read_color_spec(content, facts);
        } else if ((type == "jp2h" || type == "jp2c") && depth < max_superbox_depth) {
            read_boxes(content, depth + 1, facts);
        }
        offset += static_cast<std::size_t>(length);
    }
}

}  // namespace

Jpeg2000Facts parse_jp2_boxes(std::string_view data) {
    Jpeg2000Facts facts;
    read_boxes(data, 0, facts);
    return facts;
}

}  // namespace zezav_ivoridovid::jpeg2000
