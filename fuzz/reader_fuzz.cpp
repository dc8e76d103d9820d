// Loads arbitrary bytes as a PDF, reads every object, decodes every stream under a small cap and
// reads the decoded bytes as content the way the validator does: inline images cut out first,
// then operation by operation.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/content/content_operation_reader.hpp"
#include "zezav_ivoridovid/content_support/inline_images.hpp"

namespace {

void read_content(std::string_view bytes) {
    const auto images = zezav_ivoridovid::tokenize_inline_images(bytes);
    pdf_reader::NameTable names;
    zezav_ivoridovid::ContentOperationReader reader(images.rewritten ? std::string_view(*images.rewritten) : bytes,
                                                    names);
    std::string name;
    zezav_ivoridovid::OperandBuffer operands;
    zezav_ivoridovid::ContentOperandLimits limits;
    while (reader.next(name, operands, limits)) {
        operands.clear();
        limits.clear();
    }
}

}  // namespace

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
        if (decoded.status == pdf_reader::DecodeStatus::Ok) read_content(decoded.data);
    }
    document->resolve(document->trailer().get("Root"));
    return 0;
}
