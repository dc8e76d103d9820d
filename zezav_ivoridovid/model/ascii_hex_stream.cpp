#include "zezav_ivoridovid/model/ascii_hex_stream.hpp"

#include <string>

#include "zezav_ivoridovid/syntax/byte_classes.hpp"

namespace zezav_ivoridovid {
namespace {

bool is_skipped(unsigned char byte) { return byte == '\t' || byte == '\n' || byte == '\f' || byte == '\r' || byte == ' '; }

pdf_reader::DecodeOutcome failure(pdf_reader::DecodeStatus status, std::string error) {
    pdf_reader::DecodeOutcome outcome;
    outcome.status = status;
    outcome.error = std::move(error);
    return outcome;
}

}  // namespace

std::optional<pdf_reader::DecodeOutcome> decode_ascii_hex_stream(const pdf_reader::Stream& stream, std::size_t limit) {
    if (!stream.dictionary().get("Filter").is_name("ASCIIHexDecode")) return std::nullopt;
    pdf_reader::DecodeOutcome outcome;
    int pending = -1;  // the high nibble waiting for its partner
    const auto emit = [&](int byte) {
        if (outcome.data.size() >= limit) return false;
        outcome.data += static_cast<char>(byte);
        return true;
    };
    const auto too_large = [&] {
        return failure(pdf_reader::DecodeStatus::TooLarge,
                       "decoded stream exceeds configured limit of " + std::to_string(limit) + " bytes");
    };
    for (const char raw : stream.data()) {
        const auto byte = static_cast<unsigned char>(raw);
        if (is_skipped(byte)) continue;
        if (byte == '>') break;
        const int digit = hex_digit_value(byte);
        if (digit < 0) return failure(pdf_reader::DecodeStatus::Failed, "invalid ASCII hexadecimal stream");
        if (pending < 0) {
            pending = digit;
        } else {
            if (!emit(pending << 4 | digit)) return too_large();
            pending = -1;
        }
    }
    if (pending >= 0 && !emit(pending << 4)) return too_large();
    return outcome;
}

}  // namespace zezav_ivoridovid
