#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zezav_ivoridovid {

// One of the four encodings with a built-in code-to-glyph-name table.
class PredefinedEncoding {
public:
    enum Kind : std::uint8_t { StandardEncoding, MacRomanEncoding, MacExpertEncoding, WinAnsiEncoding };

    constexpr PredefinedEncoding(Kind kind) : kind_(kind) {}

    constexpr Kind kind() const { return kind_; }

    // The encoding that a font's /Encoding or /BaseEncoding name selects. Only MacRomanEncoding,
    // MacExpertEncoding and WinAnsiEncoding can be selected by name; StandardEncoding is reached
    // through a font program's own encoding instead, so its name selects nothing here.
    static std::optional<PredefinedEncoding> from_pdf_name(std::string_view name);

    friend constexpr bool operator==(PredefinedEncoding, PredefinedEncoding) = default;

private:
    Kind kind_;
};

namespace font_encodings {

// The glyph name the encoding gives the code; nothing where its table leaves the code empty.
std::optional<std::string_view> glyph_name(PredefinedEncoding encoding, std::uint8_t code);

}  // namespace font_encodings

}  // namespace zezav_ivoridovid
