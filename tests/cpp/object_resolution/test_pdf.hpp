#pragma once

// Builds small PDF files for tests: numbered object bodies, an exact cross-reference table
// and a trailer.

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "pdf_reader/document/document.hpp"

namespace zezav_ivoridovid::testing {

struct TestPdf {
    std::string header = "%PDF-1.4";
    std::map<std::uint32_t, std::string> objects;  // object number -> body between "obj" and "endobj"
    std::string trailer = "/Root 1 0 R";           // trailer entries; /Size is added

    TestPdf& object(std::uint32_t number, std::string body) {
        objects[number] = std::move(body);
        return *this;
    }

    std::string build() const {
        std::string out = header + "\n%\xE2\xE3\xCF\xD3\n";
        std::map<std::uint32_t, std::size_t> offsets;
        for (const auto& [number, body] : objects) {
            offsets[number] = out.size();
            out += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
        }
        const std::uint32_t size = objects.empty() ? 1 : objects.rbegin()->first + 1;
        const std::size_t xref = out.size();
        out += "xref\n0 " + std::to_string(size) + "\n";
        for (std::uint32_t number = 0; number < size; ++number) {
            char entry[21];
            const auto found = offsets.find(number);
            if (found == offsets.end())
                std::snprintf(entry, sizeof entry, "%010u 65535 f \n", 0u);
            else
                std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", found->second);
            out += entry;
        }
        out += "trailer\n<< /Size " + std::to_string(size) + " " + trailer + " >>\nstartxref\n" +
               std::to_string(xref) + "\n%%EOF\n";
        return out;
    }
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
