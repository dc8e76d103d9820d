/*
 * Grades the PDF header line and the end of the file from raw bytes. find_header_line locates the
 * first "%PDF-" and the first CR or LF after it. measure_header_line uses that line to record the
 * offset, the version-shape flags and whether the next line is a binary comment.
 * has_data_after_eof looks at what follows the last "%%EOF".
 */
#include "zezav_ivoridovid/syntax/header_line.hpp"

#include <algorithm>

#include "pdf_reader/syntax/bytes.hpp"

namespace zezav_ivoridovid {
namespace {

constexpr std::size_t expected_eol_offset = 8;  // after "%PDF-x.y"

bool is_digit_at(std::string_view bytes, std::size_t pos) {
    return pos < bytes.size() && pdf_reader::is_digit(static_cast<unsigned char>(bytes[pos]));
}

}  // namespace

std::optional<HeaderLine> find_header_line(std::string_view bytes) {
    const std::size_t offset = bytes.find("%PDF-");
    if (offset == std::string_view::npos) return std::nullopt;
    const std::size_t eol = bytes.find_first_of("\r\n", offset);
    return HeaderLine{offset, eol == std::string_view::npos ? std::nullopt : std::optional<std::size_t>(eol)};
}

void measure_header_line(std::string_view bytes, HeaderSummary& header) {
    const auto line = find_header_line(bytes);
    if (!line) return;
    header.header_offset = line->offset;
    if (!line->eol) return;

    // The version flags are set only for a header at byte 0 whose line is exactly 8 bytes, such as
    // "%PDF-1.7\n". Otherwise they keep their prior values.
    if (line->offset == 0 && *line->eol == expected_eol_offset) {
        header.header_valid = is_digit_at(bytes, 5) && bytes[6] == '.' && is_digit_at(bytes, 7);
        // PDF/A-2 accepts versions 1.0 to 1.7, and PDF/A-4 accepts 2 followed by any digit.
        header.header_valid_pdfa2 = bytes.starts_with("%PDF-1.") && bytes[7] >= '0' && bytes[7] <= '7';
        header.header_valid_pdfa4 = bytes.starts_with("%PDF-2.") && is_digit_at(bytes, 7);
        header.header_pdf_2 = bytes.starts_with("%PDF-2.0");
    }

    // The comment starts after the whole EOL marker. For example, "%PDF-1.7\r\n%" puts it at
    // offset 10.
    const std::size_t comment = *line->eol + pdf_reader::eol_length_at(bytes, *line->eol);
    constexpr std::size_t high_bytes = 4;
    // All four bytes after the '%' must exist and each must be 0x80 or above.
    header.binary_comment_valid = comment + high_bytes < bytes.size() && bytes[comment] == '%' &&
                                  std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(comment + 1),
                                              bytes.begin() + static_cast<std::ptrdiff_t>(comment + 1 + high_bytes),
                                              [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
}

bool has_data_after_eof(std::string_view bytes) {
    const std::size_t eof = bytes.rfind("%%EOF");
    // A file with no "%%EOF" counts as having trailing data.
    if (eof == std::string_view::npos) return true;
    const std::string_view rest = bytes.substr(eof + 5);
    return !(rest.empty() || rest == "\r" || rest == "\n" || rest == "\r\n");
}

}  // namespace zezav_ivoridovid
