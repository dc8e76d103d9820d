/*
 * Checks the encoding and cmap rules for a TrueType font dictionary. inspect_truetype_font reads
 * the symbolic flag from the descriptor and summarises the embedded program's cmap records through
 * truetype_cmap_summary. It then classifies /Encoding with truetype_encoding, which, for an
 * encoding dictionary, also asks differences_are_unicode_compliant about its /Differences.
 * Symbolic fonts are tested only against the symbolic encoding and cmap rules. Non-symbolic fonts
 * go through the cmap check (embedded fonts only) and the PDF/A-1, general and PDF/UA-1 encoding
 * rules, each failure appended to its own list in scanner.summary. A missing or unreadable program
 * just leaves the cmap summary empty; lookup errors return early.
 */
#include <utility>

#include "zezav_ivoridovid/font_embedding/font_embedding_rules.hpp"
#include "zezav_ivoridovid/font_embedding/font_recording.hpp"
#include "zezav_ivoridovid/font_embedding/font_values.hpp"
#include "zezav_ivoridovid/font_embedding/simple_font_program.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/unicode_mapping/glyph_name_sets.hpp"

namespace zezav_ivoridovid::font_embedding {
namespace {

namespace rules = font_embedding_rules;

using Kind = pdf_reader::ObjectKind;

// The encoding records of an embedded TrueType program's cmap table.
struct CmapSummary {
    // records is the count stated in the cmap header, not the number of records that actually fit
    // in the table.
    std::size_t records = 0;
    bool microsoft_symbol = false;   // (3,0)
    bool microsoft_unicode = false;  // (3,1)
};

// Nothing without a /FontFile2 program that reads as a face with a cmap table.
Result<std::optional<CmapSummary>, PdfError> truetype_cmap_summary(Scanner& scanner,
                                                                    const std::optional<pdf_reader::Dictionary>& descriptor) {
    using Summary = std::optional<CmapSummary>;
    auto program = descriptor_program(scanner, descriptor, "FontFile2");
    if (!program) return std::move(program).error();
    if (!program.value()) return Summary();
    const auto face = scanner.programs.engine().open(std::move(program.value()->data));
    // A program the font engine cannot open counts as having no cmap, not as an error.
    if (!face) return Summary();
    const auto cmap = face->table("cmap");
    // A table shorter than 4 bytes has no record count to read.
    if (!cmap || cmap->size() < 4) return Summary();
    // Reads a big-endian unsigned 16-bit value at the given offset; for example, bytes 0x00 0x03
    // give 3. The caller keeps offsets in bounds.
    const auto u16 = [&](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>((*cmap)[at]) << 8 | static_cast<unsigned char>((*cmap)[at + 1]));
    };
    CmapSummary summary;
    // The cmap header holds the version at offset 0 and the record count at offset 2. The 8-byte
    // records (platform, encoding, offset) start at offset 4.
    summary.records = u16(2);
    // The loop stops at the stated count, or when a record's platform and encoding fields would
    // run past the table. For example, a 20-byte table that claims 5 records has only the records
    // at offsets 4 and 12 read.
    for (std::size_t i = 0; i < summary.records && 4 + i * 8 + 4 <= cmap->size(); ++i) {
        const unsigned platform = u16(4 + i * 8);
        const unsigned encoding = u16(4 + i * 8 + 2);
        if (platform == 3 && encoding == 0) summary.microsoft_symbol = true;
        if (platform == 3 && encoding == 1) summary.microsoft_unicode = true;
    }
    return Summary(summary);
}

// name holds /Encoding when it is a name, or else the dictionary's /BaseEncoding. differences is
// set when an encoding dictionary has a non-null /Differences. differences_unicode defaults to
// true, so an absent or name-only encoding counts as compliant.
struct TrueTypeEncoding {
    std::optional<std::string> name;
    bool differences = false;
    bool differences_unicode = true;
};

// Every /Differences name is an Adobe glyph name, a Symbol glyph name or .notdef, and the
// program has a Microsoft Unicode cmap.
Result<bool, PdfError> differences_are_unicode_compliant(Scanner& scanner, const pdf_reader::Dictionary& encoding,
                                                         const std::optional<CmapSummary>& cmap) {
    auto differences = resolve_optional(scanner.document, encoding.get("Differences"), scanner.depth());
    if (!differences) return std::move(differences).error();
    // An absent or null /Differences is accepted here before the cmap is considered, so such an
    // encoding passes whatever the program's cmap holds.
    if (!differences.value() || differences.value()->is_null()) return true;
    const pdf_reader::Array* items = differences.value()->as_array();
    // A /Differences that is not an array fails.
    if (!items) return false;
    for (const pdf_reader::Object& item : *items) {
        auto value = resolve_optional(scanner.document, item, scanner.depth());
        if (!value) return std::move(value).error();
        if (!value.value()) return false;
        // Integers in /Differences are start codes for the names that follow, so they are skipped.
        if (value.value()->is_integer()) continue;
        const std::string* name = value.value()->as_name();
        if (!name || !(*name == ".notdef" || unicode_mapping::is_adobe_glyph_name(*name) ||
                       unicode_mapping::is_symbol_glyph_name(*name)))
            return false;
    }
    // Even when every name is acceptable, the program must have a (3,1) cmap. With no readable
    // program this is false.
    return cmap && cmap->microsoft_unicode;
}

Result<TrueTypeEncoding, PdfError> truetype_encoding(Scanner& scanner, const pdf_reader::Dictionary& font,
                                                     const std::optional<CmapSummary>& cmap) {
    TrueTypeEncoding result;
    auto encoding = resolve_optional(scanner.document, font.get("Encoding"), scanner.depth());
    if (!encoding) return std::move(encoding).error();
    // No /Encoding leaves name empty, so a non-symbolic font later fails the "named" tests.
    if (!encoding.value()) return result;
    if (const std::string* name = encoding.value()->as_name()) {
        result.name = *name;
        return result;
    }
    const pdf_reader::Dictionary* dictionary = encoding.value()->as_dictionary();
    // An /Encoding that is neither a name nor a dictionary is treated the same as an absent one.
    if (!dictionary) return result;
    auto base = resolved_name(scanner.document, *dictionary, "BaseEncoding", scanner.depth());
    if (!base) return std::move(base).error();
    result.name = base.value();
    const pdf_reader::Object* differences = dictionary->find("Differences");
    // Checked on the direct entry, so an indirect reference counts as present.
    result.differences = differences && !differences->is_null();
    auto compliant = differences_are_unicode_compliant(scanner, *dictionary, cmap);
    if (!compliant) return std::move(compliant).error();
    result.differences_unicode = compliant.value();
    return result;
}

}  // namespace

