/*
 * Decodes LZW codes. CodeReader pulls variable-width codes from the bytes, StringTable holds the
 * dictionary as prefix-plus-byte entries, and decode_lzw joins the two. The width of each read
 * depends on the table's next free code and early_change, so the reader and the table must advance
 * in step. Each decoded code adds one entry built from the previous code and the first byte of the
 * current string, and the string is written to a CappedOutput. A clear code resets the table; an
 * end-of-data code or running out of bits ends decoding.
 */
#include "pdf_reader/filters/lzw_decode.hpp"

#include <array>
#include <cstdint>

#include "pdf_reader/filters/capped_output.hpp"
#include "pdf_reader/filters/step_outcome.hpp"

namespace pdf_reader {
namespace {

constexpr std::string_view filter_name = "LZWDecode";
constexpr unsigned clear_table = 256;
constexpr unsigned end_of_data = 257;
constexpr unsigned first_free_code = 258;
constexpr unsigned table_capacity = 4096;
constexpr int min_code_width = 9;
constexpr int max_code_width = 12;

// Reads codes most significant bit first.
class CodeReader {
public:
    explicit CodeReader(std::string_view input) : input_(input) {}

    // False when fewer than `width` bits are left.
    bool read(int width, unsigned& code) {
        // Bytes are shifted in until enough bits are pending. At most 19 bits are needed at once,
        // and older bits pushed past the top of the 32-bit buffer have already been read.
        while (pending_bits_ < width) {
            if (position_ == input_.size()) return false;
            buffer_ = buffer_ << 8 | static_cast<unsigned char>(input_[position_++]);
            pending_bits_ += 8;
        }
        pending_bits_ -= width;
        // The code is the top `width` bits of the pending bits, and the mask drops bits that were
        // already read.
        code = static_cast<unsigned>(buffer_ >> pending_bits_) & ((1u << width) - 1);
        return true;
    }

private:
    std::string_view input_;
    std::size_t position_ = 0;
    std::uint32_t buffer_ = 0;
    int pending_bits_ = 0;
};

// The string table: each entry is its prefix entry plus one last byte, so
// entries cost constant space and are spelled out backwards.
class StringTable {
public:
    StringTable() {
        // Codes 0 to 255 stand for single bytes and are never reset; codes 256 and 257 get no
        // entries.
        for (unsigned code = 0; code < 256; ++code) entries_[code] = {0, static_cast<unsigned char>(code), 1};
        reset();
    }

    void reset() { next_code_ = first_free_code; }
    unsigned next_code() const { return next_code_; }
    // Codes 256 and 257 never name entries, and codes at or above next_code_ are not yet assigned.
    bool defines(unsigned code) const { return code < 256 || (code >= first_free_code && code < next_code_); }
    unsigned char first_byte(unsigned code) const {
        while (entries_[code].length > 1) code = entries_[code].prefix;
        return entries_[code].last;
    }

    void add(unsigned prefix, unsigned char last) {
        if (next_code_ == table_capacity) return;  // a full table stays as it is until a clear code
        entries_[next_code_++] = {static_cast<std::uint16_t>(prefix), last,
                                  static_cast<std::uint16_t>(entries_[prefix].length + 1)};
    }

    bool write(unsigned code, CappedOutput& output) const {
        std::array<char, table_capacity> spelled;
        const std::size_t length = entries_[code].length;
        // Walks the prefix chain from the last byte back to the first, filling spelled from the
        // end: a length of 3 fills indices 2, 1 and 0.
        for (std::size_t i = length; i-- > 0; code = entries_[code].prefix) spelled[i] = static_cast<char>(entries_[code].last);
        return output.append(std::string_view(spelled.data(), length));
    }

private:
    struct Entry {
        std::uint16_t prefix;
        unsigned char last;
        std::uint16_t length;
    };
    std::array<Entry, table_capacity> entries_{};
    unsigned next_code_ = first_free_code;
};

// Example: with early_change 1, a next_code of 511 gives 512 and therefore 10-bit codes, one entry
// before next_code itself reaches 512. With early_change 0, the switch happens at 512.
int code_width(unsigned next_code, int early_change) {
    const unsigned upcoming = next_code + static_cast<unsigned>(early_change);
    if (upcoming >= 2048) return max_code_width;
    if (upcoming >= 1024) return 11;
    if (upcoming >= 512) return 10;
    return min_code_width;
}

}  // namespace

DecodeOutcome decode_lzw(std::string_view input, int early_change, std::size_t cap) {
    // Any other value would shift code_width's thresholds, so it fails the step.
    if (early_change != 0 && early_change != 1) return decode_failed(filter_name, "/EarlyChange must be 0 or 1");
    CappedOutput output(cap);
    StringTable table;
    CodeReader reader(input);
    bool have_previous = false;
    unsigned previous = 0;
    unsigned code = 0;
    // The width comes from the table as it stands before this code's entry is added.
    while (reader.read(code_width(table.next_code(), early_change), code)) {
        if (code == end_of_data) break;
        if (code == clear_table) {
            table.reset();
            have_previous = false;
            continue;
        }
        if (have_previous) {
            // A known code adds the previous string plus the first byte of the current string.
            if (table.defines(code)) {
                table.add(previous, table.first_byte(code));
            } else if (code == table.next_code() && code < table_capacity) {
                // The code being defined right now: previous string plus its own first byte.
                table.add(previous, table.first_byte(previous));
            } else {
                return decode_failed(filter_name, "undefined code " + std::to_string(code));
            }
        } else if (code > 255) {
            // Right after the start or a clear code, only single-byte codes are valid, because no
            // entry has been added yet.
            return decode_failed(filter_name, "undefined code " + std::to_string(code));
        }
        // Each string is written whole or not at all.
        if (!table.write(code, output)) return decode_too_large(filter_name, cap);
        previous = code;
        have_previous = true;
    }
    return decoded(output.take());
}

}  // namespace pdf_reader
