// Loads arbitrary bytes as a PDF and runs the raw syntax scan over them with the default limits;
// independently of the load, parses values straight from the bytes and runs the keyword searches,
// checking that every position they answer lies inside the input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/syntax/raw_parser.hpp"
#include "zezav_ivoridovid/syntax/raw_search.hpp"
#include "zezav_ivoridovid/syntax/syntax_inspection.hpp"

using namespace zezav_ivoridovid;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

void scan_loaded_document(std::string_view bytes) {
    const auto loaded = pdf_reader::Document::load(bytes);
    const auto* document = std::get_if<pdf_reader::Document>(&loaded);
    if (!document) return;
    const auto summary = inspect(bytes, *document, SafetyLimits{});
    if (!summary) return;
    require(summary.value().header.header_offset <= bytes.size());
    for (const auto& [id, location] : summary.value().raw_streams) {
        require(location.data_start <= bytes.size());
        if (location.endstream_offset) require(*location.endstream_offset >= location.data_start);
    }
}

// Parses value after value from the start; where a value does not parse or does not move the
// parser (a stray closing delimiter), the walk steps one byte on.
void walk_values(std::string_view bytes, RawParser parser) {
    while (!parser.at_end()) {
        const std::size_t before = parser.pos();
        const auto value = parser.parse_value();
        require(parser.pos() >= before && parser.pos() <= bytes.size());
        if (!value || parser.pos() == before) parser.seek(before + 1);
    }
}

void search_keywords(std::string_view bytes) {
    if (const auto startxref = final_startxref_parts(bytes)) {
        require(startxref->digits_start < startxref->digits_end && startxref->digits_end <= bytes.size());
    }
    // Half the input as the bound as well, so that matches cut by the bound are exercised.
    for (const std::size_t length : {bytes.size(), bytes.size() / 2}) {
        for (const std::string_view keyword : {"obj", "endobj", "stream", "endstream", "xref", "trailer", "startxref"}) {
            for (auto found = find_bounded_keyword(bytes, length, keyword, 0); found;
                 found = find_bounded_keyword(bytes, length, keyword, *found + 1)) {
                require(*found + keyword.size() <= length && bytes.substr(*found).starts_with(keyword));
            }
        }
    }
    for (std::size_t line_start = 0; line_start < bytes.size();) {
        const std::size_t line_end = std::min(bytes.find_first_of("\r\n", line_start), bytes.size());
        parse_subsection_header(bytes.substr(line_start, line_end - line_start));
        line_start = line_end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    scan_loaded_document(bytes);
    walk_values(bytes, RawParser::with_limits(bytes, 0, SafetyLimits{}));
    walk_values(bytes, RawParser::with_fixed_limits(bytes, 0));
    search_keywords(bytes);
    return 0;
}
