#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zezav_ivoridovid {

inline constexpr std::size_t max_xml_depth = 128;

// Bounds element nesting by a lexical scan, before any tree is built, and refuses document type
// and other markup declarations. Returns the error text, or none when the text passes.
std::optional<std::string> preflight_xml_depth(std::string_view text);

// The offsets (into `text`) of the CDATA sections that start within text[start, end), found
// by the same lexical scan; comments and tags are skipped.
std::vector<std::size_t> cdata_positions(std::string_view text, std::size_t start, std::size_t end);

}  // namespace zezav_ivoridovid
