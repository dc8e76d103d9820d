#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/cpp/structure/structure_test_pdf.hpp"

namespace zezav_ivoridovid {
namespace {

// LI elements outside an L, in walk order: one with its own /Pg (page 2), one below an element
// with /Pg (page 1), one whose marked-content reference names /Pg (page 2), and one with no page.
TEST(StructurePages, AnElementsPageIsItsPgAnAncestorsOrItsMarkedContents) {
    const testing::Objects objects = {
        {1, "<< /Type /Catalog /Pages 3 0 R /StructTreeRoot 2 0 R >>"},
        {2, "<< /Type /StructTreeRoot /K [10 0 R 11 0 R 12 0 R 14 0 R] >>"},
        {3, "<< /Type /Pages /Kids [4 0 R 5 0 R] /Count 2 >>"},
        {4, "<< /Type /Page /Parent 3 0 R /MediaBox [0 0 10 10] >>"},
        {5, "<< /Type /Page /Parent 3 0 R /MediaBox [0 0 10 10] >>"},
        {10, "<< /S /LI /P 2 0 R /Pg 5 0 R /K 0 >>"},
        {11, "<< /S /Div /P 2 0 R /Pg 4 0 R /K [13 0 R] >>"},
        {12, "<< /S /LI /P 2 0 R /K << /Type /MCR /Pg 5 0 R /MCID 2 >> >>"},
        {13, "<< /S /LI /P 11 0 R /K 1 >>"},
        {14, "<< /S /LI /P 2 0 R >>"},
    };
    const auto summary = testing::inspect_objects(objects);
    ASSERT_TRUE(summary);
    std::vector<std::pair<std::uint32_t, std::optional<std::size_t>>> found;
    for (const RuleFailure& finding : summary.value().element_findings.li_parent) {
        found.emplace_back(finding.object_id->object_number, finding.page);
    }
    using Found = decltype(found);
    EXPECT_EQ(found, (Found{{10, 2}, {13, 1}, {12, 2}, {14, std::nullopt}}));
}

}  // namespace
}  // namespace zezav_ivoridovid
