// Reads arbitrary bytes as an embedded Type 1 program (clear text, eexec portion, segmented form)
// and as a CFF program (the CID-keyed width path), checking the shapes the readers give.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "zezav_ivoridovid/font_programs/cff_program.hpp"
#include "zezav_ivoridovid/font_programs/type1_program.hpp"

using namespace zezav_ivoridovid::font_programs;

// A broken expectation is a crash for the fuzzer to report.
#define EXPECT_READ(condition) \
    if (!(condition)) __builtin_trap()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    const std::string_view program(reinterpret_cast<const char*>(data), size);
    EXPECT_READ(type1_pfb_payload(program).size() <= program.size());
    if (const auto read = read_type1_program(program)) {
        for (const auto& [name, width] : read->widths) EXPECT_READ(read->glyph_names.contains(name));
    }
    (void)type1_charset_names(program);
    for (std::uint32_t glyph = 0; glyph < 4; ++glyph) (void)cff_cid_glyph_width(program, glyph);
    (void)cff_charstring_width(program, 0, 0);
    (void)cff_dict(program);
    return 0;
}
