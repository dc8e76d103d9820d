#pragma once

#include <string>
#include <string_view>

#include "zezav_ivoridovid/rules/message_pattern.hpp"

// The texts of the names that must be UTF-8; the rule row that reports them uses the same pattern.
namespace zezav_ivoridovid::unicode_name_messages {

inline constexpr std::string_view name_not_utf8 = "a {} name is not valid UTF-8";

// What a name is, as the pattern's "{}" reads it.
inline constexpr std::string_view base_font = "font /BaseFont";
inline constexpr std::string_view font_name = "font descriptor /FontName";
inline constexpr std::string_view differences_glyph = "font /Differences glyph";
inline constexpr std::string_view char_procs_glyph = "Type 3 font /CharProcs glyph";
inline constexpr std::string_view separation_colourant = "Separation colourant";
inline constexpr std::string_view devicen_colourant = "DeviceN colourant";

// "a {subject} name is not valid UTF-8".
inline std::string not_utf8(std::string_view subject) { return filled(name_not_utf8, {subject}); }

// A resource name in its category: "a /Font resource name is not valid UTF-8".
inline std::string resource_key_not_utf8(std::string_view category) {
    return not_utf8("/" + std::string(category) + " resource");
}

}  // namespace zezav_ivoridovid::unicode_name_messages
