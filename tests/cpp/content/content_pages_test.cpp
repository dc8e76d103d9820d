#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/cpp/content/content_fixture.hpp"

namespace zezav_ivoridovid::testing {
namespace {

std::vector<std::optional<std::size_t>> pages_of(const std::vector<RuleFailure>& findings) {
    std::vector<std::optional<std::size_t>> pages;
    for (const RuleFailure& finding : findings) pages.push_back(finding.page);
    return pages;
}

// Content findings name the page whose content ran into them: pages 1 and 3 break each rule,
// page 2 none; page 3's form is drawn from page 3.
TEST(ContentPages, FindingsNameThePageWhoseContentRan) {
    std::string deep;
    for (int level = 0; level < 29; ++level) deep += "q ";
    const std::string broken = "9999999999 w " + deep;
    const auto summary = ContentDocument(Context::Page, broken)
                             .more_pages({"0 0 m", "/Fm0 Do"})
                             .stream(6, "/Type /XObject /Subtype /Form /BBox [0 0 1 1] /Resources 4 0 R", broken)
                             .execute();
    ASSERT_TRUE(summary);
    using Pages = std::vector<std::optional<std::size_t>>;
    EXPECT_EQ(pages_of(summary.value().integer_range), (Pages{1, 3}));
    EXPECT_EQ(pages_of(summary.value().graphics_state_nesting), (Pages{1, 3}));
}

}  // namespace
}  // namespace zezav_ivoridovid::testing
