#include "zezav_ivoridovid/report/profile.hpp"

#include <array>

namespace zezav_ivoridovid {
namespace {

struct ProfileRow {
    std::string_view display;
    std::string_view debug;
    std::string_view json;
    unsigned check_count;
};

constexpr std::array<ProfileRow, profile_count> profile_rows{{
    {"PDF/A-1b", "PdfA1b", "1b", 134},
    {"PDF/A-1a", "PdfA1a", "1a", 140},
    {"PDF/A-2b", "PdfA2b", "2b", 144},
    {"PDF/A-2a", "PdfA2a", "2a", 154},
    {"PDF/A-2u", "PdfA2u", "2u", 146},
    {"PDF/A-3b", "PdfA3b", "3b", 146},
    {"PDF/A-3a", "PdfA3a", "3a", 156},
    {"PDF/A-3u", "PdfA3u", "3u", 148},
    {"PDF/A-4", "PdfA4", "4", 0},
    {"PDF/A-4e", "PdfA4e", "4e", 0},
    {"PDF/A-4f", "PdfA4f", "4f", 0},
    {"PDF/UA-1", "PdfUa1", "ua1", 91},
    {"PDF/UA-2", "PdfUa2", "ua2", 0},
}};

const ProfileRow& row(ValidationProfile profile) { return profile_rows[ordinal(profile)]; }

}  // namespace

std::string_view display_text(ValidationProfile profile) { return row(profile).display; }
std::string_view debug_text(ValidationProfile profile) { return row(profile).debug; }
std::string_view json_code(ValidationProfile profile) { return row(profile).json; }

unsigned implemented_check_count(ValidationProfile profile) {
    return ordinal(profile) < profile_count ? row(profile).check_count : 0;
}

}  // namespace zezav_ivoridovid
