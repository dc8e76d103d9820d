#pragma once

#include <cstdint>
#include <initializer_list>

#include "zezav_ivoridovid/report/profile.hpp"

namespace zezav_ivoridovid {

// A set of profiles, one bit per ordinal: the profiles under which a rule can report.
class ProfileSet {
public:
    constexpr ProfileSet(std::initializer_list<ValidationProfile> profiles) {
        for (const ValidationProfile profile : profiles) bits_ |= bit(profile);
    }

    constexpr bool contains(ValidationProfile profile) const { return (bits_ & bit(profile)) != 0; }

    friend constexpr ProfileSet operator|(ProfileSet a, ProfileSet b) { return ProfileSet(a.bits_ | b.bits_); }
    friend constexpr bool operator==(ProfileSet, ProfileSet) = default;

private:
    constexpr explicit ProfileSet(std::uint16_t bits) : bits_(bits) {}
    static constexpr std::uint16_t bit(ValidationProfile profile) {
        return static_cast<std::uint16_t>(1u << ordinal(profile));
    }

    std::uint16_t bits_ = 0;
};

// The profile groups rules are gated on.
namespace profile_sets {
using enum ValidationProfile;
inline constexpr ProfileSet pdfa1{PdfA1b, PdfA1a};
inline constexpr ProfileSet pdfa2_3{PdfA2b, PdfA2a, PdfA2u, PdfA3b, PdfA3a, PdfA3u};
inline constexpr ProfileSet pdfa = pdfa1 | pdfa2_3;
inline constexpr ProfileSet pdfa4{PdfA4, PdfA4e, PdfA4f};
// Requirements that PDF/A-4 restates for PDF 2.0 unchanged.
inline constexpr ProfileSet pdfa2_to_4 = pdfa2_3 | pdfa4;
inline constexpr ProfileSet pdfa1_to_4 = pdfa | pdfa4;
inline constexpr ProfileSet level_a{PdfA1a, PdfA2a, PdfA3a};
inline constexpr ProfileSet pdfa2_3_unicode{PdfA2a, PdfA2u, PdfA3a, PdfA3u};
inline constexpr ProfileSet unicode_level = pdfa2_3_unicode | ProfileSet{PdfA1a};
inline constexpr ProfileSet pdfa2a_3a{PdfA2a, PdfA3a};
inline constexpr ProfileSet pdfua1{PdfUa1};
}  // namespace profile_sets

}  // namespace zezav_ivoridovid
