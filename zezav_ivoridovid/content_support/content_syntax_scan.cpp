/*
 * Checks in one pass over the content bytes that arrays, dictionaries and strings are balanced,
 * and in the same pass records overlong literal strings and malformed hexadecimal strings. A
 * lookup table lets runs of bytes with no syntactic role be skipped without entering the switch.
 * Any imbalance returns a fresh result through unbalanced(), which discards every finding gathered
 * so far.
 */
#include "zezav_ivoridovid/content_support/content_syntax_scan.hpp"

#include <array>

#include "pdf_reader/syntax/literal_string.hpp"

namespace zezav_ivoridovid {
namespace {

// The bytes the scan acts on; runs of any other byte are stepped over in a tight loop.
constexpr std::array<bool, 256> significant_bytes = [] {
    std::array<bool, 256> table{};
    for (const unsigned char byte : {'%', '(', '<', '>', '[', ']'}) table[byte] = true;
    return table;
}();

// What a byte is inside a hexadecimal string. TAB, LF, FF, CR and SPACE are skipped; NUL counts
// as a character there.
enum class HexByte : unsigned char { Digit, Space, Other };
// NUL is left as Other, so it counts as a digit toward the length and also marks the string
// invalid.
constexpr std::array<HexByte, 256> hex_bytes = [] {
    std::array<HexByte, 256> table{};
    table.fill(HexByte::Other);
    for (unsigned char byte = '0'; byte <= '9'; ++byte) table[byte] = HexByte::Digit;
    for (unsigned char byte = 'a'; byte <= 'f'; ++byte) table[byte] = HexByte::Digit;
    for (unsigned char byte = 'A'; byte <= 'F'; ++byte) table[byte] = HexByte::Digit;
    for (const unsigned char byte : {'\t', '\n', '\f', '\r', ' '}) table[byte] = HexByte::Space;
    return table;
}();

ContentSyntaxScan unbalanced() {
    ContentSyntaxScan scan;
    scan.balanced = false;
    return scan;
}

}  // namespace

ContentSyntaxScan scan_content_syntax(std::string_view bytes, std::size_t reported_literal_length) {
    ContentSyntaxScan scan;
    std::size_t open_arrays = 0;
    std::size_t open_dictionaries = 0;
    std::size_t position = 0;
    const std::size_t size = bytes.size();
    while (true) {
        while (position < size && !significant_bytes[static_cast<unsigned char>(bytes[position])]) ++position;
        // After a comment that runs to the end, position is size and the increment below makes it
        // size + 1, so the test is >= rather than ==.
        if (position >= size) break;
        switch (bytes[position]) {
            case '%':
                position = bytes.find_first_of("\r\n", position + 1);
                if (position == std::string_view::npos) position = size;
                break;
            case '(': {
                const pdf_reader::LiteralStringScan string = pdf_reader::skip_literal_string(bytes, position);
                if (!string.closed()) return unbalanced();
                // The bytes between the outer parentheses, an escape counting as its two bytes.
                const std::size_t length = string.end - position - 2;
                // Only lengths above the threshold are kept: with 3 asked, "(abcd)" at position 0
                // ends at 6 and records 6 - 0 - 2 = 4.
                if (length > reported_literal_length) scan.long_literal_lengths.push_back(length);
                position = string.end;
                continue;
            }
            case '<': {
                if (position + 1 < size && bytes[position + 1] == '<') {
                    ++open_dictionaries;
                    // Both bytes of "<<" are consumed here, and continue skips the increment
                    // below.
                    position += 2;
                    continue;
                }
                const std::size_t close = bytes.find('>', position + 1);
                if (close == std::string_view::npos) return unbalanced();
                std::size_t digits = 0;  // every byte but white space counts, valid or not
                // The loop stops on the '>', which the increment after the switch steps over. For
                // example, "<a b c>" counts 3 digits and is odd, "<0g>" counts 2 with g invalid,
                // and "<>" counts 0.
                for (++position; position < close; ++position) {
                    const HexByte kind = hex_bytes[static_cast<unsigned char>(bytes[position])];
                    digits += kind != HexByte::Space;
                    if (kind == HexByte::Other) scan.hex_invalid_character = true;
                }
                if (digits % 2 != 0) scan.hex_odd_length = true;
                break;
            }
            case '>':
                if (position + 1 < size && bytes[position + 1] == '>') {
                    if (open_dictionaries == 0) return unbalanced();
                    --open_dictionaries;
                    ++position;
                }
                break;
            case '[':
                ++open_arrays;
                break;
            case ']':
                if (open_arrays == 0) return unbalanced();
                --open_arrays;
                break;
        }
        ++position;
    }
    if (open_arrays != 0 || open_dictionaries != 0) return unbalanced();
    return scan;
}

}  // namespace zezav_ivoridovid
