#include "zezav_ivoridovid/font_encodings/simple_font_encoding.hpp"

#include <limits>

#include "zezav_ivoridovid/text/utf8_text.hpp"

namespace zezav_ivoridovid {

std::optional<std::string_view> SimpleFontEncoding::glyph_name(std::uint8_t code) const {
    if (const auto entry = differences.find(code); entry != differences.end()) return entry->second;
    if (base) return font_encodings::glyph_name(*base, code);
    return std::nullopt;
}

void DifferencesReader::code(std::int64_t value) { current_code_ = value; }

void DifferencesReader::glyph_name(std::string_view name_bytes) {
    if (!current_code_) return;
    std::int64_t& code = *current_code_;
    if (code >= 0 && code <= 255) differences_[static_cast<std::uint8_t>(code)] = decode_utf8_lossy(name_bytes);
    // Saturating: past the largest integer every later code is out of range all the same.
    if (code < std::numeric_limits<std::int64_t>::max()) ++code;
}

}  // namespace zezav_ivoridovid
