/*
 * Answers every per-profile query from one constant table indexed by the profile's ordinal, so the
 * row order must match the enumeration order. Display, debug and JSON texts, check count, part and
 * letter all come from the same row. The part display text is derived by cutting the level off the
 * display text.
 */
#include "zezav_ivoridovid/report/profile.hpp"

#include <array>

namespace zezav_ivoridovid {
namespace {

struct ProfileRow {
    std::string_view display;
    std::string_view debug;
    std::string_view json;
    unsigned check_count;
    unsigned part;
    char letter;  // '\0' when the profile has no conformance letter
};

// Row i belongs to the profile with ordinal i, so PdfA1b is row 0 and PdfUa2 is row 12. With fewer
// rows than profile_count, the remaining entries are value-initialized instead of failing to
// compile.
constexpr std::array<ProfileRow, profile_count> profile_rows{{
    {"PDF/A-1b", "PdfA1b", "1b", 134, 1, 'B'},
    {"PDF/A-1a", "PdfA1a", "1a", 140, 1, 'A'},
    {"PDF/A-2b", "PdfA2b", "2b", 144, 2, 'B'},
    {"PDF/A-2a", "PdfA2a", "2a", 154, 2, 'A'},
    {"PDF/A-2u", "PdfA2u", "2u", 146, 2, 'U'},
    {"PDF/A-3b", "PdfA3b", "3b", 146, 3, 'B'},
    {"PDF/A-3a", "PdfA3a", "3a", 156, 3, 'A'},
    {"PDF/A-3u", "PdfA3u", "3u", 148, 3, 'U'},
    {"PDF/A-4", "PdfA4", "4", 110, 4, '\0'},
    {"PDF/A-4e", "PdfA4e", "4e", 111, 4, 'E'},
    {"PDF/A-4f", "PdfA4f", "4f", 111, 4, 'F'},
    {"PDF/UA-1", "PdfUa1", "ua1", 91, 1, '\0'},
    {"PDF/UA-2", "PdfUa2", "ua2", 0, 2, '\0'},
}};

// Ordinals outside the table (only reachable through a bad cast) read as the last row,
// whose check count is 0.
const ProfileRow& row(ValidationProfile profile) {
    return profile_rows[ordinal(profile) < profile_count ? ordinal(profile) : profile_count - 1];
}

}  // namespace

std::string_view display_text(ValidationProfile profile) { return row(profile).display; }
std::string_view debug_text(ValidationProfile profile) { return row(profile).debug; }
std::string_view json_code(ValidationProfile profile) { return row(profile).json; }
unsigned implemented_check_count(ValidationProfile profile) { return row(profile).check_count; }
unsigned part_number(ValidationProfile profile) { return row(profile).part; }

std::string_view part_display_text(ValidationProfile profile) {
    std::string_view text = row(profile).display;
    // Drops exactly one trailing character, so "PDF/A-2b" becomes "PDF/A-2". This relies on the
    // display text ending with the level, not on matching the upper-case letter. Rows without a
    // letter, such as "PDF/A-4", stay whole.
    if (row(profile).letter != '\0') text.remove_suffix(1);
    return text;
}

std::optional<char> conformance_letter(ValidationProfile profile) {
    const char letter = row(profile).letter;
    if (letter == '\0') return std::nullopt;
    return letter;
}

}  // namespace zezav_ivoridovid
