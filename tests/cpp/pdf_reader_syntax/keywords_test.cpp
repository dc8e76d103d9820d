/*
 * Checks two scanners over raw bytes: find_bounded_keyword returns the first offset at or after
 * start where the keyword has white space, a delimiter or the data edge on both sides, and
 * stream_data_start returns where data begins after a stream keyword that ends at a given offset.
 */
#include "pdf_reader/syntax/keywords.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pdf_reader {
namespace {

TEST(BoundedKeyword, FirstWithBoundariesOnBothSides) {
    struct Case { std::string bytes; std::size_t start; std::optional<std::size_t> found; };
    // In "xendstream endstream" the first match follows an x, so the search goes on to 11.
    const Case cases[] = {
        {"endstream", 0, 0},
        {"xendstream endstream", 0, 11},
        {"endstreamx endstream", 0, 11},
        {std::string("\0endstream", 10), 0, 1},  // NUL is white space
        {")endstream(", 0, 1},
        {"endstream endstream", 1, 10},
        {"endstrea", 0, std::nullopt},
        {"endstream", 10, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(find_bounded_keyword(c.bytes, "endstream", c.start), c.found) << c.bytes;
}

TEST(StreamDataStart, AfterSpacesAndOneEolMarker) {
    struct Case { std::string bytes; std::optional<std::size_t> start; };
    const Case cases[] = {
        {"stream\nx", 7},   {"stream\r\nx", 8}, {"stream\rx", 7},
        {"stream \t\nx", 9}, {"stream\n\nx", 7}, {"streamx", std::nullopt},
        {"stream \fx", std::nullopt}, {"stream", std::nullopt},
    };
    // Offset 6 is just past "stream"; only one end-of-line marker is consumed, so "stream\n\nx"
    // gives 7.
    for (const Case& c : cases) EXPECT_EQ(stream_data_start(c.bytes, 6), c.start) << c.bytes;
}

}  // namespace
}  // namespace pdf_reader
