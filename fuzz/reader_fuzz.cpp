// Loads arbitrary bytes as a PDF, reads every object, decodes every stream under a small cap and
// parses the decoded bytes as content.

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "pdf_reader/content/content_parser.hpp"
#include "pdf_reader/document/document.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t cap = 1 << 20;
    pdf_reader::LoadOptions options;
    options.max_decoded_stream_size = cap;
    auto loaded = pdf_reader::Document::load(std::string_view(reinterpret_cast<const char*>(data), size), options);
    const auto* document = std::get_if<pdf_reader::Document>(&loaded);
    if (!document) return 0;
    for (const auto id : document->object_ids()) {
        const auto object = document->object(id);
        if (!object || !object->is_stream()) continue;
        const auto decoded = document->decode(*object->as_stream(), cap);
        if (decoded.status == pdf_reader::DecodeStatus::Ok) pdf_reader::parse_content(decoded.data);
    }
    document->resolve(document->trailer().get("Root"));
    return 0;
}
