#include "zezav_ivoridovid/report/profile.hpp"

#include <gtest/gtest.h>

namespace zezav_ivoridovid {

TEST(Profiles, CheckCountsAndTexts) {
    EXPECT_EQ(implemented_check_count(ValidationProfile::PdfA3a), 156u);
    EXPECT_EQ(implemented_check_count(ValidationProfile::PdfUa1), 91u);
    EXPECT_EQ(implemented_check_count(ValidationProfile::PdfA4), 0u);
    EXPECT_EQ(implemented_check_count(ValidationProfile::PdfUa2), 0u);
    EXPECT_EQ(display_text(ValidationProfile::PdfA4), "PDF/A-4");
    EXPECT_EQ(json_code(ValidationProfile::PdfUa1), "ua1");
    EXPECT_EQ(debug_text(ValidationProfile::PdfA1b), "PdfA1b");
}

}  // namespace zezav_ivoridovid
