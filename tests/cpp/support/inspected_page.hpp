#pragma once

// A one-page document run through content execution and the inspections that read its summary:
// object 1 is the catalog, 2 the page tree, 3 the page, 4 its content stream; further objects
// (from 10 on, by convention) are added by number, streams with binary data included.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "tests/cpp/support/test_pdf.hpp"
#include "zezav_ivoridovid/catalog/resolve_catalog.hpp"
#include "zezav_ivoridovid/content/execute_content.hpp"
#include "zezav_ivoridovid/page_tree/collect_pages.hpp"

namespace zezav_ivoridovid::testing {

// The bytes of a fixture of tests/fixtures (e.g. "icc/rgb.icc").
inline std::string fixture_bytes(const std::string& name) {
    std::ifstream in(std::filesystem::path(FIXTURES_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `size` bytes whose first 20 hold an ICC header of this class, colour space and version.
inline std::string icc_header(std::string device_class, std::string color_space, int major, int minor,
                              std::size_t size = 128) {
    std::string bytes(size, '\0');
    bytes[8] = static_cast<char>(major);
    bytes[9] = static_cast<char>(minor << 4);
    bytes.replace(12, 4, device_class);
    bytes.replace(16, 4, color_space);
    return bytes;
}

// Appends one line "{name}: {message}[ @{object number}]" per finding.
inline void append_finding_lines(std::vector<std::string>& lines, const std::string& name,
                                 const std::vector<RuleFailure>& findings) {
    for (const RuleFailure& finding : findings) {
        std::string line = name + ": " + finding.message;
        if (finding.object_id) line += " @" + std::to_string(finding.object_id->object_number);
        lines.push_back(std::move(line));
    }
}

class InspectedPage {
public:
    explicit InspectedPage(std::string content, std::string resources = "<< >>")
        : content_(std::move(content)), resources_(std::move(resources)) {}

    InspectedPage& page_entries(std::string entries) {
        page_entries_ = std::move(entries);
        return *this;
    }
    InspectedPage& catalog_entries(std::string entries) {
        catalog_entries_ = std::move(entries);
        return *this;
    }
    InspectedPage& object(std::uint32_t number, std::string body) {
        objects_[number] = std::move(body);
        return *this;
    }
    // A stream object; /Length is added to `entries`.
    InspectedPage& stream(std::uint32_t number, std::string entries, std::string data) {
        objects_[number] = StreamBody{std::move(entries), std::move(data)};
        return *this;
    }
    InspectedPage& limits(SafetyLimits limits) {
        limits_ = limits;
        return *this;
    }

    std::string bytes() const {
        TestPdf pdf;
        pdf.object(1, "<< /Type /Catalog /Pages 2 0 R " + catalog_entries_ + " >>")
            .object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>")
            .object(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Contents 4 0 R /Resources " +
                           resources_ + " " + page_entries_ + " >>")
            .stream(4, "<< /Length " + std::to_string(content_.size()) + " >>", content_);
        for (const auto& [number, body] : objects_) {
            if (const auto* text = std::get_if<std::string>(&body)) {
                pdf.object(number, *text);
            } else {
                const auto& s = std::get<StreamBody>(body);
                pdf.stream(number, "<< " + s.entries + " /Length " + std::to_string(s.data.size()) + " >>", s.data);
            }
        }
        return pdf.finish("/Root 1 0 R");
    }

    // Loads the document, executes its content and hands both to `inspect`(document, pages,
    // content summary, limits).
    template <typename Summary, typename Inspect>
    Result<Summary, PdfError> run(Inspect inspect) const {
        const auto document = load(bytes());
        if (!document) return PdfError{PdfError::Parse{"test document does not load"}};
        auto catalog = resolve_catalog(*document, limits_);
        if (!catalog) return std::move(catalog).error();
        auto pages = collect_pages(*document, *catalog.value().dictionary(), limits_);
        if (!pages) return std::move(pages).error();
        auto content = execute_content(*document, pages.value(), {}, limits_);
        if (!content) return std::move(content).error();
        return inspect(*document, pages.value(), content.value(), limits_);
    }

private:
    struct StreamBody {
        std::string entries;
        std::string data;
    };
    std::string content_;
    std::string resources_;
    std::string page_entries_;
    std::string catalog_entries_;
    std::map<std::uint32_t, std::variant<std::string, StreamBody>> objects_;
    SafetyLimits limits_;
};

}  // namespace zezav_ivoridovid::testing
