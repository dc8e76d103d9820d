#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zezav_ivoridovid/font_embedding/parsed_cmap.hpp"

namespace zezav_ivoridovid {

class CodeRangeIndex;

// Splits shown bytes into codes and maps them to CIDs: either the identity decoder (two-byte
// big-endian codes, each its own CID) or a parsed CMap. Copies share the built indexes.
class CmapDecoder {
public:
    static CmapDecoder identity();
    explicit CmapDecoder(const ParsedCmap& cmap);

    bool is_identity() const { return !indexes_; }

    // The distinct CIDs of the bytes, ascending; nothing when some code lies outside every
    // codespace range or has no mapping. With the identity decoder an odd last byte is a CID of
    // its own value.
    std::optional<std::vector<std::uint32_t>> distinct_cids(std::string_view bytes) const;

    // The distinct codes of the bytes as split by the codespace ranges (two bytes each for
    // identity, an odd last byte alone), shortest first and then by value; nothing when some
    // code lies outside every codespace range.
    std::optional<std::vector<std::string>> distinct_codes(std::string_view bytes) const;

private:
    CmapDecoder() = default;
    struct Indexes;
    // Each distinct code as length << 32 | value, ascending. Shown text repeats its codes many
    // times over, so the callers look up each code once.
    std::optional<std::vector<std::uint64_t>> distinct_code_keys(std::string_view bytes) const;
    std::shared_ptr<const Indexes> indexes_;
};

}  // namespace zezav_ivoridovid
