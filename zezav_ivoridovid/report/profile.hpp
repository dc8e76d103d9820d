#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zezav_ivoridovid {

// The conformance profiles, in their fixed order: the ordinal indexes tables and is what
// Python's int() returns.
enum class ValidationProfile : std::uint8_t {
    PdfA1b, PdfA1a, PdfA2b, PdfA2a, PdfA2u, PdfA3b, PdfA3a, PdfA3u,
    PdfA4, PdfA4e, PdfA4f, PdfUa1, PdfUa2,
};

inline constexpr unsigned profile_count = 13;

constexpr unsigned ordinal(ValidationProfile profile) { return static_cast<unsigned>(profile); }

std::string_view display_text(ValidationProfile profile);
std::string_view debug_text(ValidationProfile profile);
std::string_view json_code(ValidationProfile profile);
unsigned implemented_check_count(ValidationProfile profile);

// The display text without the conformance level: "PDF/A-2" for PDF/A-2b, "PDF/UA-1" for PDF/UA-1.
std::string_view part_display_text(ValidationProfile profile);

// The part of the profile's own standard: 1 to 4 for PDF/A, 1 or 2 for PDF/UA.
unsigned part_number(ValidationProfile profile);
// The PDF/A conformance level letter ('A', 'B', 'U', 'E', 'F'); none for PDF/A-4 and PDF/UA.
std::optional<char> conformance_letter(ValidationProfile profile);

// Profile groups that rules are gated on.
constexpr bool is_pdfa(ValidationProfile p) { return ordinal(p) <= ordinal(ValidationProfile::PdfA4f); }
constexpr bool is_pdfa4(ValidationProfile p) {
    return p == ValidationProfile::PdfA4 || p == ValidationProfile::PdfA4e || p == ValidationProfile::PdfA4f;
}
constexpr bool is_pdfa1(ValidationProfile p) { return p == ValidationProfile::PdfA1b || p == ValidationProfile::PdfA1a; }
constexpr bool is_pdfa2_or_3(ValidationProfile p) {
    return ordinal(p) >= ordinal(ValidationProfile::PdfA2b) && ordinal(p) <= ordinal(ValidationProfile::PdfA3u);
}
constexpr bool is_level_a(ValidationProfile p) {
    return p == ValidationProfile::PdfA1a || p == ValidationProfile::PdfA2a || p == ValidationProfile::PdfA3a;
}
constexpr bool is_unicode_level(ValidationProfile p) {
    return is_level_a(p) || p == ValidationProfile::PdfA2u || p == ValidationProfile::PdfA3u;
}
constexpr bool is_pdfa2_or_3_unicode_level(ValidationProfile p) { return is_pdfa2_or_3(p) && is_unicode_level(p); }

// Profiles that can be validated; the others are known by name only.
constexpr bool is_implemented(ValidationProfile p) { return is_pdfa(p) || p == ValidationProfile::PdfUa1; }

}  // namespace zezav_ivoridovid
