/*
 * Pins the profile table and its grouping predicates. For each ValidationProfile, in ordinal
 * order, it checks the display, debug and JSON names, the implemented check count, the part number
 * and the conformance letter. Row order must match the enum ordinals, and the final count against
 * profile_count shows the table lists every profile once. PDF/UA-2 is the only profile with zero
 * checks and the only one not implemented.
 */
#include "zezav_ivoridovid/report/profile.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace zezav_ivoridovid {
namespace {

using P = ValidationProfile;

// letter is upper-case while the display and JSON codes use lower case, and it is empty for
// PDF/A-4 and both PDF/UA profiles.
struct ProfileRowCase {
    P profile;
    std::string_view display;
    std::string_view debug;
    std::string_view json;
    unsigned check_count;
    unsigned part;
    std::optional<char> letter;
};

TEST(Profiles, TableColumns) {
    const ProfileRowCase cases[] = {
        {P::PdfA1b, "PDF/A-1b", "PdfA1b", "1b", 134, 1, 'B'}, {P::PdfA1a, "PDF/A-1a", "PdfA1a", "1a", 140, 1, 'A'},
        {P::PdfA2b, "PDF/A-2b", "PdfA2b", "2b", 144, 2, 'B'}, {P::PdfA2a, "PDF/A-2a", "PdfA2a", "2a", 154, 2, 'A'},
        {P::PdfA2u, "PDF/A-2u", "PdfA2u", "2u", 146, 2, 'U'}, {P::PdfA3b, "PDF/A-3b", "PdfA3b", "3b", 146, 3, 'B'},
        {P::PdfA3a, "PDF/A-3a", "PdfA3a", "3a", 156, 3, 'A'}, {P::PdfA3u, "PDF/A-3u", "PdfA3u", "3u", 148, 3, 'U'},
        {P::PdfA4, "PDF/A-4", "PdfA4", "4", 110, 4, std::nullopt}, {P::PdfA4e, "PDF/A-4e", "PdfA4e", "4e", 111, 4, 'E'},
        {P::PdfA4f, "PDF/A-4f", "PdfA4f", "4f", 111, 4, 'F'}, {P::PdfUa1, "PDF/UA-1", "PdfUa1", "ua1", 91, 1, std::nullopt},
        {P::PdfUa2, "PDF/UA-2", "PdfUa2", "ua2", 0, 2, std::nullopt},
    };
    // Increments per row, so each row's position must equal its profile's ordinal and the total
    // must equal profile_count.
    unsigned expected_ordinal = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.debug);
        EXPECT_EQ(ordinal(c.profile), expected_ordinal++);
        EXPECT_EQ(display_text(c.profile), c.display);
        EXPECT_EQ(debug_text(c.profile), c.debug);
        EXPECT_EQ(json_code(c.profile), c.json);
        EXPECT_EQ(implemented_check_count(c.profile), c.check_count);
        EXPECT_EQ(part_number(c.profile), c.part);
        EXPECT_EQ(conformance_letter(c.profile), c.letter);
    }
    EXPECT_EQ(expected_ordinal, profile_count);
}

// An ordinal far past the table, here 200, yields zero checks instead of a table entry.
TEST(Profiles, OutOfRangeOrdinalHasNoChecks) {
    EXPECT_EQ(implemented_check_count(static_cast<P>(200)), 0u);
}

TEST(Profiles, GatingGroups) {
    // Columns: PDF/A, PDF/A-1, PDF/A-2/3, level A, Unicode level, PDF/A-2/3 Unicode level, implemented.
    struct Case { P profile; bool pdfa, a1, a23, level_a, unicode, unicode23, implemented; };
    // Level A implies Unicode level, so 1a, 2a and 3a are true in both columns, and the PDF/A-2/3
    // Unicode column is that level limited to parts 2 and 3, which is why 1a has it false. The
    // PDF/A-4 profiles belong to none of the sub-groups.
    const Case cases[] = {
        {P::PdfA1b, true, true, false, false, false, false, true},
        {P::PdfA1a, true, true, false, true, true, false, true},
        {P::PdfA2b, true, false, true, false, false, false, true},
        {P::PdfA2a, true, false, true, true, true, true, true},
        {P::PdfA2u, true, false, true, false, true, true, true},
        {P::PdfA3b, true, false, true, false, false, false, true},
        {P::PdfA3a, true, false, true, true, true, true, true},
        {P::PdfA3u, true, false, true, false, true, true, true},
        {P::PdfA4, true, false, false, false, false, false, true},
        {P::PdfA4e, true, false, false, false, false, false, true},
        {P::PdfA4f, true, false, false, false, false, false, true},
        {P::PdfUa1, false, false, false, false, false, false, true},
        {P::PdfUa2, false, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(debug_text(c.profile));
        EXPECT_EQ(is_pdfa(c.profile), c.pdfa);
        EXPECT_EQ(is_pdfa1(c.profile), c.a1);
        EXPECT_EQ(is_pdfa2_or_3(c.profile), c.a23);
        EXPECT_EQ(is_level_a(c.profile), c.level_a);
        EXPECT_EQ(is_unicode_level(c.profile), c.unicode);
        EXPECT_EQ(is_pdfa2_or_3_unicode_level(c.profile), c.unicode23);
        EXPECT_EQ(is_implemented(c.profile), c.implemented);
    }
}

}  // namespace
}  // namespace zezav_ivoridovid
