/*
 * Checks append_retained, which keeps a findings list near retained_finding_count while preserving
 * what aggregation reads from it, and the count_unkept bookkeeping. A randomized test compares
 * retaining a whole list against retaining its two halves and merging them; a counting test checks
 * that unkept_after on the kept entries accounts for every dropped failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

#include "zezav_ivoridovid/content/retained_findings.hpp"

namespace zezav_ivoridovid {
namespace {

// Appends each entry in order onto the given list, so passing an already retained list as the
// start merges later entries onto it.
std::vector<int> retained(const std::vector<int>& entries, std::vector<int> list = {}) {
    for (int entry : entries) append_retained(list, entry);
    return list;
}

// What aggregation reads from a list: its first entry and whether every entry equals it.
std::pair<int, bool> answer(const std::vector<int>& list) {
    return {list.front(), std::all_of(list.begin(), list.end(), [&](int entry) { return entry == list.front(); })};
}

// Lists of a few distinct values, with long runs of one value around the retention bound, where
// the tail rule decides.
std::vector<int> random_list(std::mt19937& random) {
    // Lengths run from 1 to twice the bound so lists both under and over it occur; up to three
    // random overwrites with 0, 1 or 2 create runs of one value.
    std::vector<int> list(std::uniform_int_distribution<std::size_t>(1, 2 * retained_finding_count)(random), 0);
    const std::size_t changes = std::uniform_int_distribution<std::size_t>(0, 3)(random);
    for (std::size_t change = 0; change < changes; ++change) {
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random);
        const int value = std::uniform_int_distribution<int>(0, 2)(random);
        const std::size_t length = std::uniform_int_distribution<std::size_t>(1, list.size())(random);
        std::fill(list.begin() + static_cast<std::ptrdiff_t>(at),
                  list.begin() + static_cast<std::ptrdiff_t>(std::min(list.size(), at + length)), value);
    }
    return list;
}

TEST(RetainedFindings, KeepTheAggregateAndMergeAsTheWholeListWould) {
    std::mt19937 random(7);
    for (int trial = 0; trial < 20000; ++trial) {
        const std::vector<int> earlier = random_list(random);
        const std::vector<int> later = random_list(random);
        std::vector<int> whole = earlier;
        whole.insert(whole.end(), later.begin(), later.end());
        const std::vector<int> kept = retained(whole);
        // Retention may keep at most two entries more than retained_finding_count.
        ASSERT_LE(kept.size(), retained_finding_count + 2);
        ASSERT_EQ(answer(kept), answer(whole));
        // Retaining the later half onto the retained earlier half must give exactly the list that
        // retaining the whole does, so merging results loses nothing.
        ASSERT_EQ(retained(retained(later), retained(earlier)), kept) << trial;
    }
}

// Dropped rule failures are counted on the kept ones, merged or not.
TEST(RetainedFindings, CountWhatTheyDrop) {
    const auto count = [](const std::vector<RuleFailure>& list) {
        std::size_t total = 0;
        for (const RuleFailure& entry : list) total += 1 + entry.unkept_after;
        return total;
    };
    const auto retained_failures = [](std::size_t size) {
        std::vector<RuleFailure> list;
        for (std::size_t index = 0; index < size; ++index) append_retained(list, RuleFailure{"a"});
        return list;
    };
    // Sizes below, just over and well over the bound, so both kept and dropped entries are
    // counted.
    for (const std::size_t size : {std::size_t{1}, retained_finding_count + 2, 3 * retained_finding_count}) {
        std::vector<RuleFailure> merged = retained_failures(size);
        EXPECT_EQ(count(merged), size);
        for (RuleFailure& later : retained_failures(size)) append_retained(merged, std::move(later));
        EXPECT_EQ(count(merged), 2 * size);
    }
    std::vector<RuleFailure> full = retained_failures(retained_finding_count + 2);
    count_unkept(full);
    // count_unkept adds exactly one to the total of a list of retained_finding_count + 2 failures.
    EXPECT_EQ(count(full), retained_finding_count + 3);
}

}  // namespace
}  // namespace zezav_ivoridovid
