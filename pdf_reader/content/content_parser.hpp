#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf_reader/object/object.hpp"

namespace pdf_reader {

// One content-stream operation: the operator and the operands written before it.
// An inline image (BI ... ID data EI) is one operation named "BI" whose two operands are the
// image dictionary (keys as written, abbreviations kept) and a string holding the image data.
struct ContentOperation {
    std::string name;
    std::vector<Object> operands;
};

struct ContentParse {
    std::vector<ContentOperation> operations;
    // Set when nesting deeper than the limit stopped the parse; the operations before it remain.
    std::optional<std::string> error;
};

// Splits decoded content bytes into operations. Garbage (stray delimiters, bad strings, malformed
// arrays) is skipped together with the operands collected before it.
ContentParse parse_content(std::string_view bytes, std::size_t max_depth = 64);

}  // namespace pdf_reader
