/*
 * Checks SideTask. It runs a callable on the calling thread, or on another thread when its flag is
 * true. take() returns the result or rethrows what the callable threw, and destroying an untaken
 * task waits for the work to finish.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "zezav_ivoridovid/model/side_task.hpp"

namespace zezav_ivoridovid {
namespace {

TEST(SideTask, GivesTheResultOrWhatWasThrownOnEitherThread) {
    for (const bool beside : {false, true}) {
        const std::thread::id caller = std::this_thread::get_id();
        // The callable reports whether it ran on the caller's thread, so take() yields !beside.
        SideTask<bool> where([&] { return std::this_thread::get_id() == caller; }, beside);
        EXPECT_EQ(where.take(), !beside);
        SideTask<int> failing([]() -> int { throw std::runtime_error("no"); }, beside);
        EXPECT_THROW(failing.take(), std::runtime_error);
    }
}

TEST(SideTask, JoinsWhenDroppedUntaken) {
    int value = 0;
    { SideTask<int> task([&] { return value = 1; }, true); }
    // The task's scope has ended, so its work must have finished and set value.
    EXPECT_EQ(value, 1);
}

}  // namespace
}  // namespace zezav_ivoridovid
