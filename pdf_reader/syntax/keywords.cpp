/*
 * Finds PDF keywords in raw bytes only where they stand as whole tokens, and finds where a
 * stream's data begins. find_bounded_keyword tries each substring match in turn and returns the
 * first that is_bounded_keyword_at accepts. stream_data_start steps over SPACE and TAB bytes and
 * then requires exactly one EOL marker.
 */
#include "pdf_reader/syntax/keywords.hpp"

#include <algorithm>

#include "pdf_reader/syntax/bytes.hpp"

namespace pdf_reader {

bool is_bounded_keyword_at(std::string_view bytes, std::size_t position, std::string_view keyword) {
    // Checking position <= size first means substr never throws; a position equal to the size
    // gives an empty view.
    return position <= bytes.size() && bytes.substr(position, keyword.size()) == keyword &&
           is_token_boundary(bytes, static_cast<std::ptrdiff_t>(position) - 1) &&
           is_token_boundary(bytes, static_cast<std::ptrdiff_t>(position + keyword.size()));
}

std::optional<std::size_t> find_bounded_keyword(std::string_view bytes, std::string_view keyword, std::size_t start) {
    // An empty keyword would match at every position.
    if (keyword.empty()) return std::nullopt;
    // A match that fails a boundary check resumes one byte later, so "endstream" inside
    // "xendstream" is passed over and a later bounded one is still found.
    for (std::size_t found = bytes.find(keyword, std::min(start, bytes.size())); found != std::string_view::npos;
         found = bytes.find(keyword, found + 1)) {
        if (is_bounded_keyword_at(bytes, found, keyword)) return found;
    }
    return std::nullopt;
}

std::optional<std::size_t> stream_data_start(std::string_view bytes, std::size_t keyword_end) {
    std::size_t position = keyword_end;
    while (position < bytes.size() && (bytes[position] == ' ' || bytes[position] == '\t')) ++position;
    const std::size_t eol = eol_length_at(bytes, position);
    // With no EOL after the keyword there is no data start. For example, "stream \r\n" gives
    // keyword_end + 3: one SPACE, then a two-byte CR LF.
    if (eol == 0) return std::nullopt;
    return position + eol;
}

}  // namespace pdf_reader
