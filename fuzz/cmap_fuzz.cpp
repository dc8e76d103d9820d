// Reads arbitrary bytes as an embedded CMap program: its sections, bases, WMode and system info,
// and decodes the same bytes with it and with the identity decoder, checking the shapes they give.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "zezav_ivoridovid/font_embedding/cmap_decoder.hpp"
#include "zezav_ivoridovid/font_embedding/cmap_program.hpp"
#include "zezav_ivoridovid/font_embedding/parsed_cmap.hpp"

using namespace zezav_ivoridovid;

// A broken expectation is a crash for the fuzzer to report.
#define EXPECT_CMAP(condition) \
    if (!(condition)) __builtin_trap()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Real embedded CMaps stay far below a megabyte; larger inputs only slow the run down.
    if (size > (1u << 20)) return 0;
    const std::string_view program(reinterpret_cast<const char*>(data), size);
    const CmapSections own = cmap_program_sections(program);
    (void)cmap_content_wmode(program);
    (void)cmap_bytes_system_info(program);
    const auto maximal = cmap_maximal_cid(own);
    EXPECT_CMAP(maximal.has_value() == own.has_mappings());
    for (const CmapEntry& range : own.codespace_ranges)
        EXPECT_CMAP(range.length >= 1 && range.length <= 4 && range.low <= range.high);

    const ParsedCmap cmap = parse_cmap_with_bases(program);
    EXPECT_CMAP(cmap.sections.cid_ranges.size() >= own.cid_ranges.size());
    const auto cids = CmapDecoder(cmap).distinct_cids(program.substr(0, 4096));
    if (cids) EXPECT_CMAP(cids->size() <= std::min<std::size_t>(program.size(), 4096));
    if (cids) EXPECT_CMAP(std::is_sorted(cids->begin(), cids->end()));
    const auto identity = CmapDecoder::identity().distinct_cids(program);
    EXPECT_CMAP(identity && identity->size() <= (program.size() + 1) / 2);
    return 0;
}
