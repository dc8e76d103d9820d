/*
 * Parses the bfchar and bfrange sections of a ToUnicode CMap program into a map of single codes
 * and a list of ranges, then answers which destination bytes a source code maps to. parse reads
 * tokens from PostScriptTokenizer and turns string tokens into raw bytes. A malformed entry or an
 * unterminated section sets the malformed flag and stops parsing, keeping what was already read.
 * add_range flags destinations that hold forbidden UTF-16 units. destination looks in the
 * single-code map first, then in the ranges, and utf16be_code_points decodes destination bytes.
 */
#include "zezav_ivoridovid/unicode_mapping/unicode_cmap.hpp"

#include <algorithm>

#include "zezav_ivoridovid/font_programs/postscript_tokens.hpp"

namespace zezav_ivoridovid::unicode_mapping {
namespace {

// Ranges longer than this are checked for forbidden values at their ends only.
constexpr std::uint64_t checked_range_size = 65536;

// The bytes of a hexadecimal "<...>" or literal "(...)" string token.
std::optional<std::string> string_bytes(std::string_view token) {
    // In hex strings, white space is skipped and any other non-hex character rejects the token.
    // `<<` and `>>` are dictionary delimiters, not strings.
    if (token.size() >= 2 && token.front() == '<' && token.back() == '>' && token != "<<" && token != ">>") {
        std::string bytes;
        int high = -1;
        for (const char c : token.substr(1, token.size() - 2)) {
            const int digit = hex_digit_value(c);
            if (digit < 0) {
                if (is_postscript_whitespace(c)) continue;
                return std::nullopt;
            }
            if (high < 0) {
                high = digit;
            } else {
                bytes.push_back(static_cast<char>(high << 4 | digit));
                high = -1;
            }
        }
        // An odd final digit is padded with zero, so `<ABC>` gives the bytes AB C0.
        if (high >= 0) bytes.push_back(static_cast<char>(high << 4));
        return bytes;
    }
    if (token.size() >= 2 && token.front() == '(' && token.back() == ')') {
        std::string bytes;
        const std::string_view body = token.substr(1, token.size() - 2);
        for (std::size_t i = 0; i < body.size(); ++i) {
            // A backslash that is the last byte of the body is kept as a plain byte.
            if (body[i] != '\\' || i + 1 >= body.size()) {
                bytes.push_back(body[i]);
                continue;
            }
            const char e = body[++i];
            if (e >= '0' && e <= '7') {
                int value = 0;
                std::size_t digits = 0;
                // Up to three octal digits are read, and the loop leaves `i` one past the last
                // digit; the decrement lets the outer `++i` land on the next byte. `\101` gives
                // 'A', and `\400` wraps to 0 through the mask.
                for (; digits < 3 && i < body.size() && body[i] >= '0' && body[i] <= '7'; ++digits, ++i)
                    value = value * 8 + (body[i] - '0');
                --i;
                bytes.push_back(static_cast<char>(value & 0xFF));
            } else {
                // Pairs each escape letter with the byte it stands for; any other escaped
                // character, such as `\(` or `\\`, stands for itself.
                const char escaped[] = {'n', '\n', 'r', '\r', 't', '\t', 'b', '\b', 'f', '\f'};
                char out = e;
                for (std::size_t k = 0; k < sizeof escaped; k += 2)
                    if (escaped[k] == e) out = escaped[k + 1];
                // A backslash directly before CR or LF yields no byte for that character.
                if (e != '\n' && e != '\r') bytes.push_back(out);
            }
        }
        return bytes;
    }
    return std::nullopt;
}

// Reads the bytes as big-endian 16-bit units, where 0000, FEFF and FFFE are forbidden. An odd
// trailing byte is not examined.
bool has_forbidden_unit(std::string_view bytes) {
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const unsigned unit = static_cast<unsigned char>(bytes[i]) << 8 | static_cast<unsigned char>(bytes[i + 1]);
        if (unit == 0x0000 || unit == 0xFEFF || unit == 0xFFFE) return true;
    }
    return false;
}

// The byte string as a big-endian number plus `amount` (wrapping within its length).
std::string incremented(std::string bytes, std::uint64_t amount) {
    // Adds from the last byte with carry, and a carry out of the first byte is dropped, so <FFFF>
    // plus 1 gives <0000>.
    for (std::size_t i = bytes.size(); i-- > 0 && amount != 0;) {
        const std::uint64_t sum = static_cast<unsigned char>(bytes[i]) + (amount & 0xFF);
        bytes[i] = static_cast<char>(sum & 0xFF);
        amount = (amount >> 8) + (sum >> 8);
    }
    return bytes;
}

// How far the code lies after `low`, when the two have the same length; nothing when more than
// 64 bits apart or not comparable.
std::optional<std::uint64_t> offset_of(std::string_view code, std::string_view low) {
    // Byte strings of equal length compare as big-endian numbers, so `code < low` means the code
    // lies before the range.
    if (code.size() != low.size() || code < low) return std::nullopt;
    std::uint64_t offset = 0;
    bool borrow = false;
    std::string difference(code.size(), '\0');
    // Subtracts byte by byte from the end with borrow; <0100> minus <00FF> leaves <0001>, an
    // offset of 1.
    for (std::size_t i = code.size(); i-- > 0;) {
        int value = static_cast<unsigned char>(code[i]) - static_cast<unsigned char>(low[i]) - (borrow ? 1 : 0);
        borrow = value < 0;
        if (borrow) value += 256;
        difference[i] = static_cast<char>(value);
    }
    for (std::size_t i = 0; i < difference.size(); ++i) {
        // Before each shift the top byte must be zero, or the offset would pass 64 bits. Leading
        // zero bytes of a long code still fit.
        if (offset >> 56) return std::nullopt;
        offset = offset << 8 | static_cast<unsigned char>(difference[i]);
    }
    return offset;
}

}  // namespace

