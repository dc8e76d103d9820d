// The whole validation of arbitrary bytes: the first byte chooses the profile (one of the nine that
// are validated, or none, so that the declared one is used), the rest is the PDF file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "zezav_ivoridovid/validation/pipeline.hpp"

using namespace zezav_ivoridovid;

namespace {

std::optional<ValidationProfile> profile_of(std::uint8_t byte) {
    constexpr ValidationProfile profiles[] = {
        ValidationProfile::PdfA1b, ValidationProfile::PdfA1a, ValidationProfile::PdfA2b,
        ValidationProfile::PdfA2a, ValidationProfile::PdfA2u, ValidationProfile::PdfA3b,
        ValidationProfile::PdfA3a, ValidationProfile::PdfA3u, ValidationProfile::PdfUa1};
    const std::size_t choice = byte % (std::size(profiles) + 1);
    if (choice == std::size(profiles)) return std::nullopt;
    return profiles[choice];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    SafetyLimits limits;
    limits.max_decoded_stream_size = 4 << 20;
    limits.max_total_decoded_content_size = 16 << 20;
    (void)validate_pdf_bytes(bytes, profile_of(data[0]), limits);
    (void)is_pdf_compliant_bytes(bytes, profile_of(data[0]), limits);
    return 0;
}
