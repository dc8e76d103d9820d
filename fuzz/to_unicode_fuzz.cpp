// Reads arbitrary bytes as a ToUnicode CMap and looks up codes of the same bytes in it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "zezav_ivoridovid/unicode_mapping/unicode_cmap.hpp"

using namespace zezav_ivoridovid::unicode_mapping;

// A broken expectation is a crash for the fuzzer to report.
#define EXPECT_READ(condition) \
    if (!(condition)) __builtin_trap()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    const std::string_view program(reinterpret_cast<const char*>(data), size);
    const UnicodeCmap cmap = UnicodeCmap::parse(program);
    for (std::size_t length = 1; length <= 4 && length <= program.size(); ++length) {
        for (std::size_t at = 0; at + length <= program.size() && at < 64; ++at) {
            const auto destination = cmap.destination(program.substr(at, length));
            if (destination && valid_unicode_bytes(*destination))
                EXPECT_READ(utf16be_code_points(*destination).has_value());
        }
    }
    return 0;
}
