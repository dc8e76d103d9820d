/*
 * Locates the two anchors a reader starts from: the "%PDF-" header and the offset written after
 * the last "startxref".
 */
#include "pdf_reader/document/file_structure.hpp"

#include "pdf_reader/syntax/bytes.hpp"
#include "pdf_reader/syntax/lexer.hpp"

namespace pdf_reader {

std::optional<FileHeader> find_header(std::string_view bytes) {
    constexpr std::string_view marker = "%PDF-";
    constexpr std::size_t search_window = 1024;
    // The window grows by the marker's length so that a marker starting as late as byte 1024 is
    // still found whole.
    const auto offset = bytes.substr(0, search_window + marker.size()).find(marker);
    if (offset == std::string_view::npos) return std::nullopt;
    std::size_t end = offset + marker.size();
    while (end < bytes.size() && (is_digit(bytes[end]) || bytes[end] == '.')) ++end;
    FileHeader header{offset, std::string(bytes.substr(offset + marker.size(), end - offset - marker.size()))};
    if (header.version.empty() || !is_digit(header.version.front())) {
        // A file that starts with the marker is read on, so that its header can be judged.
        if (offset != 0) return std::nullopt;
        header.version.clear();
    }
    return header;
}

std::optional<std::uint64_t> find_startxref(std::string_view bytes) {
    constexpr std::string_view keyword = "startxref";
    // When several keywords appear, the last one counts.
    const auto position = bytes.rfind(keyword);
    if (position == std::string_view::npos) return std::nullopt;
    Lexer lexer(bytes, position + keyword.size());
    const Token token = lexer.next();
    // A negative or non-integer token gives no offset.
    if (token.kind != TokenKind::Integer || token.integer < 0) return std::nullopt;
    return static_cast<std::uint64_t>(token.integer);
}

}  // namespace pdf_reader
