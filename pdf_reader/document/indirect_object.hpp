#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "pdf_reader/document/endstream_index.hpp"
#include "pdf_reader/object/name_table.hpp"
#include "pdf_reader/object/object.hpp"

namespace pdf_reader {

// What reading "N G obj ... endobj" from the input needs besides the bytes.
struct IndirectObjectContext {
    std::shared_ptr<const std::string> input;  // owns the bytes that streams will view
    std::size_t max_depth = 256;
    EndstreamIndex* endstreams = nullptr;
    NameTable* names = nullptr;  // shares the nodes of equal names, when given
    // Resolves an indirect /Length; empty, or returning nothing, means the length is unknown.
    std::function<std::optional<std::int64_t>(ObjectId)> resolve_length;
};

struct IndirectObject {
    ObjectId id;
    Object value;
};

// Reads the indirect object whose header starts at `offset` (white space and comments before it
// are skipped) and that lies before `end`. A stream's data is found through /Length when
// "endstream" follows it after an optional end-of-line marker, and otherwise runs up to the
// end-of-line marker before the next "endstream". With `expected_number`, a header naming another
// object fails before its value is read. Returns a readable error text on failure.
std::variant<IndirectObject, std::string> read_indirect_object(std::size_t offset, const IndirectObjectContext& context,
                                                               std::optional<std::uint32_t> expected_number = {},
                                                               std::size_t end = std::string::npos);

}  // namespace pdf_reader
