// Parses arbitrary bytes as the decoded data of a Metadata stream and checks that a refusal
// always says why and that the first-value facts agree with their lists.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "zezav_ivoridovid/metadata/xmp_packet_parser.hpp"

using namespace zezav_ivoridovid;

namespace {

// Real packets are a few kilobytes; larger inputs only slow the run down.
constexpr std::size_t max_input_size = 1 << 20;

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > max_input_size) return 0;
    const auto parsed = parse_xmp(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) {
        require(!parsed.error().empty());
        return 0;
    }
    const XmpMetadata& metadata = parsed.value();
    require(metadata.first_pdfaid_part.has_value() == !metadata.pdfaid_parts.empty());
    require(metadata.first_pdfaid_conformance.has_value() == !metadata.pdfaid_conformances.empty());
    require(metadata.has_title || metadata.titles.empty());
    return 0;
}
