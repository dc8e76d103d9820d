/*
 * Finds the raw extent of a stream object and the /Length its dictionary declares, working from
 * the input bytes. locate_stream first searches from the value start for `endobj`, then for
 * `stream` before it, asks the reader where the data begins, and then searches for `endstream`.
 * Each search is charged to the shared ScanBudget, measured from its start to what it found or to
 * the end of the input. declared_length scans the dictionary text backwards for the last /Length
 * key and resolves a `N G R` reference through the object table.
 */
#include "zezav_ivoridovid/syntax/stream_location.hpp"

#include <limits>

#include "pdf_reader/syntax/bytes.hpp"
#include "pdf_reader/syntax/keywords.hpp"
#include "zezav_ivoridovid/syntax/raw_search.hpp"

namespace zezav_ivoridovid {
namespace {

constexpr std::string_view length_key = "/Length";

std::size_t skip_white_space(std::string_view bytes, std::size_t pos) {
    while (pos < bytes.size() && pdf_reader::is_white_space(static_cast<unsigned char>(bytes[pos]))) ++pos;
    return pos;
}

std::size_t skip_digit_run(std::string_view bytes, std::size_t pos) {
    while (pos < bytes.size() && pdf_reader::is_digit(static_cast<unsigned char>(bytes[pos]))) ++pos;
    return pos;
}

// The generation digits of `G R` after an object number at `pos`, when the reference is complete.
std::optional<std::string_view> reference_generation(std::string_view bytes, std::size_t pos) {
    // At least one white-space byte must separate the object number from the generation, so `12 0
    // R` qualifies and a number followed directly by a delimiter does not.
    const std::size_t generation_start = skip_white_space(bytes, pos);
    if (generation_start == pos) return std::nullopt;
    const std::size_t generation_end = skip_digit_run(bytes, generation_start);
    if (generation_end == generation_start) return std::nullopt;
    // `R` must come after white space and end its token, so `12 0R` and `12 0 RG` are not
    // references, and the number is then read as a plain length.
    const std::size_t keyword = skip_white_space(bytes, generation_end);
    if (keyword == generation_end || keyword >= bytes.size() || bytes[keyword] != 'R' ||
        !pdf_reader::is_token_boundary(bytes, keyword + 1)) {
        return std::nullopt;
    }
    return bytes.substr(generation_start, generation_end - generation_start);
}

}  // namespace

std::optional<std::int64_t> declared_length(std::string_view bytes, std::size_t text_start, std::size_t text_end,
                                            const ObjectTableView& document) {
    const std::string_view text = bytes.substr(text_start, text_end - text_start);
    // The last match wins. A match whose token does not end right after the key is passed over,
    // and the search resumes before it.
    std::size_t key = text.rfind(length_key);
    while (key != std::string_view::npos &&
           !pdf_reader::is_token_boundary(bytes, text_start + key + length_key.size())) {
        // At key 0 there is nothing earlier to search, and `key - 1` would wrap, so the loop ends
        // with npos.
        key = key == 0 ? std::string_view::npos : text.rfind(length_key, key - 1);
    }
    if (key == std::string_view::npos) return std::nullopt;

    const std::size_t digits_start = skip_white_space(bytes, text_start + key + length_key.size());
    const std::size_t digits_end = skip_digit_run(bytes, digits_start);
    if (digits_end == digits_start) return std::nullopt;
    // The parsed number is checked in both branches below, against the limits of whichever form
    // follows it.
    const auto number = parse_unsigned_digits(bytes.substr(digits_start, digits_end - digits_start));

    if (const auto generation_digits = reference_generation(bytes, digits_end)) {
        const auto generation = parse_unsigned_digits(*generation_digits);
        // An object number past 32 bits or a generation past 16 bits gives nothing rather than a
        // truncated PdfObjectId.
        if (!number || *number > std::numeric_limits<std::uint32_t>::max() || !generation ||
            *generation > std::numeric_limits<std::uint16_t>::max()) {
            return std::nullopt;
        }
        const auto value = document.integer_object(
            PdfObjectId{static_cast<std::uint32_t>(*number), static_cast<std::uint16_t>(*generation)});
        // When the table has no integer for the id, or the integer is negative, nothing is
        // returned.
        if (!value || *value < 0) return std::nullopt;
        return value;
    }
    // A direct length must fit int64_t to be returned as a signed value.
    if (!number || *number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

std::optional<RawStreamLocation> locate_stream(std::string_view bytes, std::size_t value_start,
                                               const ObjectTableView& document, ScanBudget& budget) {
    // `endobj` is searched first so that the search for the `stream` keyword can be bounded by it.
    const auto endobj = find_bounded_keyword(bytes, bytes.size(), "endobj", value_start);
    // The bytes searched are charged even when the search fails, in which case the charge runs
    // from value_start to the end of the input.
    budget.charge_searched((endobj ? *endobj : bytes.size()) - value_start);
    if (!endobj) return std::nullopt;

    constexpr std::string_view stream_keyword = "stream";
    const auto keyword = find_bounded_keyword(bytes, *endobj, stream_keyword, value_start);
    // The keyword must leave at least one byte after it for the EOL marker; a keyword that ends
    // the input gives nothing.
    if (!keyword || *keyword + stream_keyword.size() >= bytes.size()) return std::nullopt;

    const auto data_start = pdf_reader::stream_data_start(bytes, *keyword + stream_keyword.size());
    if (!data_start) return std::nullopt;

    RawStreamLocation location;
    location.data_start = *data_start;
    // `endstream` is searched to the end of the input, not bounded by `endobj`, and may be absent;
    // the location is still returned then.
    location.endstream_offset = find_bounded_keyword(bytes, bytes.size(), "endstream", location.data_start);
    budget.charge_searched((location.endstream_offset ? *location.endstream_offset : bytes.size()) -
                           location.data_start);
    // /Length is read only from the dictionary text between value_start and the `stream` keyword.
    location.declared_length = declared_length(bytes, value_start, *keyword, document);
    return location;
}

}  // namespace zezav_ivoridovid
