/*
 * Runs a stream's /Filter chain. Each name is expanded to its full form and sent to its decoder,
 * and that decoder's output becomes the input of the next step. Flate and LZW output also passes
 * through the predictor stage. Crypt entries are skipped, and the chain halts before the first
 * image codec. Every step and the final result are held to the same cap, and the outcome of the
 * first failing step is returned as it is.
 */
#include "pdf_reader/filters/filter_chain.hpp"

#include "pdf_reader/filters/ascii85_decode.hpp"
#include "pdf_reader/filters/ascii_hex_decode.hpp"
#include "pdf_reader/filters/filter_names.hpp"
#include "pdf_reader/filters/flate_decode.hpp"
#include "pdf_reader/filters/lzw_decode.hpp"
#include "pdf_reader/filters/predictor.hpp"
#include "pdf_reader/filters/run_length_decode.hpp"
#include "pdf_reader/filters/step_outcome.hpp"

namespace pdf_reader {
namespace {

// Real files chain two or three filters; a long chain is hostile, and each
// step may cost up to the cap.
constexpr std::size_t max_steps = 32;

// Only FlateDecode and LZWDecode go through this, so /Predictor has no effect on the other
// filters. A failed decode is passed on without trying to undo a predictor.
DecodeOutcome with_predictor(DecodeOutcome outcome, const FilterParameters& parameters, std::size_t cap,
                             std::string_view filter) {
    if (outcome.status != DecodeStatus::Ok || parameters.predictor == 1) return outcome;
    return undo_predictor(outcome.data, parameters, cap, filter);
}

// Null for a name that no decoder handles.
std::optional<DecodeOutcome> decode_step(std::string_view name, std::string_view input,
                                         const FilterParameters& parameters, std::size_t cap) {
    if (name == "FlateDecode") return with_predictor(decode_flate(input, cap), parameters, cap, name);
    if (name == "LZWDecode") {
        return with_predictor(decode_lzw(input, parameters.early_change, cap), parameters, cap, name);
    }
    if (name == "ASCIIHexDecode") return decode_ascii_hex(input, cap);
    if (name == "ASCII85Decode") return decode_ascii85(input, cap);
    if (name == "RunLengthDecode") return decode_run_length(input, cap);
    return std::nullopt;
}

// Builds an outcome with empty data and no stopped_at.
DecodeOutcome failure(DecodeStatus status, std::string error) {
    DecodeOutcome outcome;
    outcome.status = status;
    outcome.error = std::move(error);
    return outcome;
}

}  // namespace

DecodeOutcome decode_filters(std::string_view raw, const std::vector<FilterStep>& steps, std::size_t cap) {
    if (steps.size() > max_steps) {
        return failure(DecodeStatus::Failed, "the stream chains " + std::to_string(steps.size()) +
                                                 " filters, more than " + std::to_string(max_steps));
    }
    std::string current;  // output of the last decoding step
    bool decoded_any = false;
    std::string_view data = raw;
    std::optional<std::string> stopped_at;
    // data points into current after each step, so current is replaced only after the next decoder
    // has finished reading data.
    for (const FilterStep& step : steps) {
        const std::string_view name = canonical_filter_name(step.name);
        // Example: [Fl, DCT] inflates the bytes, then stops with stopped_at set to "DCTDecode" and
        // the inflated bytes as the data.
        if (is_image_filter(name)) {
            stopped_at = std::string(name);
            break;
        }
        if (name == "Crypt") continue;  // decryption already happened while loading
        std::optional<DecodeOutcome> outcome = decode_step(name, data, step.parameters, cap);
        // An unknown name fails the whole chain, even when the later steps are known.
        if (!outcome) return failure(DecodeStatus::Failed, "unknown filter /" + step.name);
        if (outcome->status != DecodeStatus::Ok) return std::move(*outcome);
        current = std::move(outcome->data);
        data = current;
        decoded_any = true;
    }
    // Raw bytes handed back unchanged obey the cap as well.
    if (data.size() > cap) {
        // Decoded steps already keep within the cap, so this mostly catches raw bytes that come
        // back when no decoder ran. stopped_at is kept, so the caller still sees the image filter.
        DecodeOutcome outcome = failure(DecodeStatus::TooLarge, "stream data of " + std::to_string(data.size()) +
                                                                    " bytes exceeds the cap of " +
                                                                    std::to_string(cap) + " bytes");
        outcome.stopped_at = std::move(stopped_at);
        return outcome;
    }
    DecodeOutcome outcome;
    // When no decoder ran (an empty chain, only Crypt, or an image filter first), the raw bytes
    // are copied.
    outcome.data = decoded_any ? std::move(current) : std::string(raw);
    outcome.stopped_at = std::move(stopped_at);
    return outcome;
}

}  // namespace pdf_reader
