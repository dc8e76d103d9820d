// Reads arbitrary bytes as JPEG 2000 data: as JP2 boxes, as a bare codestream's SIZ segment and
// through the dispatch between them, checking the counts against what the bytes can hold.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "zezav_ivoridovid/jpeg2000/jpeg2000_header.hpp"

using namespace zezav_ivoridovid::jpeg2000;

// A broken expectation is a crash for the fuzzer to report.
#define EXPECT_JP2(condition) \
    if (!(condition)) __builtin_trap()

namespace {

// An image header box takes at least 19 bytes, a colour specification box 11.
constexpr std::size_t min_image_header_box = 19;
constexpr std::size_t min_color_spec_box = 11;

void check_depths(const Jpeg2000Facts& facts) {
    for (int depth : facts.bit_depths) EXPECT_JP2(depth >= 1 && depth <= 128);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const Jpeg2000Facts boxes = parse_jp2_boxes(bytes);
    EXPECT_JP2(boxes.bit_depths.size() <= size / min_image_header_box);
    EXPECT_JP2(boxes.channels.has_value() == !boxes.bit_depths.empty());
    EXPECT_JP2(boxes.color_methods.size() <= size / min_color_spec_box);
    EXPECT_JP2(boxes.approximated_color_specs <= boxes.color_methods.size());
    EXPECT_JP2(!boxes.enumerated_color_space || !boxes.color_methods.empty());
    check_depths(boxes);

    const Jpeg2000Facts codestream = read_codestream_size(bytes);
    EXPECT_JP2(codestream.bit_depths.size() <= codestream.channels.value_or(0));
    EXPECT_JP2(codestream.color_methods.empty() && !codestream.enumerated_color_space);
    check_depths(codestream);

    const Jpeg2000Facts either = read_jpeg2000_facts(bytes);
    EXPECT_JP2(either == (bytes.starts_with("\xFF\x4F") ? codestream : boxes));
    return 0;
}
