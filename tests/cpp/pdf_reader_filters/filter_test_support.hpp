/*
 * Shared helpers for the filter tests: zlib compression of test input, byte strings from integer
 * lists, most-significant-bit-first packing of variable-width LZW codes, and a shortcut that runs
 * one filter step through decode_filters.
 */
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pdf_reader/filters/filter_chain.hpp"

namespace filter_tests {

inline std::string zlib_compressed(std::string_view plain) {
    // compressBound gives the worst-case output size; compress2 overwrites size with the bytes
    // actually written, and resize trims the buffer to that.
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(plain.data()),
              static_cast<uLong>(plain.size()), Z_BEST_COMPRESSION);
    packed.resize(size);
    return packed;
}

inline std::string bytes(std::initializer_list<int> values) {
    std::string result;
    // Each int is truncated to a char, so values 0 to 255 map to those bytes.
    for (const int value : values) result.push_back(static_cast<char>(value));
    return result;
}

// Packs (code, width) pairs most significant bit first, the last byte padded with zeros.
inline std::string pack_codes(const std::vector<std::pair<unsigned, int>>& codes) {
    std::string packed;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const auto& [code, width] : codes) {
        // The code must be below 2 to the width because it is ORed in unmasked. Only the pending
        // low bits matter, and at most 7 remain before a code of up to 12 bits is added. For
        // example, (256, 9) sets buffer to 256 and bits to 9, emits 0x80 and keeps 1 bit pending.
        buffer = buffer << width | code;
        bits += width;
        while (bits >= 8) {
            bits -= 8;
            packed.push_back(static_cast<char>(buffer >> bits));
        }
    }
    // The leftover bits move to the top of a final byte, and its low bits stay zero.
    if (bits > 0) packed.push_back(static_cast<char>(buffer << (8 - bits)));
    return packed;
}

inline pdf_reader::DecodeOutcome decode_one(std::string_view raw, std::string name,
                                            pdf_reader::FilterParameters parameters = {},
                                            std::size_t cap = 1 << 20) {
    // Builds a one-step chain whose cap defaults to 1 MiB.
    return pdf_reader::decode_filters(raw, {{std::move(name), parameters}}, cap);
}

}  // namespace filter_tests
