/*
 * Checks that the shared decoded-stream cache runs the decode callback once per object id even
 * when four threads ask for the same 50 ids concurrently, and that releasing an id makes the next
 * request decode it again.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "zezav_ivoridovid/content/decoded_content_cache.hpp"

namespace zezav_ivoridovid {
namespace {

TEST(DecodedStreams, EachStreamIsDecodedOnceWhicheverThreadAsks) {
    DecodedContentCache::SharedStreams shared;
    std::atomic<int> decodings = 0;
    const auto decode = [&] {
        ++decodings;
        return Result<DecodedContentCache::Bytes, PdfError>(std::make_shared<const std::string>("q Q"));
    };
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&] {
            for (std::uint32_t number = 1; number <= 50; ++number) {
                EXPECT_EQ(*shared.get(PdfObjectId{number, 0}, decode).value(), "q Q");
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // Four threads times 50 ids make 200 requests; exactly 50 decodings means each id was decoded
    // once.
    EXPECT_EQ(decodings, 50);
    // A released stream is decoded again when it is asked for again.
    shared.release(PdfObjectId{1, 0});
    (void)shared.get(PdfObjectId{1, 0}, decode);
    EXPECT_EQ(decodings, 51);
}

}  // namespace
}  // namespace zezav_ivoridovid
