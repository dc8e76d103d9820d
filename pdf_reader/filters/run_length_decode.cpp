/*
 * Expands run-length data by reading a length byte, then either a literal run or one repeated
 * byte. Each run is written through a CappedOutput, so output beyond the cap gives TooLarge.
 */
#include "pdf_reader/filters/run_length_decode.hpp"

#include <algorithm>

#include "pdf_reader/filters/capped_output.hpp"
#include "pdf_reader/filters/step_outcome.hpp"

namespace pdf_reader {
namespace {

constexpr std::string_view filter_name = "RunLengthDecode";
constexpr unsigned char end_of_data = 128;

}  // namespace

DecodeOutcome decode_run_length(std::string_view input, std::size_t cap) {
    CappedOutput output(cap);
    std::size_t position = 0;
    while (position < input.size()) {
        const auto length = static_cast<unsigned char>(input[position++]);
        if (length == end_of_data) break;
        if (length < end_of_data) {
            // Literal run of length + 1 bytes.
            const std::size_t count = std::min<std::size_t>(length + 1u, input.size() - position);
            if (!output.append(input.substr(position, count))) return decode_too_large(filter_name, cap);
            position += count;
            continue;
        }
        // Repeated run: the next byte, 257 - length times.
        if (position == input.size()) break;
        // Lengths 129 to 255 repeat the byte 128 down to 2 times, so 254 gives 3 copies.
        if (!output.append_repeated(input[position++], 257u - length)) return decode_too_large(filter_name, cap);
    }
    return decoded(output.take());
}

}  // namespace pdf_reader
