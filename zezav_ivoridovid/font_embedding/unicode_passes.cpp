/*
 * Checks that the text shown with each recorded font maps to Unicode, and how it maps.
 * inspect_rendered_unicode_mappings exempts fonts by encoding, character set or CID ordering.
 * Every other font must have a /ToUnicode stream that parses and gives a valid destination for
 * each distinct rendered code. inspect_unicode_values reports forbidden values in any parsed
 * ToUnicode CMap. inspect_unicode_pua_actual_text reports rendered codes that map to private-use
 * points, unless the run is inside ActualText marked content or under a structure element with
 * /ActualText. ToUnicode CMaps are parsed once and kept in scanner.to_unicode_maps, keyed by
 * stream, so all three passes share them. Each pass returns the first PdfError it meets.
 */
#include "zezav_ivoridovid/font_embedding/unicode_passes.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "zezav_ivoridovid/font_embedding/font_embedding_rules.hpp"
#include "zezav_ivoridovid/font_embedding/font_values.hpp"
#include "zezav_ivoridovid/font_embedding/rendered_cid_passes.hpp"
#include "zezav_ivoridovid/font_embedding/simple_font_program.hpp"
#include "zezav_ivoridovid/font_encodings/builtin_encoding_tables.hpp"
#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/unicode_mapping/glyph_list.hpp"
#include "zezav_ivoridovid/unicode_mapping/glyph_name_sets.hpp"
#include "zezav_ivoridovid/unicode_mapping/unicode_cmap.hpp"

