#pragma once

#include <cstdint>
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

}  // namespace zezav_ivoridovid
