#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace zezav_ivoridovid::font_programs {

// A number and the bytes it took.
struct CffNumber {
    double value;
    std::size_t length;
};

// A DICT operand: 32-254 and 28 as in every CFF number, 29 a 32-bit integer, 30 a real number
// (packed decimal nibbles). Nothing for an operator byte or too few bytes.
std::optional<CffNumber> cff_dict_number(std::string_view bytes);

// A Type 2 charstring operand: as in a DICT, but 255 starts a 16.16 fixed-point number and
// 29 and 30 are operators.
std::optional<CffNumber> cff_charstring_number(std::string_view bytes);

// An INDEX: its objects and the position just after it; nothing for a damaged one.
struct CffIndex {
    std::vector<std::string_view> objects;
    std::size_t end = 0;
};
std::optional<CffIndex> cff_index(std::string_view data, std::size_t position);

// A DICT's operators with their operands; the two-byte operator 12 x is 1200 + x.
using CffDict = std::map<int, std::vector<double>>;
CffDict cff_dict(std::string_view bytes);

// The Font DICT index that FDSelect (format 0 or 3) gives a glyph.
std::optional<std::size_t> cff_fd_select(std::string_view data, std::size_t position, std::uint32_t glyph);

// The advance width a Type 2 charstring gives: nominalWidthX plus its first operand when the
// operands before its first operator include the optional width (hmoveto and vmoveto take one
// argument, endchar none or four, the stem and rmoveto operators even counts), defaultWidthX
// otherwise. Nothing when the charstring ends inside a number or starts with a subroutine call.
std::optional<double> cff_charstring_width(std::string_view charstring, double nominal_width, double default_width);

// The width of a glyph of a CID-keyed CFF program in text space units (1000 per em): through its
// Font DICT's Private DICT, scaled by the Top DICT's FontMatrix (0.001 when absent). Nothing for a
// program or glyph the reader cannot follow.
std::optional<double> cff_cid_glyph_width(std::string_view data, std::uint32_t glyph);

}  // namespace zezav_ivoridovid::font_programs