namespace zezav_ivoridovid::font_embedding {
namespace {

namespace rules = font_embedding_rules;
using Kind = pdf_reader::ObjectKind;
using unicode_mapping::UnicodeCmap;

bool is_simple(const FontUse& use) {
    // The simple-font subtypes; MMType1 is handled like Type1 throughout.
    return use.subtype == "TrueType" || use.subtype == "Type1" || use.subtype == "MMType1" || use.subtype == "Type3";
}
bool is_type1(const FontUse& use) { return use.subtype == "Type1" || use.subtype == "MMType1"; }

// wording is passed through to font_failure; the passes below use 1 to 4 to tell apart the causes
// of a mapping failure.
void report(std::vector<RuleFailure>& list, const FontUse& use, const Rule& rule, std::size_t wording = 0) {
    list.push_back(font_failure(use, rule, {}, wording));
}

Result<std::optional<pdf_reader::Dictionary>, PdfError> font_dictionary(Scanner& scanner, const FontUse& use) {
    using Found = std::optional<pdf_reader::Dictionary>;
    auto resolved = resolve_optional(scanner.document, use.font, scanner.depth());
    if (!resolved) return std::move(resolved).error();
    // A font that no longer resolves to a dictionary gives nothing, and every pass skips it.
    if (!resolved.value() || !resolved.value()->as_dictionary()) return Found();
    return Found(*resolved.value()->as_dictionary());
}

// The names that rendered codes of a Type 1 font get (codes without one left out).
Result<std::vector<std::string>, PdfError> rendered_type1_names(Scanner& scanner, const SimpleFont& font,
                                                                const FontUse& use) {
    auto program = descriptor_type1_program(scanner, font.descriptor);
    if (!program) return std::move(program).error();
    const font_programs::Type1Program* type1 = program.value();
    std::vector<std::string> names;
    // Codes without a name are left out, so an empty result can also mean that no rendered code
    // was named.
    for (const std::uint8_t code : distinct_codes(use.shown_bytes))
        if (auto name = type1_code_name(font, type1, code)) names.push_back(std::move(*name));
    return names;
}

// Returns true for an empty range. This is why the Symbol-name tests below also require a
// non-empty list.
template <typename Names, typename Test>
bool all_of(const Names& names, Test test) {
    for (const auto& name : names)
        if (!test(name)) return false;
    return true;
}

// Fonts whose text maps to Unicode without a ToUnicode CMap.
Result<bool, PdfError> unicode_mapping_exception(Scanner& scanner, const FontUse& use,
                                                 const pdf_reader::Dictionary& dictionary) {
    if (is_simple(use)) {
        auto font = load_simple_font(scanner, use);
        if (!font) return std::move(font).error();
        if (!font.value()) return false;
        const SimpleFontEncoding& encoding = font.value()->encoding;
        // A base encoding other than StandardEncoding, with no /Differences, exempts any simple
        // font. For example, a plain /WinAnsiEncoding exempts it.
        if (encoding.base && encoding.base->kind() != PredefinedEncoding::StandardEncoding &&
            encoding.differences.empty())
            return true;
        // Past this point only Type1 and MMType1 can be exempt; TrueType and Type3 fonts are not.
        if (!is_type1(use)) return false;
        if (font.value()->descriptor) {
            auto charset = resolved_of_kind(scanner.document, *font.value()->descriptor, "CharSet", Kind::String,
                                            scanner.depth());
            if (!charset) return std::move(charset).error();
            if (charset.value()) {
                const auto names = font_programs::type1_charset_names(charset.value()->as_string()->bytes);
                // The Adobe standard Latin character set: the names of the predefined encodings.
                if (all_of(names, [](const std::string& n) { return unicode_mapping::is_latin_glyph_name(n); }))
                    return true;
                if (!names.empty() &&
                    all_of(names, [](const std::string& n) { return unicode_mapping::is_symbol_glyph_name(n); }))
                    return true;
            }
        }
        // Without a qualifying /CharSet, the names of the codes actually rendered decide: there
        // must be at least one, and all must be Symbol glyph names.
        auto names = rendered_type1_names(scanner, *font.value(), use);
        if (!names) return std::move(names).error();
        return !names.value().empty() &&
               all_of(names.value(), [](const std::string& n) { return unicode_mapping::is_symbol_glyph_name(n); });
    }
    // For Type 0 fonts, only the first descendant's CIDSystemInfo is read.
    if (use.subtype != "Type0") return false;
    auto descendants = resolved_of_kind(scanner.document, dictionary, "DescendantFonts", Kind::Array, scanner.depth());
    if (!descendants) return std::move(descendants).error();
    if (!descendants.value() || descendants.value()->as_array()->empty()) return false;
    auto cid_font = resolve_optional(scanner.document, descendants.value()->as_array()->front(), scanner.depth());
    if (!cid_font) return std::move(cid_font).error();
    if (!cid_font.value() || !cid_font.value()->as_dictionary()) return false;
    auto info = resolved_of_kind(scanner.document, *cid_font.value()->as_dictionary(), "CIDSystemInfo", Kind::Dictionary,
                                 scanner.depth());
    if (!info) return std::move(info).error();
    if (!info.value()) return false;
    // A missing or non-string entry stays empty and matches none of the strings below.
    std::optional<std::string> registry_ordering[2];
    const char* keys[2] = {"Registry", "Ordering"};
    for (int i = 0; i < 2; ++i) {
        auto value = resolved_of_kind(scanner.document, *info.value()->as_dictionary(), keys[i], Kind::String,
                                      scanner.depth());
        if (!value) return std::move(value).error();
        if (value.value()) registry_ordering[i] = value.value()->as_string()->bytes;
    }
    const auto& ordering = registry_ordering[1];
    // Exempt only for registry "Adobe" with one of four orderings, as in Adobe-Japan1.
    return registry_ordering[0] == "Adobe" &&
           (ordering == "Japan1" || ordering == "Korea1" || ordering == "CNS1" || ordering == "GB1");
}

// Every rendered code of a Type 1 or Type 3 font is named, and every name has a Unicode value
// (the glyph list, "uniXXXX", "uXXXX"): text the reader can map without a ToUnicode CMap. A Type 3
// font names its codes by its /Encoding alone.
Result<bool, PdfError> glyph_names_derivable(Scanner& scanner, const FontUse& use) {
    if (!is_type1(use) && use.subtype != "Type3") return false;
    auto font = load_simple_font(scanner, use);
    if (!font) return std::move(font).error();
    if (!font.value()) return false;
    // A code that /Encoding does not name, or whose name has no Unicode value, makes the whole
    // Type 3 font fail.
    if (use.subtype == "Type3") {
        const SimpleFontEncoding& encoding = font.value()->encoding;
        return std::ranges::all_of(distinct_codes(use.shown_bytes), [&](std::uint8_t code) {
            const auto name = encoding.glyph_name(code);
            return name && unicode_mapping::glyph_name_unicode(*name);
        });
    }
    auto program = descriptor_type1_program(scanner, font.value()->descriptor);
    if (!program) return std::move(program).error();
    const font_programs::Type1Program* type1 = program.value();
    for (const std::uint8_t code : distinct_codes(use.shown_bytes)) {
        auto name = type1_code_name(*font.value(), type1, code);
        // With no embedded program and no base encoding, StandardEncoding is assumed for codes
        // that /Differences leaves unnamed.
        if (!name && !type1 && !font.value()->encoding.base) {
            const std::string_view standard = font_encodings::standard_encoding_table[code];
            if (!standard.empty()) name = std::string(standard);
        }
        // A single code without a name or a Unicode value makes the font non-derivable.
        if (!name || !unicode_mapping::glyph_name_unicode(*name)) return false;
    }
    return true;
}

// The ToUnicode CMap of a font whose /ToUnicode is a stream, read once per run; nothing otherwise.
Result<const UnicodeCmap*, PdfError> to_unicode_cmap(Scanner& scanner, const pdf_reader::Dictionary& font) {
    auto stream = resolved_of_kind(scanner.document, font, "ToUnicode", Kind::Stream, scanner.depth());
    if (!stream) return std::move(stream).error();
    // An absent /ToUnicode, or one that is not a stream, gives a null pointer rather than an
    // error, so callers must test it.
    if (!stream.value()) return nullptr;
    // The cache key is the stream's address, so a stream shared by several fonts is parsed only
    // once.
    const pdf_reader::Stream* key = stream.value()->as_stream();
    auto known = scanner.to_unicode_maps.find(key);
    if (known == scanner.to_unicode_maps.end()) {
        auto program = scanner.programs.decode_font_stream(*key);
        if (!program) return std::move(program).error();
        // The parse result is stored whatever its outcome; callers test malformed() instead of
        // getting an error.
        known = scanner.to_unicode_maps.emplace(key, UnicodeCmap::parse(*program.value())).first;
    }
    return &known->second;
}

// The distinct codes of shown bytes: single bytes for simple fonts, the CMap's codes for Type 0 fonts.
Result<std::optional<std::vector<std::string>>, PdfError> rendered_codes(Scanner& scanner, const FontUse& use,
                                                                          const pdf_reader::Dictionary& font,
                                                                          std::string_view bytes) {
    using Codes = std::optional<std::vector<std::string>>;
    if (use.subtype != "Type0") {
        std::vector<std::string> codes;
        // Each distinct byte becomes a one-byte string, the same form the CMap's destination
        // lookup takes for simple fonts.
        for (const std::uint8_t code : distinct_codes(bytes)) codes.emplace_back(1, static_cast<char>(code));
        return Codes(std::move(codes));
    }
    const pdf_reader::Object* encoding = font.find("Encoding");
    // A Type 0 font without /Encoding, or with no usable CMap decoder, gives nothing, and callers
    // skip the font.
    if (!encoding) return Codes();
    auto decoder = resolve_cmap_decoder(scanner, *encoding);
    if (!decoder) return std::move(decoder).error();
    if (!decoder.value()) return Codes();
    return decoder.value()->distinct_codes(bytes);
}

bool is_private_use(char32_t point) {
    // The BMP Private Use Area plus the supplementary private-use planes 15 and 16, whose last two
    // points per plane are excluded.
    return (point >= 0xE000 && point <= 0xF8FF) || (point >= 0xF0000 && point <= 0xFFFFD) ||
           (point >= 0x100000 && point <= 0x10FFFD);
}

// (page or form object, MCID) pairs that structure elements with /ActualText cover, with their
// descendants. The walk visits each object once and holds a bounded stack.
Result<std::set<std::pair<PdfObjectId, std::int64_t>>, PdfError> actual_text_marked_content(Scanner& scanner) {
    std::set<std::pair<PdfObjectId, std::int64_t>> covered;
    auto catalog = resolve_optional(scanner.document, scanner.document.trailer().get("Root"), scanner.depth());
    if (!catalog) return std::move(catalog).error();
    if (!catalog.value() || !catalog.value()->as_dictionary()) return covered;
    struct Item {
        pdf_reader::Object object;
        std::optional<PdfObjectId> page;
        bool actual_text;
    };
    // The walk starts at /StructTreeRoot. Each item carries the page or form inherited from above,
    // and whether any ancestor had /ActualText.
    std::vector<Item> stack{{catalog.value()->as_dictionary()->get("StructTreeRoot"), std::nullopt, false}};
    std::set<pdf_reader::ObjectId> visited;
    std::size_t steps = 0;
    // The step cap bounds the work on very large trees. When it is reached, the walk stops and
    // returns the pairs collected so far.
    while (!stack.empty() && ++steps < 4'000'000) {
        Item item = std::move(stack.back());
        stack.pop_back();
        // Only references are tracked, so a shared or cyclic reference is expanded once. Direct
        // objects are reached only through their parent.
        if (const auto reference = item.object.as_reference(); reference && !visited.insert(*reference).second) continue;
        auto resolved = resolve_optional(scanner.document, item.object, scanner.depth());
        if (!resolved) return std::move(resolved).error();
        if (!resolved.value()) continue;
        const pdf_reader::Object& value = *resolved.value();
        // A bare integer in /K is an MCID on the inherited page.
        if (const auto mcid = value.as_integer()) {
            if (item.actual_text && item.page) covered.emplace(*item.page, *mcid);
            continue;
        }
        if (const pdf_reader::Array* kids = value.as_array()) {
            for (const auto& kid : *kids) stack.push_back({kid, item.page, item.actual_text});
            continue;
        }
        const pdf_reader::Dictionary* dictionary = value.as_dictionary();
        if (!dictionary) continue;
        std::optional<PdfObjectId> page = item.page;
        if (const auto pg = dictionary->get("Pg").as_reference()) page = to_pdf_object_id(*pg);
        // /Stm overrides /Pg, so marked content inside a form XObject is keyed by the form stream
        // instead of the page.
        if (const auto stm = dictionary->get("Stm").as_reference()) page = to_pdf_object_id(*stm);
        // /ActualText is inherited: a string on any ancestor covers all descendants.
        const bool actual_text = item.actual_text || dictionary->get("ActualText").is_string();
        if (dictionary->get("Type").is_name("MCR")) {
            if (const auto mcid = dictionary->get("MCID").as_integer(); mcid && actual_text && page)
                covered.emplace(*page, *mcid);
            continue;
        }
        // Object references carry no MCID, so nothing under them is followed.
        if (dictionary->get("Type").is_name("OBJR")) continue;
        // /K is pushed as one item; if it is an array, the next pop expands it into its kids.
        if (const pdf_reader::Object* kids = dictionary->find("K")) stack.push_back({*kids, page, actual_text});
    }
    return covered;
}

}  // namespace

std::optional<PdfError> inspect_rendered_unicode_mappings(Scanner& scanner) {
    for (const auto& [key, use] : scanner.fonts) {
        // Fonts that showed no bytes have no text to map.
        if (use.shown_bytes.empty()) continue;
        auto font = font_dictionary(scanner, use);
        if (!font) return std::move(font).error();
        if (!font.value()) continue;
        auto exempt = unicode_mapping_exception(scanner, use, *font.value());
        if (!exempt) return std::move(exempt).error();
        if (exempt.value()) continue;
        const pdf_reader::Object* entry = font.value()->find("ToUnicode");
        if (!entry) {
            // A missing /ToUnicode is always reported. When the glyph names can be derived, the
            // font is additionally recorded in unicode_mapping_exemptions.
            report(scanner.summary.unicode_mapping, use, rules::unicode_mapping);
            auto derivable = glyph_names_derivable(scanner, use);
            if (!derivable) return std::move(derivable).error();
            if (derivable.value())
                report(scanner.summary.unicode_mapping_exemptions, use, rules::unicode_mapping);
            continue;
        }
        auto resolved = resolve_optional(scanner.document, *entry, scanner.depth());
        if (!resolved) return std::move(resolved).error();
        if (!resolved.value()) {
            // Wording 2 is an entry that resolves to nothing, 3 is a non-stream, 4 is a malformed
            // CMap, and 1 is a rendered code with no valid destination.
            report(scanner.summary.unicode_mapping, use, rules::unicode_mapping, 2);
            continue;
        }
        if (!resolved.value()->as_stream()) {
            report(scanner.summary.unicode_mapping, use, rules::unicode_mapping, 3);
            continue;
        }
        auto cmap = to_unicode_cmap(scanner, *font.value());
        if (!cmap) return std::move(cmap).error();
        // The pointer is non-null here because the same /ToUnicode entry was just shown to resolve
        // to a stream.
        const UnicodeCmap& map = *cmap.value();
        if (map.malformed()) {
            report(scanner.summary.unicode_mapping, use, rules::unicode_mapping, 4);
            continue;
        }
        if (map.forbidden_value())
            report(scanner.summary.unicode_value, use, rules::unicode_value);
        auto codes = rendered_codes(scanner, use, *font.value(), use.shown_bytes);
        if (!codes) return std::move(codes).error();
        if (!codes.value()) continue;
        for (const std::string& code : *codes.value()) {
            const auto destination = map.destination(code);
            if (!destination || !unicode_mapping::valid_unicode_bytes(*destination)) {
                report(scanner.summary.unicode_mapping, use, rules::unicode_mapping, 1);
                // Only one failure is reported per font: the loop stops at the first code that is
                // unmapped or invalid.
                break;
            }
        }
    }
    return std::nullopt;
}

std::optional<PdfError> inspect_unicode_values(Scanner& scanner) {
    for (const auto& [key, use] : scanner.fonts) {
        auto font = font_dictionary(scanner, use);
        if (!font) return std::move(font).error();
        if (!font.value()) continue;
        auto cmap = to_unicode_cmap(scanner, *font.value());
        if (!cmap) return std::move(cmap).error();
        // Malformed CMaps are skipped. Only a parsed map with a forbidden value is reported.
        if (cmap.value() && !cmap.value()->malformed() && cmap.value()->forbidden_value())
            report(scanner.summary.unicode_value_pdfua1, use, rules::unicode_value_pdfua1);
    }
    return std::nullopt;
}

std::optional<PdfError> inspect_unicode_pua_actual_text(Scanner& scanner) {
    // The structure walk runs lazily: only once, and only when the first private-use run with an
    // MCID needs it.
    std::optional<std::set<std::pair<PdfObjectId, std::int64_t>>> covered;
    for (const auto& [key, use] : scanner.fonts) {
        // A font with no recorded runs has nothing to examine here.
        if (use.runs.empty()) continue;
        auto font = font_dictionary(scanner, use);
        if (!font) return std::move(font).error();
        if (!font.value()) continue;
        auto cmap = to_unicode_cmap(scanner, *font.value());
        if (!cmap) return std::move(cmap).error();
        if (!cmap.value() || cmap.value()->malformed()) continue;
        // Runs repeat their codes; each code's destination is looked up once per font.
        std::map<std::string, bool, std::less<>> maps_to_private_use;
        const auto private_use_code = [&](const std::string& code) {
            auto [entry, added] = maps_to_private_use.try_emplace(code, false);
            if (added) {
                const auto destination = cmap.value()->destination(code);
                const auto points = destination ? unicode_mapping::utf16be_code_points(*destination) : std::nullopt;
                // A destination that does not decode as UTF-16BE yields no code points and counts
                // as not private-use.
                entry->second = points && std::any_of(points->begin(), points->end(), is_private_use);
            }
            return entry->second;
        };
        bool found = false;
        for (const auto& run : use.runs) {
            if (found) break;
            // Runs already inside ActualText marked content are accepted without looking at their
            // codes.
            if (run.in_actual_text) continue;
            auto codes = rendered_codes(scanner, use, *font.value(), run.bytes);
            if (!codes) return std::move(codes).error();
            if (!codes.value()) continue;
            const bool private_use = std::any_of(codes.value()->begin(), codes.value()->end(), private_use_code);
            if (!private_use) continue;
            // Only runs with both an MCID and an owner can be cleared by the structure tree; other
            // private-use runs are reported directly.
            if (run.has_mcid && run.owner) {
                if (!covered) {
                    auto walked = actual_text_marked_content(scanner);
                    if (!walked) return std::move(walked).error();
                    covered = std::move(walked).value();
                }
                if (covered->contains({*run.owner, run.mcid})) continue;
            }
            report(scanner.summary.unicode_private_use, use, rules::unicode_private_use);
            // One report per font: the next loop turn stops once a failure is found.
            found = true;
        }
    }
    return std::nullopt;
}

}  // namespace zezav_ivoridovid::font_embedding
