/*
 * Inflates zlib data through a 64 KiB output chunk. The loop feeds input, calls inflate, appends
 * what each call produced to a CappedOutput, and repeats while zlib reports progress. Inflater
 * ties zlib's init and end calls to its scope, so every return path releases the stream. After the
 * loop, the last zlib code and the amount produced decide between a partial result and a failure.
 */
#include "pdf_reader/filters/flate_decode.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>

#include "pdf_reader/filters/capped_output.hpp"
#include "pdf_reader/filters/step_outcome.hpp"

namespace pdf_reader {
namespace {

constexpr std::string_view filter_name = "FlateDecode";
constexpr std::size_t chunk_size = 64 * 1024;

// Owns a zlib inflate stream.
class Inflater {
public:
    // ready_ records whether inflateInit succeeded, so the destructor ends only a stream that was
    // set up.
    Inflater() { ready_ = inflateInit(&stream_) == Z_OK; }
    ~Inflater() {
        if (ready_) inflateEnd(&stream_);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    bool ready() const { return ready_; }
    z_stream& stream() { return stream_; }

private:
    z_stream stream_{};
    bool ready_ = false;
};

std::string zlib_reason(const z_stream& stream, int code) {
    // zlib's own message is used first whenever zlib set one.
    if (stream.msg != nullptr) return stream.msg;
    if (code == Z_NEED_DICT) return "compressed data needs a preset dictionary";
    return "zlib error " + std::to_string(code);
}

}  // namespace

DecodeOutcome decode_flate(std::string_view input, std::size_t cap) {
    if (input.empty()) return decoded({});
    Inflater inflater;
    if (!inflater.ready()) return decode_failed(filter_name, "cannot initialise zlib");
    z_stream& stream = inflater.stream();

    CappedOutput output(cap);
    std::array<unsigned char, chunk_size> chunk;
    std::size_t remaining_input = input.size();
    auto* next_input = reinterpret_cast<const unsigned char*>(input.data());
    int code = Z_OK;
    while (code == Z_OK) {
        if (stream.avail_in == 0) {
            if (remaining_input == 0) break;  // data cut short before the end of the stream
            // avail_in is a uInt, so input larger than UINT_MAX is fed in several slices.
            const auto take = static_cast<uInt>(std::min<std::size_t>(remaining_input, UINT_MAX));
            stream.next_in = const_cast<unsigned char*>(next_input);  // zlib's API is not const-correct
            stream.avail_in = take;
            next_input += take;
            remaining_input -= take;
        }
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        code = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = chunk.size() - stream.avail_out;
        // Checking after each call stops a highly compressed stream at most one chunk after the
        // cap is passed.
        if (!output.append(std::string_view(reinterpret_cast<const char*>(chunk.data()), produced))) {
            return decode_too_large(filter_name, cap);
        }
        // Z_BUF_ERROR only says no progress was possible: more input is needed.
        if (code == Z_BUF_ERROR && stream.avail_in == 0) code = Z_OK;
    }
    // An error that comes after some output falls through, and the bytes inflated so far are
    // returned.
    if (code != Z_OK && code != Z_STREAM_END && output.size() == 0) {
        return decode_failed(filter_name, zlib_reason(stream, code));
    }
    // Z_OK at this point means the input ran out before the end of the stream.
    if (code == Z_OK && output.size() == 0) {
        return decode_failed(filter_name, "compressed data ends before any output");
    }
    return decoded(output.take());
}

}  // namespace pdf_reader
