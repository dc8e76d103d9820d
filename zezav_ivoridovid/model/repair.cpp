/*
 * Patches a few byte-level problems so the reader can parse the input. These are a startxref that
 * points at white space before the xref keyword, subsection headers whose two numbers are not
 * separated by exactly one SPACE, a blank line after xref, and non-hex bytes inside hexadecimal
 * strings. Every repair overwrites bytes in place and never inserts or removes any, so all offsets
 * in the file stay valid. The startxref repair runs first and gives the offset where the /Prev
 * chain of tables is repaired. The hex-string pass then scans the whole, possibly already patched,
 * buffer.
 */
#include "zezav_ivoridovid/model/repair.hpp"

#include <cstddef>
#include <cstdint>
#include <set>

#include "pdf_reader/syntax/bytes.hpp"
#include "pdf_reader/syntax/literal_string.hpp"
#include "zezav_ivoridovid/syntax/raw_parser.hpp"
#include "zezav_ivoridovid/syntax/raw_search.hpp"

namespace zezav_ivoridovid {
namespace {

// The input, copied on the first byte that actually changes.
class RepairBuffer {
public:
    // The view must stay valid for the buffer's life. size() answers the original length, which
    // set never changes.
    explicit RepairBuffer(std::string_view original) : original_(original) {}

    std::string_view bytes() const { return copied_ ? std::string_view(copy_) : original_; }
    std::size_t size() const { return original_.size(); }
    unsigned char at(std::size_t i) const { return static_cast<unsigned char>(bytes()[i]); }

    void set(std::size_t i, char byte) {
        // Writing a byte that is already there neither copies nor marks the buffer, so take()
        // answers nothing unless some byte really differs.
        if (bytes()[i] == byte) return;
        if (!copied_) {
            copy_.assign(original_);
            copied_ = true;
        }
        copy_[i] = byte;
    }

