#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "zezav_ivoridovid/font_embedding/font_scanner.hpp"
#include "zezav_ivoridovid/font_encodings/simple_font_encoding.hpp"
#include "zezav_ivoridovid/font_programs/font_face.hpp"
#include "zezav_ivoridovid/font_programs/type1_program.hpp"

namespace zezav_ivoridovid::font_embedding {

// What the passes over a simple font's rendered bytes read from its dictionary.
struct SimpleFont {
    pdf_reader::Dictionary dictionary;
    std::optional<pdf_reader::Dictionary> descriptor;
    SimpleFontEncoding encoding;
    std::optional<std::int64_t> first_char;
    std::optional<pdf_reader::Array> widths;
    bool symbolic = false;  // descriptor /Flags bit 3
};

// The recorded font's dictionary and entries; nothing when it no longer resolves to one.
Result<std::optional<SimpleFont>, PdfError> load_simple_font(Scanner& scanner, const FontUse& use);

// The /Widths entry of a code, as a 32-bit float; nothing outside the array or for a non-number.
Result<std::optional<double>, PdfError> widths_entry(Scanner& scanner, const SimpleFont& font, std::uint8_t code);

// The distinct bytes, ascending.
std::set<std::uint8_t> distinct_codes(std::string_view bytes);

// The decoded stream of a descriptor key (FontFile, FontFile2, FontFile3), with the stream's
// /Subtype; nothing when the key holds no stream.
struct ProgramStream {
    font_programs::ProgramBytes data;
    std::optional<std::string> subtype;
};
Result<std::optional<ProgramStream>, PdfError> descriptor_program(Scanner& scanner,
                                                                  const std::optional<pdf_reader::Dictionary>& descriptor,
                                                                  std::string_view key);

// The descriptor's /FontFile read as a Type 1 program (nothing without one), through the run's
// kept readings. The pointer stays valid until the next program is read.
Result<const font_programs::Type1Program*, PdfError> descriptor_type1_program(
    Scanner& scanner, const std::optional<pdf_reader::Dictionary>& descriptor);

// The name a Type 1 font gives a code: /Differences, the base encoding, then the program's own
// encoding (StandardEncoding's table when it declares that); nothing when none names it.
std::optional<std::string> type1_code_name(const SimpleFont& font, const font_programs::Type1Program* program,
                                           std::uint8_t code);

// "{label} has rendered {rendered} width {program} in {source} but {entry} in {where}" to the
// width list when the widths differ by more than 1 (widths written with three decimals).
void check_width(Scanner& scanner, const FontUse& use, std::string_view rendered, double program,
                 std::string_view source, double entry, std::string_view where);

}  // namespace zezav_ivoridovid::font_embedding
