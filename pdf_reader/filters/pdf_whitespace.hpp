#pragma once

namespace pdf_reader {

// NUL, TAB, LF, FF, CR and SPACE separate tokens in PDF and are skipped by the text filters.
constexpr bool is_pdf_whitespace(unsigned char byte) {
    return byte == 0x00 || byte == 0x09 || byte == 0x0A || byte == 0x0C || byte == 0x0D || byte == 0x20;
}

}  // namespace pdf_reader
