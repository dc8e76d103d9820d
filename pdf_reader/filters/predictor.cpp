/*
 * Reverses the TIFF and PNG predictors that were applied before compression. undo_predictor checks
 * the predictor number, derives a RowLayout from /Colors, /BitsPerComponent and /Columns, and
 * hands the data to undo_png or undo_tiff. PNG data carries one type byte per row and is decoded
 * row by row into a new buffer, using the decoded row above. TIFF data is decoded in place on a
 * copy, sample by sample, by adding the sample one pixel to the left. Both check the output size
 * against the cap before allocating.
 */
#include "pdf_reader/filters/predictor.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "pdf_reader/filters/step_outcome.hpp"

namespace pdf_reader {
namespace {

constexpr int no_prediction = 1;
constexpr int tiff_predictor = 2;
constexpr int first_png_predictor = 10;
constexpr int last_png_predictor = 15;
constexpr int max_colors = 32;

struct RowLayout {
    std::size_t row_bytes = 0;     // bytes of one decoded row
    std::size_t pixel_bytes = 0;   // distance to the corresponding byte of the previous pixel, at least 1
};

bool valid_bit_depth(int bits) {
    return bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16;
}

// Null when the parameters describe no sensible row.
std::optional<RowLayout> row_layout(const FilterParameters& parameters) {
    if (parameters.colors < 1 || parameters.colors > max_colors || parameters.columns < 1 ||
        !valid_bit_depth(parameters.bits_per_component)) {
        return std::nullopt;
    }
    // At most 32 * 16 * 2^31 bits: no overflow in 64 bits.
    const auto pixel_bits = static_cast<std::uint64_t>(parameters.colors) * parameters.bits_per_component;
    const std::uint64_t row_bits = pixel_bits * static_cast<std::uint64_t>(parameters.columns);
    // Both sizes round up to whole bytes. 3 colours of 8 bits over 10 columns give row_bytes 30
    // and pixel_bytes 3; 1 colour of 1 bit over 10 columns gives row_bytes 2 and pixel_bytes 1.
    return RowLayout{static_cast<std::size_t>((row_bits + 7) / 8), static_cast<std::size_t>((pixel_bits + 7) / 8)};
}

unsigned char paeth(unsigned char left, unsigned char up, unsigned char up_left) {
    // The arithmetic is done in int, so the estimate may fall outside 0 to 255 without wrapping.
    const int estimate = left + up - up_left;
    const int distance_left = std::abs(estimate - left);
    const int distance_up = std::abs(estimate - up);
    const int distance_up_left = std::abs(estimate - up_left);
    // Ties go to left first, then up, then up_left.
    if (distance_left <= distance_up && distance_left <= distance_up_left) return left;
    if (distance_up <= distance_up_left) return up;
    return up_left;
}

// Decodes one PNG row in place; `previous` is the decoded row above (zeros for the first).
bool undo_png_row(unsigned char type, unsigned char* row, const unsigned char* previous, std::size_t length,
                  std::size_t pixel_bytes) {
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char left = i >= pixel_bytes ? row[i - pixel_bytes] : 0;
        const unsigned char up = previous[i];
        const unsigned char up_left = i >= pixel_bytes ? previous[i - pixel_bytes] : 0;
        switch (type) {
            case 0: break;
            case 1: row[i] = static_cast<unsigned char>(row[i] + left); break;
            case 2: row[i] = static_cast<unsigned char>(row[i] + up); break;
            // left + up is computed in int, so the average of 200 and 100 is 150 rather than a
            // wrapped value.
            case 3: row[i] = static_cast<unsigned char>(row[i] + (left + up) / 2); break;
            case 4: row[i] = static_cast<unsigned char>(row[i] + paeth(left, up, up_left)); break;
            // Row types above 4 fail the step.
            default: return false;
        }
    }
    return true;
}

DecodeOutcome undo_png(std::string_view data, RowLayout layout, std::size_t cap, std::string_view filter) {
    const std::size_t stride = layout.row_bytes + 1;
    // Example: row_bytes 4 gives a stride of 5. 12 bytes are 2 whole rows plus a 2-byte tail, so
    // there are 3 rows and 4 + 4 + 1 = 9 output bytes. A 1-byte tail is only a type byte and
    // yields nothing.
    const std::size_t rows = data.size() / stride + (data.size() % stride > 1 ? 1 : 0);
    const std::size_t output_size = data.size() / stride * layout.row_bytes +
                                    (data.size() % stride > 1 ? data.size() % stride - 1 : 0);
    // The output size is known before decoding, so the cap is checked once, before allocating.
    if (output_size > cap) return decode_too_large(filter, cap);

    std::string output(output_size, '\0');
    // A row longer than the data never exists in full, so the zero row above is bounded by the data too.
    const std::string zero_row(std::min(layout.row_bytes, output_size), '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    for (std::size_t row = 0; row < rows; ++row) {
        const std::size_t source = row * stride;
        // Only the last row can be shorter than row_bytes.
        const std::size_t length = std::min(layout.row_bytes, data.size() - source - 1);
        unsigned char* target = out + row * layout.row_bytes;
        std::copy_n(data.data() + source + 1, length, reinterpret_cast<char*>(target));
        // The row above is read back from output, so it is already decoded, as the Up, Average and
        // Paeth types need.
        const auto* previous = row == 0 ? reinterpret_cast<const unsigned char*>(zero_row.data())
                                        : target - layout.row_bytes;
        // The type comes from each row's own first byte, so predictor values 10 to 15 all decode
        // the same way.
        if (!undo_png_row(static_cast<unsigned char>(data[source]), target, previous, length, layout.pixel_bytes)) {
            return decode_failed(filter, "unknown PNG row type " + std::to_string(static_cast<unsigned char>(data[source])));
        }
    }
    return decoded(std::move(output));
}

// Sample `index` of a row packed at `bits` per sample, big-endian within bytes and across 16-bit samples.
unsigned read_sample(const unsigned char* row, std::size_t index, int bits) {
    // 16-bit samples are big-endian byte pairs.
    if (bits == 16) return static_cast<unsigned>(row[2 * index] << 8 | row[2 * index + 1]);
    if (bits == 8) return row[index];
    const std::size_t bit = index * static_cast<std::size_t>(bits);
    // Example: 2-bit sample 5 starts at bit 10, so it is in byte 1 with a shift of 8 - 2 - 2 = 4.
    const int shift = 8 - bits - static_cast<int>(bit % 8);
    return (row[bit / 8] >> shift) & ((1u << bits) - 1);
}

void write_sample(unsigned char* row, std::size_t index, int bits, unsigned value) {
    if (bits == 16) {
        row[2 * index] = static_cast<unsigned char>(value >> 8);
        row[2 * index + 1] = static_cast<unsigned char>(value);
        return;
    }
    if (bits == 8) {
        row[index] = static_cast<unsigned char>(value);
        return;
    }
    const std::size_t bit = index * static_cast<std::size_t>(bits);
    const int shift = 8 - bits - static_cast<int>(bit % 8);
    const unsigned mask = ((1u << bits) - 1) << shift;
    // Only the sample's own bits change, and the other samples that share the byte are kept.
    row[bit / 8] = static_cast<unsigned char>((row[bit / 8] & ~mask) | ((value << shift) & mask));
}

DecodeOutcome undo_tiff(std::string_view data, const FilterParameters& parameters, RowLayout layout,
                        std::size_t cap, std::string_view filter) {
    if (data.size() > cap) return decode_too_large(filter, cap);
    // The copy has the same size as the input, which is why the cap is checked against the input
    // size.
    std::string output(data);
    const int bits = parameters.bits_per_component;
    const auto colors = static_cast<std::size_t>(parameters.colors);
    const unsigned sample_mask = (1u << bits) - 1;
    auto* bytes = reinterpret_cast<unsigned char*>(output.data());
    // TIFF rows have no type byte, so rows lie exactly row_bytes apart.
    for (std::size_t start = 0; start < output.size(); start += layout.row_bytes) {
        const std::size_t length = std::min(layout.row_bytes, output.size() - start);
        // Only whole samples of a partial last row are decoded.
        const std::size_t samples = std::min(length * 8 / static_cast<std::size_t>(bits),
                                             colors * static_cast<std::size_t>(parameters.columns));
        unsigned char* row = bytes + start;
        // The first pixel's colours stay as they are, and each later sample adds the decoded
        // sample one pixel back. With 8 bits and one colour, [10, 5, 250] becomes [10, 15, 9],
        // because the mask turns 265 into 9.
        for (std::size_t sample = colors; sample < samples; ++sample) {
            const unsigned sum = read_sample(row, sample, bits) + read_sample(row, sample - colors, bits);
            write_sample(row, sample, bits, sum & sample_mask);
        }
    }
    return decoded(std::move(output));
}

}  // namespace

DecodeOutcome undo_predictor(std::string_view data, const FilterParameters& parameters, std::size_t cap,
                             std::string_view filter) {
    const int predictor = parameters.predictor;
    const bool png = predictor >= first_png_predictor && predictor <= last_png_predictor;
    // Predictor 1 copies the data unchanged but is still held to the cap.
    if (predictor == no_prediction) {
        if (data.size() > cap) return decode_too_large(filter, cap);
        return decoded(std::string(data));
    }
    if (predictor != tiff_predictor && !png) {
        return decode_failed(filter, "unsupported predictor " + std::to_string(predictor));
    }
    const auto layout = row_layout(parameters);
    // Rejects colours outside 1 to 32, columns below 1, and bit depths other than 1, 2, 4, 8 and
    // 16.
    if (!layout) return decode_failed(filter, "invalid /Colors, /BitsPerComponent or /Columns for the predictor");
    if (png) return undo_png(data, *layout, cap, filter);
    return undo_tiff(data, parameters, *layout, cap, filter);
}

}  // namespace pdf_reader