    std::optional<std::string> take() {
        if (!copied_) return std::nullopt;
        return std::move(copy_);
    }

private:
    std::string_view original_;
    std::string copy_;
    bool copied_ = false;
};

std::size_t skip_white_space(std::string_view bytes, std::size_t pos) {
    while (pos < bytes.size() && pdf_reader::is_white_space(static_cast<unsigned char>(bytes[pos]))) ++pos;
    return pos;
}

std::size_t decimal_digit_count(std::uint64_t value) {
    std::size_t count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

// Points startxref at the `xref` keyword when it points at white space before it and the
// keyword's offset can be written in the same number of digits. Answers the offset where the
// cross-reference sections start.
std::optional<std::uint64_t> repair_start_offset(RepairBuffer& buffer) {
    const auto parts = final_startxref_parts(buffer.bytes());
    if (!parts) return std::nullopt;
    // An offset beyond the file is answered unchanged, and repair_tables then stops at once.
    if (parts->offset >= buffer.size()) return parts->offset;
    const std::size_t keyword = skip_white_space(buffer.bytes(), static_cast<std::size_t>(parts->offset));
    if (keyword == parts->offset || buffer.bytes().substr(keyword, 4) != "xref") return parts->offset;
    const std::size_t written_digits = parts->digits_end - parts->digits_start;
    // The new offset must fit in the old digits. For example, startxref 1000 pointing at a LF
    // before xref at 1001 becomes 1001. But xref at 1000 reached from 999 is left as 999, which
    // still works because repair_table skips white space first.
    if (decimal_digit_count(keyword) != written_digits) return parts->offset;
    std::size_t value = keyword;
    // Digits are written from the last one back, each taking the next lowest decimal digit of
    // value.
    for (std::size_t i = parts->digits_end; i > parts->digits_start; --i) {
        buffer.set(i - 1, static_cast<char>('0' + value % 10));
        value /= 10;
    }
    return keyword;
}

// Rewrites a subsection header's separator to one SPACE followed by zeros that join the
// count, so that the line keeps its length and both numbers keep their values.
void repair_subsection_separator(RepairBuffer& buffer, std::size_t line_start, std::size_t line_end) {
    std::size_t separator = line_start;
    while (separator < line_end && pdf_reader::is_digit(buffer.at(separator))) ++separator;
    std::size_t count = separator;
    while (count < line_end && !pdf_reader::is_digit(buffer.at(count))) ++count;
    // Example: "0  3" has two spaces, so the second becomes '0' and the header reads "0 03". A
    // single tab becomes one SPACE.
    if (count - separator == 1 && buffer.at(separator) == ' ') return;
    buffer.set(separator, ' ');
    for (std::size_t i = separator + 1; i < count; ++i) buffer.set(i, '0');
}

// The position of the CR or LF that ends the line starting at `pos`; nothing when the input
// ends first.
std::optional<std::size_t> line_end(std::string_view bytes, std::size_t pos) {
    while (pos < bytes.size() && !pdf_reader::is_eol_byte(static_cast<unsigned char>(bytes[pos]))) ++pos;
    if (pos >= bytes.size()) return std::nullopt;
    return pos;
}

// Repairs one cross-reference table at `offset`; answers its trailer's /Prev when that lies
// inside the file.
std::optional<std::uint64_t> repair_table(RepairBuffer& buffer, std::uint64_t offset) {
    std::size_t pos = skip_white_space(buffer.bytes(), static_cast<std::size_t>(offset));
    if (buffer.bytes().substr(pos, 4) != "xref") return std::nullopt;
    pos += 4;
    // A blank line right after xref is folded by turning its first LF into a SPACE, which keeps
    // the length.
    if (pos + 1 < buffer.size() && buffer.at(pos) == '\n' && buffer.at(pos + 1) == '\n') buffer.set(pos, ' ');

    while (true) {
        pos = skip_white_space(buffer.bytes(), pos);
        // Subsections are read until the trailer keyword. Their entries are skipped line by line
        // by count, without checking their content.
        if (buffer.bytes().substr(pos, 7) == "trailer") break;
        const auto header_end = line_end(buffer.bytes(), pos);
        if (!header_end) return std::nullopt;
        const auto header = parse_subsection_header(buffer.bytes().substr(pos, *header_end - pos));
        // An unreadable header, or input that ends before a line does, stops the repair of this
        // table and of the /Prev chain.
        if (!header) return std::nullopt;
        if (!header->single_space) repair_subsection_separator(buffer, pos, *header_end);
        pos = *header_end + pdf_reader::eol_length_at(buffer.bytes(), *header_end);
        for (std::uint64_t entry = 0; entry < header->entry_count; ++entry) {
            const auto entry_end = line_end(buffer.bytes(), pos);
            if (!entry_end) return std::nullopt;
            pos = *entry_end + pdf_reader::eol_length_at(buffer.bytes(), *entry_end);
        }
    }

    RawParser parser = RawParser::with_fixed_limits(buffer.bytes(), pos + 7);
    const auto trailer = parser.parse_value();
    if (!trailer) return std::nullopt;
    const RawValue* prev = trailer->dictionary_value("Prev");
    const RawInteger* value = prev ? prev->get_if<RawInteger>() : nullptr;
    // Only a non-negative integer /Prev inside the file is followed.
    if (!value || *value < 0 || *value >= static_cast<RawInteger>(buffer.size())) return std::nullopt;
    return static_cast<std::uint64_t>(*value);
}

void repair_tables(RepairBuffer& buffer, std::uint64_t start) {
    std::set<std::uint64_t> visited;
    // The visited set stops a /Prev chain that loops back to an offset already repaired.
    for (std::optional<std::uint64_t> offset = start;
         offset && *offset < buffer.size() && visited.insert(*offset).second;)
        offset = repair_table(buffer, *offset);
}

bool is_delimited_keyword(std::string_view bytes, std::size_t pos, std::string_view keyword) {
    if (bytes.substr(pos, keyword.size()) != keyword) return false;
    // Both neighbours must be token boundaries, so a longer token that merely contains the keyword
    // is not taken as it.
    return pdf_reader::is_token_boundary(bytes, static_cast<std::ptrdiff_t>(pos) - 1) &&
           pdf_reader::is_token_boundary(bytes, pos + keyword.size());
}

// Replaces every byte of each hexadecimal string that is neither white space nor a digit,
// outside literal strings, comments and stream data.
void repair_hex_strings(RepairBuffer& buffer) {
    constexpr std::string_view stream_keyword = "stream";
    constexpr std::string_view endstream_keyword = "endstream";
    std::size_t pos = 0;
    while (pos < buffer.size()) {
        const unsigned char byte = buffer.at(pos);
        if (byte == '(') {
            pos = pdf_reader::skip_literal_string(buffer.bytes(), pos).end;
        } else if (byte == '%') {
            while (pos < buffer.size() && !pdf_reader::is_eol_byte(buffer.at(pos))) ++pos;
        } else if (byte == 's' && is_delimited_keyword(buffer.bytes(), pos, stream_keyword)) {
            // Stream data is skipped up to the next endstream found by search, not by /Length.
            // With no endstream, the rest of the input is left untouched.
            const auto end = buffer.bytes().find(endstream_keyword, pos + stream_keyword.size());
            if (end == std::string_view::npos) return;
            pos = end + endstream_keyword.size();
        } else if (byte == '<' && pos + 1 < buffer.size() && buffer.at(pos + 1) == '<') {
            // A dictionary opener is stepped over so its second '<' is not read as a hex string;
            // '>>' needs no case, since the default branch steps over it.
            pos += 2;
        } else if (byte == '<') {
            for (++pos; pos < buffer.size() && buffer.at(pos) != '>'; ++pos) {
                const unsigned char byte = buffer.at(pos);
                // Example: <12G4> becomes <1204>. A '<' with no closing '>' runs to the end of the
                // input.
                if (!pdf_reader::is_white_space(byte) && pdf_reader::hex_value(byte) < 0) buffer.set(pos, '0');
            }
        } else {
            ++pos;
        }
    }
}

}  // namespace

std::optional<std::string> repair_for_parsing(std::string_view bytes) {
    RepairBuffer buffer(bytes);
    if (const auto start = repair_start_offset(buffer)) repair_tables(buffer, *start);
    repair_hex_strings(buffer);
    // Nothing when no byte changed, so callers can tell an untouched input apart from a repaired
    // copy.
    return buffer.take();
}

}  // namespace zezav_ivoridovid
