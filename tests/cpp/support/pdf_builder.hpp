/*
 * Writes test PDF bytes and can chain several cross-reference sections into incremental updates.
 * add() appends each object and records its offset and generation as pending. table() writes a
 * classic cross-reference section, and stream() writes a cross-reference stream object; each
 * covers only the pending objects, links to the previous section through /Prev, then clears the
 * pending set. Objects added after a section therefore belong to the next one.
 * object_stream_body() builds an /ObjStm body whose member offsets count from /First.
 */
#pragma once

// Writes small PDF files for the reader tests, with correct byte offsets.

#include <cstdint>
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pdf_reader_test {

class PdfBuilder {
public:
    explicit PdfBuilder(const std::string& version = "1.4") : bytes_("%PDF-" + version + "\n%\xE2\xE3\xCF\xD3\n") {}

    // Appends "N G obj\n<body>\nendobj\n".
    PdfBuilder& add(std::uint32_t number, const std::string& body, std::uint16_t generation = 0) {
        // The offset is taken before appending, so it points at "N G obj". Adding the same number
        // again before a section replaces the pending entry.
        pending_[number] = {bytes_.size(), generation};
        bytes_ += std::to_string(number) + " " + std::to_string(generation) + " obj\n" + body + "\nendobj\n";
        return *this;
    }

    PdfBuilder& raw(const std::string& text) {
        bytes_ += text;
        return *this;
    }

    // A cross-reference table for the objects added since the last section, then the trailer.
    std::size_t table(const std::string& trailer_entries = "", bool with_object_zero = true) {
        const std::size_t offset = bytes_.size();
        std::string xref = "xref\n";
        // Object zero heads the free list with generation 65535; passing false starts the table at
        // the first pending object.
        if (with_object_zero) xref += "0 1\n0000000000 65535 f\r\n";
        for (const auto& [number, location] : pending_) {
            // Each object gets its own one-entry subsection "N 1", so numbers need not be
            // contiguous. Padding and "\r\n" make every entry 20 bytes.
            xref += std::to_string(number) + " 1\n" + pad(location.first, 10) + " " + pad(location.second, 5) + " n\r\n";
        }
        // startxref names the offset of the "xref" keyword.
        bytes_ += xref + "trailer\n<< /Size " + std::to_string(size()) + previous() + " " + trailer_entries +
                  " >>\nstartxref\n" + std::to_string(offset) + "\n%%EOF\n";
        finish_section(offset);
        return offset;
    }

    // A cross-reference stream (object `number`) for the objects added since the last section,
    // the given compressed ones (number -> object stream, index) and extra raw entries.
    std::size_t stream(std::uint32_t number, const std::string& dictionary_entries = "",
                       const std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>>& compressed = {},
                       bool write_startxref = true) {
        const std::size_t offset = bytes_.size();
        // The cross-reference stream lists itself as an uncompressed entry at its own offset.
        pending_[number] = {offset, 0};
        std::map<std::uint32_t, std::string> rows;
        for (const auto& [object, location] : pending_) rows[object] = row(1, location.first, location.second);
        // Assigned after the pending rows, so a compressed entry overrides an uncompressed one
        // with the same number.
        for (const auto& [object, place] : compressed) rows[object] = row(2, place.first, place.second);
        std::string data, index;
        for (const auto& [object, bytes] : rows) {
            data += bytes;
            index += std::to_string(object) + " 1 ";
        }
        // /W [1 4 2] matches row(): 7 bytes per entry. /Size is at least one past the largest
        // number in this stream; rows is never empty because `number` was inserted.
        bytes_ += std::to_string(number) + " 0 obj\n<< /Type /XRef /W [1 4 2] /Index [" + index + "] /Size " +
                  std::to_string(std::max<std::uint32_t>(size(), rows.rbegin()->first + 1)) + previous() + " " +
                  dictionary_entries + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data +
                  "\nendstream\nendobj\n";
        if (write_startxref) bytes_ += "startxref\n" + std::to_string(offset) + "\n%%EOF\n";
        finish_section(offset);
        return offset;
    }

    const std::string& bytes() const { return bytes_; }
    // One past the highest number in any finished section, or 1 before any section.
    std::size_t size() const { return highest_ + 1; }

private:
    // Left-pads with zeros, e.g. pad(42, 5) is "00042"; longer text is kept whole.
    static std::string pad(std::size_t value, std::size_t width) {
        std::string text = std::to_string(value);
        return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
    }

    // For example, row(1, 300, 0) is 01 00 00 01 2C 00 00; field2 keeps its low 32 bits and field3
    // its low 16.
    static std::string row(int type, std::uint64_t field2, std::uint32_t field3) {
        std::string bytes(1, static_cast<char>(type));
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((field2 >> shift) & 0xFF));
        bytes.push_back(static_cast<char>((field3 >> 8) & 0xFF));
        bytes.push_back(static_cast<char>(field3 & 0xFF));
        return bytes;
    }

    std::string previous() const { return last_section_ ? " /Prev " + std::to_string(*last_section_) : ""; }

    // highest_ only grows, and this offset becomes the next section's /Prev.
    void finish_section(std::size_t offset) {
        for (const auto& [number, location] : pending_) highest_ = std::max(highest_, number);
        pending_.clear();
        last_section_ = offset;
    }

    std::string bytes_;
    std::map<std::uint32_t, std::pair<std::size_t, std::uint16_t>> pending_;
    std::uint32_t highest_ = 0;
    std::optional<std::size_t> last_section_;
};

// The body of an object stream holding the given objects in order.
inline std::string object_stream_body(const std::vector<std::pair<std::uint32_t, std::string>>& members,
                                      const std::string& extra_entries = "") {
    std::string header, objects;
    for (const auto& [number, body] : members) {
        // Offsets count from the start of the object bodies: members (5,"1") and (6,"2") give
        // header "5 0 6 2 ", bodies "1\n2\n" and /First 8.
        header += std::to_string(number) + " " + std::to_string(objects.size()) + " ";
        objects += body + "\n";
    }
    const std::string data = header + objects;
    return "<< /Type /ObjStm /N " + std::to_string(members.size()) + " /First " + std::to_string(header.size()) +
           " /Length " + std::to_string(data.size()) + " " + extra_entries + " >>\nstream\n" + data + "\nendstream";
}

}  // namespace pdf_reader_test