std::optional<PdfError> inspect_truetype_font(Scanner& scanner, const pdf_reader::Dictionary& font,
                                              const std::optional<PdfObjectId>& object_id, const std::string& label,
                                              bool embedded) {
    FontEmbeddingSummary& summary = scanner.summary;
    auto descriptor = scanner.programs.font_descriptor_dictionary(font);
    if (!descriptor) return std::move(descriptor).error();
    bool symbolic = false;
    if (descriptor.value()) {
        auto flags = resolved_integer(scanner.document, *descriptor.value(), "Flags", scanner.depth());
        if (!flags) return std::move(flags).error();
        // Bit value 4 is the Symbolic flag (bit 3). A missing /Flags or a missing descriptor makes
        // the font non-symbolic.
        symbolic = flags.value() && (*flags.value() & 4) != 0;
    }
    auto cmap = truetype_cmap_summary(scanner, descriptor.value());
    if (!cmap) return std::move(cmap).error();
    auto encoding = truetype_encoding(scanner, font, cmap.value());
    if (!encoding) return std::move(encoding).error();
    const TrueTypeEncoding& used = encoding.value();
    const auto fail = [&](std::vector<RuleFailure>& list, const Rule& rule,
                          std::initializer_list<std::string_view> values = {}) {
        list.push_back(font_failure(object_id, label, scanner.recording_page, rule, values));
    };
    // For a symbolic font, any encoding name fails, including a /BaseEncoding. The cmap fails when
    // there is not exactly one record and no (3,0) record. For example, 2 records with a (3,0)
    // record pass, while 2 records without one fail with the value "2".
    if (symbolic) {
        if (used.name) fail(summary.truetype_symbolic_encoding, rules::truetype_symbolic_encoding);
        if (cmap.value() && cmap.value()->records != 1 && !cmap.value()->microsoft_symbol)
            fail(summary.truetype_symbolic_cmap, rules::truetype_symbolic_cmap,
                 {std::to_string(cmap.value()->records)});
        return std::nullopt;
    }
    // Comparing an empty optional with a string is false, so a font with no encoding name is not
    // named.
    const bool named = used.name == "MacRomanEncoding" || used.name == "WinAnsiEncoding";
    if (embedded && cmap.value()) {
        const CmapSummary& tables = *cmap.value();
        // In an embedded non-symbolic font, a (3,0) cmap is accepted only next to another record:
        // 1 record that is (3,0) fails with "1". Without a (3,0) record, only a count of 0 fails.
        if (tables.microsoft_symbol && tables.records < 2)
            fail(summary.truetype_nonsymbolic_cmap, rules::truetype_nonsymbolic_cmap,
                 {std::to_string(tables.records), " including a Microsoft Symbol cmap"});
        else if (!tables.microsoft_symbol && tables.records == 0)
            fail(summary.truetype_nonsymbolic_cmap, rules::truetype_nonsymbolic_cmap,
                 {"0", " and no Microsoft Symbol cmap"});
    }
    // The PDF/A-1 rule rejects any /Differences, even one whose names are compliant.
    if (!named || used.differences)
        fail(summary.truetype_nonsymbolic_encoding_pdfa1, rules::truetype_nonsymbolic_encoding_pdfa1);
    // The general rule allows /Differences only when differences_are_unicode_compliant accepted
    // it.
    if (!named || (used.differences && !used.differences_unicode))
        fail(summary.truetype_nonsymbolic_encoding, rules::truetype_nonsymbolic_encoding);
    const bool well_encoded = named && (!used.differences || used.differences_unicode);
    const bool unicode_cmap = cmap.value() && cmap.value()->microsoft_unicode;
    // The PDF/UA-1 rule adds that an embedded program needs a (3,1) cmap. A non-embedded font is
    // judged on its encoding alone.
    if (!well_encoded || (embedded && !unicode_cmap))
        fail(summary.truetype_nonsymbolic_encoding_pdfua1, rules::truetype_nonsymbolic_encoding_pdfua1);
    return std::nullopt;
}

}  // namespace zezav_ivoridovid::font_embedding
