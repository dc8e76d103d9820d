#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "zezav_ivoridovid/font_encodings/predefined_encoding.hpp"

namespace zezav_ivoridovid {

// What a simple font's /Encoding entry says: a base encoding and the /Differences that override it.
struct SimpleFontEncoding {
    std::optional<PredefinedEncoding> base;
    std::map<std::uint8_t, std::string> differences;

    // The /Differences entry of the code, else the base encoding's name for it. There is no
    // StandardEncoding fallback: callers holding a font program's built-in encoding consult it next.
    std::optional<std::string_view> glyph_name(std::uint8_t code) const;

    friend bool operator==(const SimpleFontEncoding&, const SimpleFontEncoding&) = default;
};

// Builds the /Differences map from the array's elements, fed in order after resolution: integers
// through `code`, names through `glyph_name`; elements of other kinds are simply not fed. A name
// before any integer is passed over; each name maps the current code when it lies in 0..255 and
// moves the code on by one either way.
class DifferencesReader {
public:
    void code(std::int64_t value);
    void glyph_name(std::string_view name_bytes);

    std::map<std::uint8_t, std::string> take() && { return std::move(differences_); }

private:
    std::optional<std::int64_t> current_code_;
    std::map<std::uint8_t, std::string> differences_;
};

}  // namespace zezav_ivoridovid
