#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pdf_reader {

// The /DecodeParms entries the filters read, with their PDF defaults.
struct FilterParameters {
    int predictor = 1, colors = 1, bits_per_component = 8, columns = 1, early_change = 1;
};

// One entry of a stream's /Filter array. The name is written without '/';
// the abbreviations AHx, A85, LZW, Fl, RL, CCF and DCT are accepted.
struct FilterStep {
    std::string name;
    FilterParameters parameters;
};

enum class DecodeStatus { Ok, TooLarge, Failed };

struct DecodeOutcome {
    DecodeStatus status = DecodeStatus::Ok;
    std::string data;                       // decoded bytes (on Ok, or up to an image filter)
    std::string error;                      // readable text when not Ok
    std::optional<std::string> stopped_at;  // image filter before which decoding stopped
};

// Applies the steps in order. No step may produce more than `cap` bytes:
// exceeding it yields TooLarge, any other fault Failed. Image codecs
// (DCTDecode, JPXDecode, JBIG2Decode, CCITTFaxDecode) are not decoded;
// decoding stops before the first of them and returns the data as it is there.
DecodeOutcome decode_filters(std::string_view raw, const std::vector<FilterStep>& steps, std::size_t cap);

}  // namespace pdf_reader
