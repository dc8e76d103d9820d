#pragma once

// Builds small CID-keyed CFF programs for tests: one Font DICT whose Private DICT sets
// defaultWidthX and nominalWidthX, glyphs given by CID and charstring, and the FontMatrix
// written as real numbers in the Top DICT, the Font DICT, or neither.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/cpp/support/type1_font_builder.hpp"

namespace zezav_ivoridovid::testing {

// A Type 2 charstring operand: one byte, two bytes, or 28 and a 16-bit integer.
inline std::string cff_operand(int value) {
    if (auto number = short_charstring_number(value)) return *number;
    return {static_cast<char>(28), static_cast<char>(value >> 8 & 0xFF), static_cast<char>(value & 0xFF)};
}

// A DICT offset as a 32-bit integer, so that sizes do not depend on values.
inline std::string cff_offset(std::uint32_t value) {
    return {static_cast<char>(29), static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// 0.001 as a real operand; 1 as an integer.
inline const std::string cff_real_thousandth = std::string("\x1e\x0a\x00\x1f", 4);

inline std::string cff_index_of(const std::vector<std::string>& objects) {
    if (objects.empty()) return std::string(2, '\0');
    std::string index{static_cast<char>(objects.size() >> 8), static_cast<char>(objects.size() & 0xFF), 4};
    std::uint32_t offset = 1;
    const auto put = [&](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) index.push_back(static_cast<char>(value >> shift & 0xFF));
    };
    put(offset);
    for (const std::string& object : objects) put(offset += static_cast<std::uint32_t>(object.size()));
    for (const std::string& object : objects) index += object;
    return index;
}

class CidCffBuilder {
public:
    enum class Matrix { Top, FontDict, None };

    // A glyph whose charstring is "width-operand 0 hmoveto endchar" or any given one.
    CidCffBuilder& glyph(std::uint16_t cid, std::string charstring) {
        glyphs_.push_back({cid, std::move(charstring)});
        return *this;
    }
    CidCffBuilder& widths(int default_width, int nominal_width) {
        default_width_ = default_width;
        nominal_width_ = nominal_width;
        return *this;
    }
    CidCffBuilder& matrix(Matrix where) {
        matrix_ = where;
        return *this;
    }

    std::string build() const {
        const std::string header("\x01\x00\x04\x04", 4);
        const std::string names = cff_index_of({"Test"});
        const std::string strings = cff_index_of({"Adobe", "Identity"});
        const std::string global_subrs = cff_index_of({});
        std::string charset(1, '\0');  // format 0: the CID of every glyph after .notdef
        for (std::size_t i = 1; i < glyphs_.size(); ++i)
            charset += std::string{static_cast<char>(glyphs_[i].cid >> 8), static_cast<char>(glyphs_[i].cid & 0xFF)};
        std::string fd_select{3, 0, 1, 0, 0, 0};  // format 3, one range: every glyph in Font DICT 0
        fd_select += std::string{static_cast<char>(glyphs_.size() >> 8), static_cast<char>(glyphs_.size() & 0xFF)};
        std::vector<std::string> charstrings;
        for (const auto& glyph : glyphs_) charstrings.push_back(glyph.charstring);
        const std::string charstring_index = cff_index_of(charstrings);
        const std::string private_dict =
            cff_operand(default_width_) + "\x14" + cff_operand(nominal_width_) + "\x15";
        const std::string matrix = cff_real_thousandth + "\x8b\x8b" + cff_real_thousandth + "\x8b\x8b\x0c\x07";

        const auto top_dict = [&](std::uint32_t charset_at, std::uint32_t fd_select_at, std::uint32_t charstrings_at,
                                  std::uint32_t fd_array_at) {
            std::string dict = cff_operand(391) + cff_operand(392) + cff_operand(0) + "\x0c\x1e";  // ROS
            dict += cff_offset(static_cast<std::uint32_t>(glyphs_.size())) + "\x0c\x22";          // CIDCount
            if (matrix_ == Matrix::Top) dict += matrix;
            dict += cff_offset(charset_at) + "\x0f";
            dict += cff_offset(fd_select_at) + "\x0c\x25";
            dict += cff_offset(charstrings_at) + "\x11";
            dict += cff_offset(fd_array_at) + "\x0c\x24";
            return dict;
        };
        const std::size_t top_size = cff_index_of({top_dict(0, 0, 0, 0)}).size();
        const std::uint32_t charset_at =
            static_cast<std::uint32_t>(header.size() + names.size() + top_size + strings.size() + global_subrs.size());
        const auto fd_select_at = static_cast<std::uint32_t>(charset_at + charset.size());
        const auto charstrings_at = static_cast<std::uint32_t>(fd_select_at + fd_select.size());
        const auto fd_array_at = static_cast<std::uint32_t>(charstrings_at + charstring_index.size());
        const auto font_dict = [&](std::uint32_t private_at) {
            std::string dict = (matrix_ == Matrix::FontDict ? matrix : std::string());
            return dict + cff_offset(static_cast<std::uint32_t>(private_dict.size())) + cff_offset(private_at) + "\x12";
        };
        const std::size_t fd_array_size = cff_index_of({font_dict(0)}).size();
        const auto private_at = static_cast<std::uint32_t>(fd_array_at + fd_array_size);
        return header + names + cff_index_of({top_dict(charset_at, fd_select_at, charstrings_at, fd_array_at)}) +
               strings + global_subrs + charset + fd_select + charstring_index + cff_index_of({font_dict(private_at)}) +
               private_dict;
    }

private:
    struct Glyph {
        std::uint16_t cid;
        std::string charstring;
    };
    std::vector<Glyph> glyphs_;
    int default_width_ = 0;
    int nominal_width_ = 0;
    Matrix matrix_ = Matrix::Top;
};

// "width 0 hmoveto endchar": hmoveto takes one argument, so the first of two is the width.
inline std::string hmoveto_charstring(int width_operand) { return cff_operand(width_operand) + cff_operand(0) + "\x16\x0e"; }

}  // namespace zezav_ivoridovid::testing
