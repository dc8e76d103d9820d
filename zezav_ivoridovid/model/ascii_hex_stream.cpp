#include "zezav_ivoridovid/model/ascii_hex_stream.hpp"

#include <string>

#include "pdf_reader/filters/ascii_hex_decode.hpp"

namespace zezav_ivoridovid {

std::optional<pdf_reader::DecodeOutcome> decode_ascii_hex_stream(const pdf_reader::Stream& stream, std::size_t limit) {
    if (!stream.dictionary().get("Filter").is_name("ASCIIHexDecode")) return std::nullopt;
    pdf_reader::DecodeOutcome outcome = pdf_reader::decode_ascii_hex(stream.data(), limit);
    // The report words these faults as the output profile's own, not as the reader's filter chain does.
    switch (outcome.status) {
        case pdf_reader::DecodeStatus::Ok:
            break;
        case pdf_reader::DecodeStatus::TooLarge:
            outcome.error = "decoded stream exceeds configured limit of " + std::to_string(limit) + " bytes";
            break;
        case pdf_reader::DecodeStatus::Failed:
            outcome.error = "invalid ASCII hexadecimal stream";
            break;
    }
    return outcome;
}

}  // namespace zezav_ivoridovid
