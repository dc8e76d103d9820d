/*
 * Reads the parts of a simple font that the rendered-glyph passes need, and provides small helpers
 * over them. load_simple_font resolves the recorded font object and gathers its descriptor,
 * encoding, /FirstChar, /Widths and symbolic flag. widths_entry indexes /Widths by code, and
 * check_width compares a program's width with that entry and queues a failure when they differ.
 * descriptor_program and descriptor_type1_program fetch embedded programs through
 * scanner.programs, and type1_code_name combines the font's encoding with a Type 1 program's own
 * encoding. Every lookup runs at scanner.depth(), and any PdfError from a lookup is returned to
 * the caller unchanged.
 */
#include "zezav_ivoridovid/font_embedding/simple_font_program.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "zezav_ivoridovid/font_embedding/font_embedding_rules.hpp"
#include "zezav_ivoridovid/font_embedding/font_values.hpp"
#include "zezav_ivoridovid/font_encodings/builtin_encoding_tables.hpp"
#include "zezav_ivoridovid/font_encodings/read_simple_font_encoding.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"

namespace zezav_ivoridovid::font_embedding {

using Kind = pdf_reader::ObjectKind;

// A font that no longer resolves, or that resolves to something other than a dictionary, gives an
// empty optional rather than an error, so the passes can skip it. Errors from the descriptor,
// encoding, FirstChar, Widths or Flags lookups stop the load.
Result<std::optional<SimpleFont>, PdfError> load_simple_font(Scanner& scanner, const FontUse& use) {
    using Loaded = std::optional<SimpleFont>;
    auto resolved = resolve_optional(scanner.document, use.font, scanner.depth());
    if (!resolved) return std::move(resolved).error();
    if (!resolved.value() || !resolved.value()->as_dictionary()) return Loaded();
    // Fields in declaration order: dictionary, descriptor, encoding, first_char, widths, symbolic.
    // The empty slots are filled in below.
    SimpleFont font{*resolved.value()->as_dictionary(), {}, {}, {}, {}, false};
    auto descriptor = scanner.programs.font_descriptor_dictionary(font.dictionary);
    if (!descriptor) return std::move(descriptor).error();
    font.descriptor = std::move(descriptor).value();
    auto encoding = read_simple_font_encoding(scanner.document, font.dictionary, scanner.limits);
    if (!encoding) return std::move(encoding).error();
    font.encoding = std::move(encoding).value();
    auto first = resolved_integer(scanner.document, font.dictionary, "FirstChar", scanner.depth());
    if (!first) return std::move(first).error();
    font.first_char = first.value();
    auto widths = resolved_of_kind(scanner.document, font.dictionary, "Widths", Kind::Array, scanner.depth());
    if (!widths) return std::move(widths).error();
    // A missing /Widths leaves widths empty, so widths_entry then gives nothing for every code.
    if (widths.value()) font.widths = *widths.value()->as_array();
    if (font.descriptor) {
        auto flags = resolved_integer(scanner.document, *font.descriptor, "Flags", scanner.depth());
        if (!flags) return std::move(flags).error();
        // Bit value 4 is flag bit 3, counting from 1. A missing /Flags, or a font with no
        // descriptor, leaves symbolic false.
        font.symbolic = flags.value() && (*flags.value() & 4) != 0;
    }
    return Loaded(std::move(font));
}

Result<std::optional<double>, PdfError> widths_entry(Scanner& scanner, const SimpleFont& font, std::uint8_t code) {
    using Width = std::optional<double>;
    if (!font.first_char || !font.widths) return Width();
    // The index is computed in signed 64 bits, so a code below FirstChar comes out negative
    // instead of wrapping. For example, FirstChar 32 with code 65 gives index 33, and code 31
    // gives -1, which is rejected.
    const std::int64_t index = std::int64_t{code} - *font.first_char;
    if (index < 0 || index >= static_cast<std::int64_t>(font.widths->size())) return Width();
    auto entry = resolve_optional(scanner.document, (*font.widths)[static_cast<std::size_t>(index)], scanner.depth());
    if (!entry) return std::move(entry).error();
    if (!entry.value()) return Width();
    const auto number = entry.value()->as_number();
    if (!number) return Width();
    // Rounding through float makes the value compare as a 32-bit width. For example, 0.1 becomes
    // 0.100000001490116…
    return Width(static_cast<double>(static_cast<float>(*number)));
}

std::set<std::uint8_t> distinct_codes(std::string_view bytes) {
    // A font's shown bytes run to megabytes: mark them in a table, then list the marks.
    std::array<bool, 256> shown{};
    // The cast to uint8_t maps a negative char to its byte value in 0..255 before indexing the
    // table.
    for (const char byte : bytes) shown[static_cast<std::uint8_t>(byte)] = true;
    std::set<std::uint8_t> codes;
    for (std::size_t code = 0; code < shown.size(); ++code)
        if (shown[code]) codes.insert(codes.end(), static_cast<std::uint8_t>(code));
    return codes;
}

Result<std::optional<ProgramStream>, PdfError> descriptor_program(
    Scanner& scanner, const std::optional<pdf_reader::Dictionary>& descriptor, std::string_view key) {
    using Found = std::optional<ProgramStream>;
    if (!descriptor) return Found();
    auto stream = resolved_of_kind(scanner.document, *descriptor, key, Kind::Stream, scanner.depth());
    if (!stream) return std::move(stream).error();
    if (!stream.value()) return Found();
    const pdf_reader::Stream& program = *stream.value()->as_stream();
    // Decoding errors are returned as errors, not as an absent program.
    auto data = scanner.programs.decode_font_stream(program);
    if (!data) return std::move(data).error();
    ProgramStream result{std::move(data).value(), {}};
    // /Subtype is read from the stream dictionary without resolving, so only a direct name is
    // taken.
    if (const std::string* subtype = program.dictionary().get("Subtype").as_name()) result.subtype = *subtype;
    return Found(std::move(result));
}

Result<const font_programs::Type1Program*, PdfError> descriptor_type1_program(
    Scanner& scanner, const std::optional<pdf_reader::Dictionary>& descriptor) {
    using Found = const font_programs::Type1Program*;
    // No descriptor means no program. This is a null pointer, not an error, and callers treat null
    // as "no embedded Type 1 program".
    if (!descriptor) return Found{nullptr};
    auto stream = resolved_of_kind(scanner.document, *descriptor, "FontFile", Kind::Stream, scanner.depth());
    if (!stream) return std::move(stream).error();
    if (!stream.value()) return Found{nullptr};
    return scanner.programs.type1_program(*stream.value()->as_stream());
}

std::optional<std::string> type1_code_name(const SimpleFont& font, const font_programs::Type1Program* program,
                                           std::uint8_t code) {
    // The font's own encoding (/Differences, then its base) is tried first. The program's encoding
    // is consulted only when that encoding names nothing.
    if (const auto name = font.encoding.glyph_name(code)) return std::string(*name);
    if (!program || !program->encoding) return std::nullopt;
    // The program declares StandardEncoding, so the built-in table supplies the name. An empty
    // table entry means the code is unassigned.
    if (std::holds_alternative<font_programs::StandardEncodingName>(*program->encoding)) {
        const std::string_view standard = font_encodings::standard_encoding_table[code];
        if (!standard.empty()) return std::string(standard);
        return std::nullopt;
    }
    // Otherwise the program carries an explicit map from code to name.
    const auto& codes = std::get<std::map<std::uint8_t, std::string>>(*program->encoding);
    if (const auto found = codes.find(code); found != codes.end()) return found->second;
    return std::nullopt;
}

void check_width(Scanner& scanner, const FontUse& use, std::string_view rendered, double program,
                 std::string_view source, double entry, std::string_view where) {
    // Written as a negated comparison, so a NaN difference also returns without a failure. A
    // difference of exactly 1 passes: 500 against 501 is accepted, 500 against 501.5 is reported.
    if (!(std::fabs(program - entry) > 1.0)) return;
    char widths[2][48];
    // Both widths are formatted with three decimals; for example, 500 becomes "500.000".
    std::snprintf(widths[0], sizeof widths[0], "%.3f", program);
    std::snprintf(widths[1], sizeof widths[1], "%.3f", entry);
    scanner.summary.glyph_widths.push_back(
        font_failure(use, font_embedding_rules::glyph_width,
                     {rendered, widths[0], source, widths[1], where}));
}

}  // namespace zezav_ivoridovid::font_embedding
