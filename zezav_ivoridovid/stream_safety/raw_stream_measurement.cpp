/*
 * Finds stream keywords in the raw input and judges each stream's EOL markers and /Length against
 * the bytes around its endstream. raw_stream_data_starts and find_raw_stream_keywords scan the
 * input forward, so both position lists are ascending, which the lower_bound in find_endstream
 * relies on. inspect_raw_stream_measurements takes a stream's data start, declared length and any
 * endstream already known. It settles on one endstream and appends the stream's id to the
 * summary's EOL-violation or length-mismatch list.
 */
#include "zezav_ivoridovid/stream_safety/raw_stream_measurement.hpp"

#include <algorithm>
#include <cstddef>

#include "pdf_reader/syntax/bytes.hpp"
#include "pdf_reader/syntax/keywords.hpp"
#include "zezav_ivoridovid/stream_safety/stream_safety_summary.hpp"

namespace zezav_ivoridovid {
namespace {

constexpr std::string_view stream_keyword = "stream";
constexpr std::string_view endstream_keyword = "endstream";

// Checks the bounds before substr, so positions at or past the end yield false instead of
// throwing.
bool holds(std::string_view input, std::uint64_t position, std::string_view text) {
    return position <= input.size() && input.size() - position >= text.size() &&
           input.substr(static_cast<std::size_t>(position), text.size()) == text;
}

bool is_eol_byte(std::string_view input, std::uint64_t position) {
    return position < input.size() && (input[position] == '\r' || input[position] == '\n');
}

bool bounded_endstream_at(std::string_view input, std::uint64_t position) {
    return pdf_reader::is_bounded_keyword_at(input, position, endstream_keyword);
}

// Where the EOL marker right before `endstream` starts, if there is one.
std::optional<std::uint64_t> closing_eol_start(std::string_view input, std::uint64_t endstream) {
    const std::size_t eol = pdf_reader::eol_length_before(input, endstream);
    if (eol == 0) return std::nullopt;
    return endstream - eol;
}

// `stream` then LF, or `stream` then CR LF, right before the data.
bool opening_eol_valid(std::string_view input, std::uint64_t data_start) {
    // Accepts only the keyword then LF, or the keyword then CR LF. With the keyword at bytes 2 to
    // 7 and CR LF at 8 and 9, data_start 10 passes; a lone CR fails the first test.
    if (data_start == 0 || data_start > input.size() || input[data_start - 1] != '\n') return false;
    if (data_start >= 1 + stream_keyword.size() && holds(input, data_start - 1 - stream_keyword.size(), stream_keyword))
        return true;
    return data_start >= 2 + stream_keyword.size() && input[data_start - 2] == '\r' &&
           holds(input, data_start - 2 - stream_keyword.size(), stream_keyword);
}

// The keyword at data_start + length itself or after exactly one EOL marker.
std::optional<std::uint64_t> endstream_after_declared_length(std::string_view input, std::uint64_t end) {
    if (end > input.size()) return std::nullopt;
    if (bounded_endstream_at(input, end)) return end;
    std::uint64_t after = end;
    if (holds(input, end, "\r\n")) {
        after = end + 2;
    } else if (is_eol_byte(input, end)) {
        after = end + 1;
    } else {
        return std::nullopt;
    }
    if (bounded_endstream_at(input, after)) return after;
    return std::nullopt;
}

// Clamps at UINT64_MAX so a huge /Length cannot wrap to a small position; callers in this file
// pass a non-negative b.
std::uint64_t saturating_add(std::uint64_t a, std::int64_t b) {
    const auto unsigned_b = static_cast<std::uint64_t>(b);
    return a > UINT64_MAX - unsigned_b ? UINT64_MAX : a + unsigned_b;
}

}  // namespace

// Each search resumes one byte after the last hit; a keyword for which stream_data_start finds no
// data start is skipped.
std::vector<std::uint64_t> raw_stream_data_starts(std::string_view input) {
    std::vector<std::uint64_t> starts;
    for (auto at = pdf_reader::find_bounded_keyword(input, stream_keyword, 0); at;
         at = pdf_reader::find_bounded_keyword(input, stream_keyword, *at + 1)) {
        if (const auto start = pdf_reader::stream_data_start(input, *at + stream_keyword.size())) {
            starts.push_back(*start);
        }
    }
    return starts;
}

RawStreamKeywords find_raw_stream_keywords(std::string_view input) {
    RawStreamKeywords keywords;
    keywords.data_starts = raw_stream_data_starts(input);
    for (auto at = pdf_reader::find_bounded_keyword(input, endstream_keyword, 0); at;
         at = pdf_reader::find_bounded_keyword(input, endstream_keyword, *at + 1)) {
        keywords.endstreams.push_back(*at);
    }
    return keywords;
}

std::optional<std::uint64_t> find_endstream(std::string_view input, const std::vector<std::uint64_t>& endstreams,
                                            std::uint64_t data_start, std::optional<std::int64_t> length) {
    // Takes the first endstream at or after the data start; if there is none, the stream has no
    // end.
    const auto first = std::lower_bound(endstreams.begin(), endstreams.end(), data_start);
    if (first == endstreams.end()) return std::nullopt;
    if (length) {
        const std::uint64_t end = saturating_add(data_start, *length);
        // An EOL marker starts at most two bytes before its keyword, so later keywords cannot match.
        const std::uint64_t last_candidate = saturating_add(end, 2);
        // With data_start 100 and /Length 50, end is 150, so only keywords up to 152 are tried.
        // One at 151 with an LF at 150 wins over an earlier stray keyword.
        for (auto it = first; it != endstreams.end() && *it <= last_candidate; ++it) {
            if (closing_eol_start(input, *it) == end) return *it;
        }
    }
    // Without a length, or when no candidate's EOL starts at the declared end, the first keyword
    // is taken.
    return *first;
}

bool declared_stream_end_matches(std::string_view input, std::uint64_t data_start, std::int64_t length,
                                 std::uint64_t endstream) {
    if (length < 0 || !bounded_endstream_at(input, endstream)) return false;
    const std::uint64_t end = saturating_add(data_start, length);
    // Accepts endstream right at the end, one EOL byte later, or after CR LF.
    return end == endstream || (end + 1 == endstream && is_eol_byte(input, end)) ||
           (end + 2 == endstream && holds(input, end, "\r\n"));
}

void inspect_raw_stream_measurements(PdfObjectId id, std::uint64_t data_start, std::optional<std::int64_t> length,
                                     std::optional<std::uint64_t> endstream, std::string_view input,
                                     const RawStreamKeywords& keywords, StreamSafetySummary& summary) {
    // A negative /Length is treated as if none were declared.
    if (length && *length < 0) length.reset();
    const bool opening_valid = opening_eol_valid(input, data_start);
    const auto record = [&](bool eol_violation, bool length_mismatch) {
        if (eol_violation) summary.eol_violation_streams.push_back(id);
        if (length_mismatch) summary.length_mismatch_streams.push_back(id);
    };

    if (length && data_start <= input.size()) {
        // Data such as an embedded PDF file holds keywords of its own; a declared length that
        // reaches a closing keyword wins over the first keyword after the data start.
        if (const auto declared = endstream_after_declared_length(input, saturating_add(data_start, *length))) {
            // This overrides an endstream passed in by the caller.
            endstream = declared;
        }
    }
    if (!endstream && data_start <= input.size()) {
        endstream = find_endstream(input, keywords.endstreams, data_start, length);
    }
    // With no usable endstream, the stream is an EOL violation and, when it declares a length,
    // also a length mismatch.
    if (!endstream || data_start > input.size() || *endstream > input.size()) {
        record(true, length.has_value());
        return;
    }

    const std::uint64_t end = length ? saturating_add(data_start, *length) : 0;
    // Some writers end the data with NUL CR, count both in /Length and close with a lone LF.
    if (length && *length >= 2 && declared_stream_end_matches(input, data_start, *length, *endstream) &&
        *endstream == end + 1 && end < input.size() && input[end - 2] == '\0' && input[end - 1] == '\r' &&
        input[end] == '\n') {
        // For example, data ending in NUL CR at end-2 and end-1, with LF at end and endstream at
        // end+1, counts as a matching length; only the opening EOL is judged.
        record(!opening_valid, false);
        return;
    }

    const auto eol_start = closing_eol_start(input, *endstream);
    // A missing EOL marker before endstream is itself an EOL violation.
    if (!eol_start) {
        record(true, length.has_value());
        return;
    }
    // Clamped to 0 when the EOL starts before the data does.
    const std::uint64_t raw_length = *eol_start >= data_start ? *eol_start - data_start : 0;
    // Data whose last byte is a CR, closed by a lone LF, shows CR LF before the keyword; its
    // length counts that CR.
    const bool data_ends_in_cr = *eol_start + 2 == *endstream && *eol_start >= data_start;
    const bool length_matches =
        length && (static_cast<std::uint64_t>(*length) == raw_length ||
                   (data_ends_in_cr && static_cast<std::uint64_t>(*length) == raw_length + 1));
    // With data_start 100 and CR LF at 158 before endstream at 160, raw_length is 58, so a /Length
    // of 58 or 59 matches. The opening EOL alone decides the EOL verdict.
    record(!opening_valid, !length_matches);
}

}  // namespace zezav_ivoridovid
