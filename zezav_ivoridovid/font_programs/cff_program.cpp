/*
 * Parses the parts of a CFF font program needed for one glyph's advance width in a CID-keyed font:
 * INDEX structures, DICT operators with their operands, FDSelect and the leading width of a Type 2
 * charstring. cff_cid_glyph_width drives it. It goes from the header to the Name INDEX, then to
 * the first Top DICT, which gives the CharStrings, FDArray and FDSelect offsets. The glyph's Font
 * DICT then leads to its Private DICT, and the width is scaled by the FontMatrix into thousandths
 * of text space. Nothing is shared between calls, and any out-of-range or malformed data gives
 * nullopt.
 */
#include "zezav_ivoridovid/font_programs/cff_program.hpp"

#include <charconv>
#include <string>

namespace zezav_ivoridovid::font_programs {
namespace {

// Casting to unsigned char first makes bytes above 0x7F read as 128 to 255, not negative.
unsigned byte_at(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// Callers have already checked that `size` bytes (1 to 4) exist at position, so the result fits in
// 32 bits.
std::uint32_t big_endian(std::string_view s, std::size_t position, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value = value << 8 | byte_at(s, position + i);
    return value;
}

// The numbers every CFF context shares: 32-246, 247-254 and 28.
std::optional<CffNumber> shared_number(std::string_view s) {
    const unsigned b0 = byte_at(s, 0);
    // Single byte biased by 139: 32 gives -107, 139 gives 0 and 246 gives 107.
    if (b0 >= 32 && b0 <= 246) return CffNumber{static_cast<double>(static_cast<int>(b0) - 139), 1};
    if (b0 >= 247 && b0 <= 254) {
        if (s.size() < 2) return std::nullopt;
        const int b1 = static_cast<int>(byte_at(s, 1));
        // Two bytes: 247 0 gives 108, 250 255 gives 1131, 251 0 gives -108 and 254 255 gives
        // -1131.
        const int value = b0 <= 250 ? (static_cast<int>(b0) - 247) * 256 + b1 + 108
                                    : -(static_cast<int>(b0) - 251) * 256 - b1 - 108;
        return CffNumber{static_cast<double>(value), 2};
    }
    if (b0 == 28 && s.size() >= 3)
        return CffNumber{static_cast<double>(static_cast<std::int16_t>(big_endian(s, 1, 2))), 3};
    return std::nullopt;
}

// A real number: nibbles 0-9 digits, a ".", b "E", c "E-", e "-", f the end.
std::optional<CffNumber> real_number(std::string_view s) {
    std::string text;
    // Gathering stops at 64 characters; a real with no f nibble by then, or before the data ends,
    // yields nothing.
    for (std::size_t i = 1; i < s.size() && text.size() < 64; ++i) {
        // The high nibble is read before the low one.
        for (const unsigned nibble : {byte_at(s, i) >> 4, byte_at(s, i) & 0xF}) {
            if (nibble == 0xF) {
                double value = 0;
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                // Text that does not parse in full reads as 0, but its bytes are still consumed.
                if (error != std::errc() || end != text.data() + text.size()) value = 0;
                // The length runs from the lead byte 30 through the byte holding f, so 30 1A 2F
                // reads "1.2" with length 3.
                return CffNumber{value, i + 1};
            }
            if (nibble <= 9) text.push_back(static_cast<char>('0' + nibble));
            if (nibble == 0xA) text.push_back('.');
            if (nibble == 0xB) text.push_back('E');
            if (nibble == 0xC) text += "E-";
            if (nibble == 0xE) text.push_back('-');
        }
    }
    return std::nullopt;
}

// Private DICT operators 20 and 21 are defaultWidthX and nominalWidthX.
bool is_private_width_operator(int op) { return op == 20 || op == 21; }

std::optional<double> matrix_scale(const CffDict& dict) {
    // Operator 1207 is the escaped 12 7, FontMatrix; its first operand is the horizontal scale.
    const auto matrix = dict.find(1207);
    if (matrix == dict.end() || matrix->second.empty()) return std::nullopt;
    return matrix->second.front();
}

// The horizontal scale from glyph space to text space: the Top DICT's FontMatrix (0.001 when
// absent) times the Font DICT's. Writers put the 0.001 in either, or (wrongly) in both; a product
// too small for any real font is read as the Font DICT's alone.
double horizontal_scale(const CffDict& top, const CffDict& font) {
    const auto top_scale = matrix_scale(top);
    const auto font_scale = matrix_scale(font);
    if (!font_scale) return top_scale.value_or(0.001);
    if (!top_scale) return *font_scale;
    const double product = *top_scale * *font_scale;
    // With top 0.001 and font 1, the product 0.001 is used; with 0.001 in both, the product
    // 0.000001 falls inside the band, so 0.001 is used.
    return product > -0.0001 && product < 0.0001 ? *font_scale : product;
}

}  // namespace

std::optional<CffNumber> cff_dict_number(std::string_view s) {
    if (s.empty()) return std::nullopt;
    const unsigned b0 = byte_at(s, 0);
    // Byte 29 introduces a 32-bit signed integer, five bytes in all.
    if (b0 == 29) {
        if (s.size() < 5) return std::nullopt;
        return CffNumber{static_cast<double>(static_cast<std::int32_t>(big_endian(s, 1, 4))), 5};
    }
    if (b0 == 30) return real_number(s);
    // Byte 255 is reserved in DICT data.
    if (b0 == 255) return std::nullopt;
    return shared_number(s);
}

std::optional<CffNumber> cff_charstring_number(std::string_view s) {
    if (s.empty()) return std::nullopt;
    // In charstrings, byte 255 introduces 16.16 fixed point: 255 00 01 80 00 gives 1.5.
    if (byte_at(s, 0) == 255) {
        if (s.size() < 5) return std::nullopt;
        return CffNumber{static_cast<std::int32_t>(big_endian(s, 1, 4)) / 65536.0, 5};
    }
    return shared_number(s);
}

std::optional<CffIndex> cff_index(std::string_view data, std::size_t position) {
    // Sizes are compared by subtraction so that a large position cannot wrap.
    if (position > data.size() || data.size() - position < 2) return std::nullopt;
    const std::uint32_t count = big_endian(data, position, 2);
    // An empty INDEX is only its two-byte count, with no offSize or offsets.
    if (count == 0) return CffIndex{{}, position + 2};
    if (data.size() - position < 3) return std::nullopt;
    const unsigned offset_size = byte_at(data, position + 2);
    if (offset_size < 1 || offset_size > 4) return std::nullopt;
    const std::size_t offsets = position + 3;
    // There are count + 1 offsets; the last one marks the end of the final object.
    const std::uint64_t offsets_size = std::uint64_t{count + 1} * offset_size;
    if (offsets_size > data.size() - offsets) return std::nullopt;
    const std::size_t base = offsets + offsets_size - 1;  // offsets count from the byte before the data
    CffIndex index;
    index.objects.reserve(count);
    std::uint32_t previous = big_endian(data, offsets, offset_size);
    // Offsets are 1-based, so a first offset of 0 cannot be valid.
    if (previous < 1) return std::nullopt;
    for (std::uint32_t i = 1; i <= count; ++i) {
        const std::uint32_t next = big_endian(data, offsets + i * offset_size, offset_size);
        // Offsets may not decrease, and each object must end within data; the test is written as a
        // subtraction so that it cannot wrap. For example, offsets 1, 4 and 6 give objects of 3
        // and 2 bytes.
        if (next < previous || next - 1 > data.size() - base - 1) return std::nullopt;
        index.objects.push_back(data.substr(base + previous, next - previous));
        previous = next;
    }
    // end is the first byte after the last object, where the next structure begins.
    index.end = base + previous;
    return index;
}

CffDict cff_dict(std::string_view bytes) {
    CffDict dict;
    std::vector<double> operands;
    std::size_t position = 0;
    while (position < bytes.size()) {
        const unsigned b0 = byte_at(bytes, position);
        // Bytes 0 to 21 are operators, and 12 escapes the next byte into 1200 plus that byte.
        if (b0 <= 21) {
            int op = static_cast<int>(b0);
            ++position;
            if (b0 == 12) {
                // A trailing escape byte with nothing after it ends the parse.
                if (position >= bytes.size()) break;
                op = 1200 + static_cast<int>(byte_at(bytes, position++));
            }
            // A repeated operator keeps its last operands. Clearing after the move leaves the
            // moved-from vector empty for certain.
            dict[op] = std::move(operands);
            operands.clear();
            continue;
        }
        const auto number = cff_dict_number(bytes.substr(position));
        // An undecodable or truncated number ends the parse, and entries read so far are kept.
        if (!number) break;
        // Operands past 48 are consumed but dropped.
        if (operands.size() < 48) operands.push_back(number->value);
        position += number->length;
    }
    return dict;
}

std::optional<std::size_t> cff_fd_select(std::string_view data, std::size_t position, std::uint32_t glyph) {
    if (position >= data.size()) return std::nullopt;
    const unsigned format = byte_at(data, position);
    if (format == 0) {
        // Format 0 holds one FD byte per glyph after the format byte.
        if (glyph >= data.size() - position - 1) return std::nullopt;
        return byte_at(data, position + 1 + glyph);
    }
    // Only formats 0 and 3 are read.
    if (format != 3 || data.size() - position < 3) return std::nullopt;
    const std::uint32_t ranges = big_endian(data, position + 1, 2);
    const std::size_t first = position + 3;
    // Each range takes 3 bytes (first glyph, FD), and a 2-byte sentinel follows the last range.
    if (std::uint64_t{ranges} * 3 + 2 > data.size() - first) return std::nullopt;
    for (std::uint32_t i = 0; i < ranges; ++i) {
        const std::size_t range = first + i * 3;
        const std::uint32_t start = big_endian(data, range, 2);
        // A range ends where the next range starts, or at the sentinel for the last one. With
        // ranges (0, fd 0) and (10, fd 1) and sentinel 20, glyph 12 gives 1 and glyph 20 gives
        // nothing.
        const std::uint32_t next = big_endian(data, range + 3, 2);
        if (glyph >= start && glyph < next) return byte_at(data, range + 2);
    }
    return std::nullopt;
}

std::optional<double> cff_charstring_width(std::string_view s, double nominal_width, double default_width) {
    std::vector<double> operands;
    std::size_t position = 0;
    while (position < s.size()) {
        const unsigned b0 = byte_at(s, position);
        // Bytes 28 and 32 to 255 are numbers in charstrings.
        if (b0 == 28 || b0 >= 32) {
            const auto number = cff_charstring_number(s.substr(position));
            if (!number) return std::nullopt;
            // Operands past 49 are consumed but dropped.
            if (operands.size() < 49) operands.push_back(number->value);
            position += number->length;
            continue;
        }
        // Only the first operator is examined; the width is one operand more than that operator
        // takes.
        bool has_width = false;
        switch (b0) {
            case 4:   // vmoveto
            case 22:  // hmoveto
                // hmoveto and vmoveto take one operand, so a second means a width.
                has_width = operands.size() > 1;
                break;
            case 14:  // endchar
                // endchar takes 0 or 4 operands, so 1 or 5 means a width.
                has_width = operands.size() == 1 || operands.size() == 5;
                break;
            case 1:   // hstem
            case 3:   // vstem
            case 18:  // hstemhm
            case 23:  // vstemhm
            case 19:  // hintmask
            case 20:  // cntrmask
            case 21:  // rmoveto
                // Stems come in pairs and rmoveto takes two operands, so an odd count means a
                // width.
                has_width = operands.size() % 2 == 1;
                break;
            default:  // a subroutine call or a drawing operator: the width is not at hand
                return std::nullopt;
        }
        // With nominal 500 and a first operand of -20 the width is 480; without the extra operand
        // it is the default width.
        return has_width ? nominal_width + operands.front() : default_width;
    }
    // A charstring of only numbers gives nothing.
    return std::nullopt;
}

std::optional<double> cff_cid_glyph_width(std::string_view data, std::uint32_t glyph) {
    // A CFF header takes four bytes.
    if (data.size() < 4) return std::nullopt;
    const auto names = cff_index(data, byte_at(data, 2));  // the header size gives the Name INDEX
    if (!names) return std::nullopt;
    const auto top_dicts = cff_index(data, names->end);
    // Only the first Top DICT is used.
    if (!top_dicts || top_dicts->objects.empty()) return std::nullopt;
    const CffDict top = cff_dict(top_dicts->objects.front());
    const auto offset = [](const CffDict& dict, int op) -> std::optional<std::size_t> {
        const auto found = dict.find(op);
        // The last operand is taken as the offset, and a negative offset is rejected.
        if (found == dict.end() || found->second.empty() || found->second.back() < 0) return std::nullopt;
        return static_cast<std::size_t>(found->second.back());
    };
    // 17 is CharStrings, 1236 FDArray and 1237 FDSelect; a font without FDArray or FDSelect gives
    // nothing.
    const auto charstrings_at = offset(top, 17);
    const auto fd_array_at = offset(top, 1236);
    const auto fd_select_at = offset(top, 1237);
    if (!charstrings_at || !fd_array_at || !fd_select_at) return std::nullopt;
    const auto charstrings = cff_index(data, *charstrings_at);
    if (!charstrings || glyph >= charstrings->objects.size()) return std::nullopt;
    const auto fd_array = cff_index(data, *fd_array_at);
    const auto fd = cff_fd_select(data, *fd_select_at, glyph);
    if (!fd_array || !fd || *fd >= fd_array->objects.size()) return std::nullopt;
    const CffDict font = cff_dict(fd_array->objects[*fd]);
    const auto private_entry = font.find(18);
    // Private takes its size first and its offset second.
    if (private_entry == font.end() || private_entry->second.size() < 2) return std::nullopt;
    const double size = private_entry->second[0];
    const double at = private_entry->second[1];
    // The Private DICT must lie wholly within data.
    if (size < 0 || at < 0 || at > static_cast<double>(data.size()) || size > static_cast<double>(data.size()) - at)
        return std::nullopt;
    const CffDict private_dict = cff_dict(data.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(size)));
    double widths[2] = {0, 0};  // defaultWidthX, nominalWidthX
    // A width operator that is missing leaves its value at 0.
    for (const auto& [op, operands] : private_dict)
        if (is_private_width_operator(op) && !operands.empty()) widths[op - 20] = operands.front();
    const auto width = cff_charstring_width(charstrings->objects[glyph], widths[1], widths[0]);
    if (!width) return std::nullopt;
    // A width of 500 at a scale of 0.001 gives 500 thousandths of text space.
    return *width * horizontal_scale(top, font) * 1000;
}

}  // namespace zezav_ivoridovid::font_programs
