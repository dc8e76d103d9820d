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

// Applies the steps in order. No step may produce more than `cap` bytes, and
// bytes handed back undecoded (no filters, Crypt only, or data before an
// image codec) obey the cap too: exceeding it yields TooLarge, any other fault
// Failed; `data` is empty unless the status is Ok. Image codecs (DCTDecode,
// JPXDecode, JBIG2Decode, CCITTFaxDecode) are not decoded: decoding stops
// before the first of them and returns the data as it is there. Crypt passes
// data through, as decryption happens while loading. A chain of more than 32
// filters fails. Damaged data: see the individual decoders in this folder
// (FlateDecode keeps what inflated before damage).
DecodeOutcome decode_filters(std::string_view raw, const std::vector<FilterStep>& steps, std::size_t cap);

}  // namespace pdf_reader
