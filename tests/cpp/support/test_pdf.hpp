#pragma once

// Builds small PDF files for tests: numbered objects with exact cross-reference offsets, and
// knobs for malformations (raw bytes, a prefix before the header, the text after %%EOF).

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/syntax/object_table_view.hpp"

namespace zezav_ivoridovid::testing {

// Answers the scan's questions the way a loaded document would, from what a TestPdf wrote.
class FakeObjectTable : public ObjectTableView {
public:
    std::vector<XrefOffsetEntry> entries;
    std::size_t compressed_entries = 0;
    std::map<PdfObjectId, std::int64_t> integers;
    std::map<PdfObjectId, std::uint64_t> stream_data_ends;
    std::set<PdfObjectId> model_objects;  // every object the object model holds
    mutable std::set<PdfObjectId> measured_from_model;

    std::vector<XrefOffsetEntry> offset_entries() const override { return entries; }
    std::size_t in_use_entry_count() const override { return entries.size() + compressed_entries; }
    std::optional<std::int64_t> integer_object(PdfObjectId id) const override {
        const auto found = integers.find(id);
        return found == integers.end() ? std::nullopt : std::optional<std::int64_t>(found->second);
    }
    std::optional<std::uint64_t> stream_data_end(PdfObjectId id) const override {
        const auto found = stream_data_ends.find(id);
        return found == stream_data_ends.end() ? std::nullopt : std::optional<std::uint64_t>(found->second);
    }
    void collect_unmeasured_objects(const std::set<PdfObjectId>& measured, ObjectLimitsSummary&) const override {
        for (const PdfObjectId& id : model_objects) {
            if (!measured.contains(id)) measured_from_model.insert(id);
        }
    }
};

// Assembles a small PDF with a classic cross-reference table whose offsets it computes.
class TestPdf {
public:
    static constexpr std::string_view default_header = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";

    // `prefix` comes before the header; cross-reference offsets count from the header.
    explicit TestPdf(std::string_view header = default_header, std::string_view prefix = "")
        : bytes_(std::string(prefix) + std::string(header)), header_offset_(prefix.size()) {}