void UnicodeCmap::add_range(Range range) {
    const auto size = offset_of(range.high, range.low);
    if (range.each.empty()) {
        if (has_forbidden_unit(range.first)) forbidden_value_ = true;
        // A missing size counts as zero, so then only the first destination is checked.
        const std::uint64_t last = size.value_or(0);
        // At most 65,536 incremented destinations are checked one by one. A larger range also has
        // its last destination checked, but not the ones in between. For <000000> to <01FFFF>,
        // offsets 1 to 65536 and 131071 are checked.
        const std::uint64_t checked = std::min(last, checked_range_size);
        for (std::uint64_t i = 1; i <= checked && !forbidden_value_; ++i)
            forbidden_value_ = has_forbidden_unit(incremented(range.first, i));
        if (last > checked && has_forbidden_unit(incremented(range.first, last))) forbidden_value_ = true;
    } else {
        // Array ranges check every listed destination, including any listed past the range's size.
        for (const std::string& destination : range.each)
            if (has_forbidden_unit(destination)) forbidden_value_ = true;
    }
    ranges_.push_back(std::move(range));
}

UnicodeCmap UnicodeCmap::parse(std::string_view program) {
    UnicodeCmap cmap;
    PostScriptTokenizer tokens(program);
    while (const auto token = tokens.next()) {
        const bool chars = *token == "beginbfchar";
        // Tokens outside bfchar and bfrange sections, such as codespace ranges, are skipped.
        if (!chars && *token != "beginbfrange") continue;
        const std::string_view end = chars ? "endbfchar" : "endbfrange";
        bool ended = false;
        while (const auto first = tokens.next()) {
            if (*first == end) {
                ended = true;
                break;
            }
            const auto source = string_bytes(*first);
            const auto second = tokens.next();
            // The CMap is malformed when the source is not a string, when no second token follows,
            // or when the end keyword stands in its place.
            if (!source || !second || *second == end) {
                cmap.malformed_ = true;
                break;
            }
            if (chars) {
                const auto destination = string_bytes(*second);
                if (!destination) {
                    cmap.malformed_ = true;
                    break;
                }
                if (has_forbidden_unit(*destination)) cmap.forbidden_value_ = true;
                // A later bfchar entry for the same source overwrites the earlier one.
                cmap.chars_[*source] = *destination;
                continue;
            }
            const auto high = string_bytes(*second);
            const auto third = tokens.next();
            // A range needs low and high bounds of equal length, with high not below low.
            if (!high || !third || high->size() != source->size() || *high < *source) {
                cmap.malformed_ = true;
                break;
            }
            // `first` and `each` start empty, and one of them is filled below according to the
            // destination form.
            Range range{*source, *high, {}, {}};
            if (*third == "[") {
                bool closed = false;
                while (const auto element = tokens.next()) {
                    if (*element == "]") {
                        closed = true;
                        break;
                    }
                    const auto destination = string_bytes(*element);
                    // A non-string element ends the array read without `]`, which leaves `closed`
                    // false and marks the CMap malformed.
                    if (!destination) break;
                    range.each.push_back(*destination);
                }
                if (!closed) {
                    cmap.malformed_ = true;
                    break;
                }
            } else if (const auto destination = string_bytes(*third)) {
                range.first = *destination;
            } else {
                cmap.malformed_ = true;
                break;
            }
            cmap.add_range(std::move(range));
        }
        // Running out of tokens inside a section also marks the CMap malformed, and the first
        // malformed section ends parsing.
        if (!ended) cmap.malformed_ = true;
        if (cmap.malformed_) break;
    }
    return cmap;
}

std::optional<std::string> UnicodeCmap::destination(std::string_view code) const {
    // Exact single-code entries take precedence over any range.
    if (const auto found = chars_.find(std::string(code)); found != chars_.end()) return found->second;
    // The search runs from the last range added, so a later range wins over an earlier overlapping
    // one.
    for (auto range = ranges_.rbegin(); range != ranges_.rend(); ++range) {
        if (code.size() != range->low.size() || code < range->low || code > range->high) continue;
        const auto offset = offset_of(code, range->low);
        if (!offset) continue;
        // With `<0010> <0012> <0041>`, code <0011> has offset 1 and maps to <0042>.
        if (range->each.empty()) return incremented(range->first, *offset);
        // An offset past the array's end gives nothing, rather than falling through to earlier
        // ranges.
        if (*offset < range->each.size()) return range->each[*offset];
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::u32string> utf16be_code_points(std::string_view bytes) {
    // The whole string is rejected for an odd length, a lone low surrogate, or a high surrogate
    // not followed by a low one.
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::u32string points;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const char32_t unit = static_cast<unsigned char>(bytes[i]) << 8 | static_cast<unsigned char>(bytes[i + 1]);
        if (unit >= 0xDC00 && unit <= 0xDFFF) return std::nullopt;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 3 >= bytes.size()) return std::nullopt;
            const char32_t low =
                static_cast<unsigned char>(bytes[i + 2]) << 8 | static_cast<unsigned char>(bytes[i + 3]);
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            // <D83D DE00> gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
            points.push_back(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
            i += 2;
            continue;
        }
        points.push_back(unit);
    }
    return points;
}

// An empty destination is not valid, although utf16be_code_points accepts it as an empty sequence.
bool valid_unicode_bytes(std::string_view bytes) { return !bytes.empty() && utf16be_code_points(bytes).has_value(); }

}  // namespace zezav_ivoridovid::unicode_mapping
