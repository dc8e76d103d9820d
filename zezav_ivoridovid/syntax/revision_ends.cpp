/*
 * Finds where each walked revision's file end lies. Every bounded `startxref` in the input is
 * visited in order, skipping those inside merged stream data spans. Each remaining one must be
 * followed by an offset and `%%EOF`. Its end position is kept when the offset names a walked
 * section, either directly or after white space.
 */
#include "zezav_ivoridovid/syntax/revision_ends.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "pdf_reader/syntax/bytes.hpp"
#include "pdf_reader/syntax/keywords.hpp"
#include "zezav_ivoridovid/syntax/raw_search.hpp"

namespace zezav_ivoridovid {
namespace {

std::size_t skip_white_space(std::string_view bytes, std::size_t pos) {
    while (pos < bytes.size() && pdf_reader::is_white_space(static_cast<unsigned char>(bytes[pos]))) ++pos;
    return pos;
}

// A file end written at `keyword`: `startxref`, a section offset and `%%EOF`.
struct FileEnd {
    std::uint64_t section = 0;
    std::size_t end = 0;  // just past the marker and its EOL marker
};

// `keyword` is the position of `startxref`. White space may come before the digits and between the
// digits and `%%EOF`. The end adds the length of any EOL right after the marker, which is 0 when
// there is none.
std::optional<FileEnd> read_file_end(std::string_view bytes, std::size_t keyword) {
    const std::size_t digits = skip_white_space(bytes, keyword + std::string_view("startxref").size());
    std::size_t pos = digits;
    while (pos < bytes.size() && pdf_reader::is_digit(static_cast<unsigned char>(bytes[pos]))) ++pos;
    const auto section = parse_unsigned_digits(bytes.substr(digits, pos - digits));
    pos = skip_white_space(bytes, pos);
    constexpr std::string_view marker = "%%EOF";
    if (!section || !bytes.substr(pos).starts_with(marker)) return std::nullopt;
    pos += marker.size();
    return FileEnd{*section, pos + pdf_reader::eol_length_at(bytes, pos)};
}

using Span = std::pair<std::uint64_t, std::uint64_t>;  // from a stream's data start to its `endstream`

// The stream data spans, merged where they overlap, in file order.
std::vector<Span> stream_data_spans(const std::map<PdfObjectId, RawStreamLocation>& streams) {
    std::vector<Span> spans;
    for (const auto& [id, location] : streams) {
        // Streams whose `endstream` is unknown contribute no span.
        if (location.endstream_offset) spans.emplace_back(location.data_start, *location.endstream_offset);
    }
    std::sort(spans.begin(), spans.end());
    std::vector<Span> merged;
    for (const auto& span : spans) {
        // After sorting by start, spans that overlap or touch are merged: (10,20), (15,30) and
        // (30,40) become (10,40), because 30 <= 30.
        if (!merged.empty() && span.first <= merged.back().second) {
            merged.back().second = std::max(merged.back().second, span.second);
        } else {
            merged.push_back(span);
        }
    }
    return merged;
}

bool inside(const std::vector<Span>& spans, std::uint64_t pos) {
    // upper_bound finds the first span starting after `pos`, so the one before it is the only span
    // that could hold it. This relies on the spans being sorted and disjoint. Ends are exclusive:
    // with (10,40), 10 is inside and 40 is not.
    const auto after = std::upper_bound(spans.begin(), spans.end(), pos,
                                        [](std::uint64_t p, const Span& span) { return p < span.first; });
    return after != spans.begin() && pos < std::prev(after)->second;
}

}  // namespace

std::set<std::uint64_t> find_revision_ends(std::string_view bytes, const std::vector<Revision>& revisions,
                                           const std::map<PdfObjectId, RawStreamLocation>& streams) {
    std::set<std::uint64_t> sections;
    for (const Revision& revision : revisions) sections.insert(revision.offset);
    const auto spans = stream_data_spans(streams);
    std::set<std::uint64_t> ends;
    for (auto keyword = pdf_reader::find_bounded_keyword(bytes, "startxref", 0); keyword;
         keyword = pdf_reader::find_bounded_keyword(bytes, "startxref", *keyword + 1)) {
        if (inside(spans, *keyword)) continue;
        const auto file_end = read_file_end(bytes, *keyword);
        if (!file_end) continue;
        // The walk reads the newest section after the white space its offset may point at.
        if (sections.contains(file_end->section) || sections.contains(skip_white_space(bytes, file_end->section)))
            ends.insert(file_end->end);
    }
    return ends;
}

}  // namespace zezav_ivoridovid
