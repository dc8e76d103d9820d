#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"

namespace zezav_ivoridovid {

// The resolved value of `key` on `node` or on the nearest /Parent ancestor that has the key.
// Absent when no node has it, when its value cannot be resolved, or when the /Parent chain
// ends at something other than a dictionary or stream. A /Parent loop, or more than `depth`
// parents climbed, gives ReferenceDepth(depth).
Result<std::optional<pdf_reader::Object>, PdfError> find_inherited(const pdf_reader::Document& document,
                                                                   const pdf_reader::Dictionary& node,
                                                                   std::string_view key, std::size_t depth);

// `find_inherited`, with the found value turned into the caller's result by `extract`, which
// returns a std::optional of that result.
template <typename Extract>
auto walk_inherited(const pdf_reader::Document& document, const pdf_reader::Dictionary& node, std::string_view key,
                    std::size_t depth, Extract&& extract)
    -> Result<std::invoke_result_t<Extract, const pdf_reader::Object&>, PdfError> {
    using Extracted = std::invoke_result_t<Extract, const pdf_reader::Object&>;
    auto found = find_inherited(document, node, key, depth);
    if (!found) return std::move(found).error();
    if (!found.value()) return Extracted{};
    return std::forward<Extract>(extract)(*found.value());
}

}  // namespace zezav_ivoridovid
