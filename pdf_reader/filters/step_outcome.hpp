/*
 * Builds the three shapes of DecodeOutcome the filters return: decoded data with status and error
 * left at their defaults, a Failed outcome whose error reads "filter: reason", and a TooLarge
 * outcome whose error names the filter and the cap.
 */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "pdf_reader/filters/filter_chain.hpp"

namespace pdf_reader {

// Helpers the individual filters use to build their results uniformly.
inline DecodeOutcome decoded(std::string data) {
    DecodeOutcome outcome;
    outcome.data = std::move(data);
    return outcome;
}

inline DecodeOutcome decode_failed(std::string_view filter, std::string_view reason) {
    DecodeOutcome outcome;
    outcome.status = DecodeStatus::Failed;
    outcome.error = std::string(filter) + ": " + std::string(reason);
    return outcome;
}

inline DecodeOutcome decode_too_large(std::string_view filter, std::size_t cap) {
    DecodeOutcome outcome;
    outcome.status = DecodeStatus::TooLarge;
    // Example: filter "F" with a cap of 1024 gives "F output exceeds the cap of 1024 bytes".
    outcome.error = std::string(filter) + " output exceeds the cap of " + std::to_string(cap) + " bytes";
    return outcome;
}

}  // namespace pdf_reader