    // `{number} 0 obj\n{body}\nendobj\n`; an integer body is known to the object table.
    TestPdf& object(std::uint32_t number, std::string_view body) {
        raw_object(number, std::to_string(number) + " 0 obj\n" + std::string(body) + "\nendobj\n");
        std::int64_t integer = 0;
        const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), integer);
        if (!body.empty() && error == std::errc() && end == body.data() + body.size()) {
            table_.integers[PdfObjectId{number, 0}] = integer;
        }
        return *this;
    }

    // Each body as an object of its number, in ascending order.
    TestPdf& objects(const std::map<std::uint32_t, std::string>& bodies) {
        for (const auto& [number, body] : bodies) object(number, body);
        return *this;
    }

    bool has_object(std::uint32_t number) const { return offsets_.contains(number); }

    // The trailer entries besides /Size that build() writes.
    TestPdf& trailer(std::string entries) {
        trailer_ = std::move(entries);
        return *this;
    }

    TestPdf& stream(std::uint32_t number, std::string_view dictionary, std::string_view data) {
        raw_object(number, std::to_string(number) + " 0 obj\n" + std::string(dictionary) + "\nstream\n");
        bytes_ += data;
        table_.stream_data_ends[PdfObjectId{number, 0}] = bytes_.size();
        bytes_ += "\nendstream\nendobj\n";
        return *this;
    }

    // `text` as written, with object `number` starting where it starts.
    TestPdf& raw_object(std::uint32_t number, std::string_view text) {
        offsets_[number] = bytes_.size() - header_offset_;
        table_.entries.push_back(XrefOffsetEntry{PdfObjectId{number, 0}, offsets_[number]});
        table_.model_objects.insert(PdfObjectId{number, 0});
        bytes_ += text;
        return *this;
    }

    TestPdf& raw(std::string_view text) {
        bytes_ += text;
        return *this;
    }

    // An object stream holding `objects` (number and body); they become compressed entries.
    TestPdf& object_stream(std::uint32_t number, const std::vector<std::pair<std::uint32_t, std::string>>& objects) {
        std::string index;
        std::string bodies;
        for (std::uint32_t i = 0; i < objects.size(); ++i) {
            index += std::to_string(objects[i].first) + " " + std::to_string(bodies.size()) + " ";
            bodies += objects[i].second + "\n";
            compressed_[objects[i].first] = {number, i};
            ++table_.compressed_entries;
            table_.model_objects.insert(PdfObjectId{objects[i].first, 0});
        }
        const std::string data = index + bodies;
        const std::string dictionary = "<< /Type /ObjStm /N " + std::to_string(objects.size()) + " /First " +
                                       std::to_string(index.size()) + " /Length " + std::to_string(data.size()) + " >>";
        return stream(number, dictionary, data);
    }

    std::size_t size() const { return bytes_.size(); }

    // Appends the cross-reference table, the trailer (with /Size and `trailer_entries`),
    // startxref and `%%EOF` followed by `eof_tail`.
    std::string finish(std::string_view trailer_entries = "", std::string_view eof_tail = "\n") {
        const std::uint32_t count = offsets_.empty() ? 1 : offsets_.rbegin()->first + 1;
        const std::size_t xref = bytes_.size();
        bytes_ += "xref\n0 " + std::to_string(count) + "\n";
        for (std::uint32_t number = 0; number < count; ++number) {
            const auto found = offsets_.find(number);
            char entry[21];
            if (found == offsets_.end()) {
                std::snprintf(entry, sizeof entry, "%010u 65535 f\r\n", 0u);
            } else {
                std::snprintf(entry, sizeof entry, "%010llu 00000 n\r\n",
                              static_cast<unsigned long long>(found->second));
            }
            bytes_ += entry;
        }
        bytes_ += "trailer\n<< /Size " + std::to_string(count) + " " + std::string(trailer_entries) + " >>\n";
        bytes_ += "startxref\n" + std::to_string(xref) + "\n%%EOF" + std::string(eof_tail);
        return bytes_;
    }

    // Appends a cross-reference stream as object `number` (entries of 1, 4 and 2 bytes, not
    // compressed), startxref and `%%EOF`.
    std::string finish_with_xref_stream(std::uint32_t number, std::string_view trailer_entries = "") {
        offsets_[number] = bytes_.size() - header_offset_;
        table_.entries.push_back(XrefOffsetEntry{PdfObjectId{number, 0}, offsets_[number]});
        const std::uint32_t count = number + 1;
        std::string data;
        const auto put = [&data](int type, std::uint64_t field, std::uint32_t index) {
            data.push_back(static_cast<char>(type));
            for (int shift = 24; shift >= 0; shift -= 8) data.push_back(static_cast<char>(field >> shift & 0xFF));
            data.push_back(static_cast<char>(index >> 8 & 0xFF));
            data.push_back(static_cast<char>(index & 0xFF));
        };
        for (std::uint32_t n = 0; n < count; ++n) {
            if (const auto found = offsets_.find(n); found != offsets_.end()) {
                put(1, found->second, 0);
            } else if (const auto packed = compressed_.find(n); packed != compressed_.end()) {
                put(2, packed->second.first, packed->second.second);
            } else {
                put(0, 0, 0xFFFF);
            }
        }
        const std::size_t xref = bytes_.size();
        bytes_ += std::to_string(number) + " 0 obj\n<< /Type /XRef /Size " + std::to_string(count) +
                  " /W [1 4 2] /Length " + std::to_string(data.size()) + " " + std::string(trailer_entries) +
                  " >>\nstream\n" + data + "\nendstream\nendobj\n";
        bytes_ += "startxref\n" + std::to_string(xref) + "\n%%EOF\n";
        return bytes_;
    }

    // The finished file with the trailer() entries, leaving this builder open for more objects.
    std::string build() const {
        TestPdf copy = *this;
        return copy.finish(trailer_);
    }

    const FakeObjectTable& table() const { return table_; }
    FakeObjectTable& table() { return table_; }

private:
    std::string bytes_;
    std::size_t header_offset_;
    std::map<std::uint32_t, std::uint64_t> offsets_;
    std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> compressed_;  // stream and index
    FakeObjectTable table_;
    std::string trailer_ = "/Root 1 0 R";
};

// A stream object body with /Length filled in; `entries` go into its dictionary.
inline std::string stream_body(const std::string& entries, const std::string& data) {
    return "<< " + entries + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

// The loaded document, or nothing when the reader refuses the bytes.
inline std::optional<pdf_reader::Document> load(const std::string& bytes) {
    auto loaded = pdf_reader::Document::load(bytes);
    if (auto* document = std::get_if<pdf_reader::Document>(&loaded)) return std::move(*document);
    return std::nullopt;
}

}  // namespace zezav_ivoridovid::testing
