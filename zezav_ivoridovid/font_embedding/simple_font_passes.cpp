/*
 * Checks the glyphs that content shows with simple fonts (TrueType, Type1, MMType1, Type3, and CFF
 * programs under FontFile3 /Type1C) and with Type 0 fonts against their font programs: use of
 * .notdef, presence of each glyph, agreement of /Widths with the program's advances, and coverage
 * of a Type 1 subset's /CharSet. Each public pass walks scanner.fonts, loads the font dictionary
 * through load_simple_font where it needs one, and appends RuleFailure entries to lists in
 * scanner.summary. Rendered bytes (shown_bytes) feed the rules about visible text, while the bytes
 * of every run, invisible ones included, feed the notdef_pdfua1 rule. The first PdfError ends a
 * pass and is returned. More than one pass can report the same .notdef finding for a font, and
 * sort_font_findings sorts and merges equal entries, so it belongs after all the passes.
 */
#include "zezav_ivoridovid/font_embedding/simple_font_passes.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

#include "zezav_ivoridovid/font_embedding/font_embedding_rules.hpp"
#include "zezav_ivoridovid/font_embedding/font_values.hpp"
#include "zezav_ivoridovid/font_embedding/rendered_cid_passes.hpp"
#include "zezav_ivoridovid/font_embedding/simple_font_program.hpp"
#include "zezav_ivoridovid/font_encodings/builtin_encoding_tables.hpp"
#include "zezav_ivoridovid/font_programs/type1_program.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/unicode_mapping/glyph_list.hpp"

namespace zezav_ivoridovid::font_embedding {
namespace {

namespace rules = font_embedding_rules;

using Kind = pdf_reader::ObjectKind;
using font_programs::FontFace;

// MMType1 fonts go through the same Type 1 checks as Type1.
bool is_type1(const FontUse& use) { return use.subtype == "Type1" || use.subtype == "MMType1"; }

void report(std::vector<RuleFailure>& list, const FontUse& use, const Rule& rule,
            std::initializer_list<std::string_view> values = {}, std::size_t wording = 0) {
    list.push_back(font_failure(use, rule, values, wording));
}

// For example byte_message("byte ", 65) gives "byte 65".
std::string byte_message(std::string_view head, std::uint8_t code) { return std::string(head) + std::to_string(code); }

// The bytes of every text-showing operator, invisible ones included.
std::string run_bytes(const FontUse& use) {
    std::string bytes;
    for (const auto& run : use.runs) bytes += run.bytes;
    return bytes;
}

// .notdef by glyph name for Type 1 and Type 3 fonts, by CID 0 for Type 0 fonts.
Result<bool, PdfError> shows_notdef(Scanner& scanner, const FontUse& use, std::string_view bytes) {
    // Empty bytes answer false without resolving or loading the font.
    if (bytes.empty()) return false;
    if (use.subtype == "Type0") {
        auto resolved = resolve_optional(scanner.document, use.font, scanner.depth());
        if (!resolved) return std::move(resolved).error();
        if (!resolved.value() || !resolved.value()->as_dictionary()) return false;
        auto cids = cids_for_rendered_bytes(scanner, *resolved.value()->as_dictionary(), bytes);
        if (!cids) return std::move(cids).error();
        // Any CID 0 among the decoded CIDs counts; a font whose bytes cannot be decoded counts as
        // showing no .notdef.
        return cids.value() && std::find(cids.value()->begin(), cids.value()->end(), 0u) != cids.value()->end();
    }
    auto font = load_simple_font(scanner, use);
    if (!font) return std::move(font).error();
    if (!font.value()) return false;
    // distinct_codes gives each byte value once, so a code repeated many times is looked up only
    // once.
    for (const std::uint8_t code : distinct_codes(bytes))
        if (font.value()->encoding.glyph_name(code) == ".notdef") return true;
    return false;
}

// The glyph a TrueType program gives a code: a symbolic font without an encoding name asks its
// subtables for the code itself; any other font looks up the character its encoding names.
// Writers often give non-symbolic fonts only a (3,0) or (1,0) subtable, so a program without a
// Unicode subtable is asked for the code itself last.
std::optional<std::uint32_t> truetype_glyph(const FontFace& face, const SimpleFont& font, std::uint8_t code) {
    // Subtables are tried in the order the face lists them, and the first one that gives any glyph
    // answers.
    const std::vector<font_programs::CharmapInfo> charmaps = face.charmaps();
    const auto ask = [&](std::size_t i, std::uint32_t value) { return face.charmap_glyph(i, value); };
    // With `notdef_answers`, a subtable that maps the code to glyph 0 answers with .notdef and
    // ends the search, as viewers draw a symbolic font from the first subtable they can use.
    // A non-symbolic font comes here only when naming failed, so there only a real glyph answers.
    const auto symbol_lookup = [&](bool notdef_answers) -> std::optional<std::uint32_t> {
        const auto lookup = [&](std::size_t i, std::uint32_t value) {
            return notdef_answers ? face.charmap_answer(i, value) : ask(i, value);
        };
        for (std::size_t i = 0; i < charmaps.size(); ++i) {
            const auto& map = charmaps[i];
            std::optional<std::uint32_t> glyph;
            // Unicode subtables (platform 0, or platform 3 with encoding 1 or 10) are asked with
            // the raw code in the symbolic lookup.
            if (map.platform == 0 || (map.platform == 3 && (map.encoding == 1 || map.encoding == 10))) {
                glyph = lookup(i, code);
            } else if (map.platform == 3 && map.encoding == 0) {
                // Either code range may hold the glyphs: a real glyph in one outweighs .notdef in the other.
                glyph = lookup(i, 0xF000u + code);
                if (!glyph || *glyph == 0) {
                    const auto low = lookup(i, code);
                    if (low) glyph = low;
                }
            } else if ((map.platform == 1 && map.encoding == 0) || map.format == 0) {
                // Writers give (1,0) subtables of any format, which viewers read by the code.
                glyph = lookup(i, code);
            }
            // An answer from any subtable, glyph 0 included when notdef_answers is set, ends the
            // search.
            if (glyph) return glyph;
        }
        return std::nullopt;
    };
    const bool named_encoding = font.encoding.base.has_value();
    // A symbolic font with neither a base encoding name nor /Differences is looked up by the code
    // alone, and there glyph 0 counts as an answer.
    if (font.symbolic && !named_encoding && font.encoding.differences.empty()) return symbol_lookup(true);
    std::optional<std::string_view> name = font.encoding.glyph_name(code);
    // When the encoding names no glyph and has no base encoding, the Standard encoding's name for
    // the code is used; an empty table entry leaves the code without a name.
    if (!name && !font.encoding.base) {
        const std::string_view standard = font_encodings::standard_encoding_table[code];
        if (!standard.empty()) name = standard;
    }
    if (name) {
        const auto unicode = unicode_mapping::glyph_name_unicode(*name);
        const auto& mac = font_encodings::mac_roman_encoding_table;
        const auto mac_code = std::find(mac.begin(), mac.end(), *name);
        for (std::size_t i = 0; i < charmaps.size(); ++i) {
            const auto& map = charmaps[i];
            std::optional<std::uint32_t> glyph;
            // Unicode subtables are asked with the glyph name's Unicode value; a (1,0) subtable is
            // asked with the name's position in the Mac Roman table.
            if (unicode && (map.platform == 0 || (map.platform == 3 && (map.encoding == 1 || map.encoding == 10))))
                glyph = ask(i, *unicode);
            else if (map.platform == 1 && map.encoding == 0 && mac_code != mac.end())
                glyph = ask(i, static_cast<std::uint32_t>(mac_code - mac.begin()));
            if (glyph) return glyph;
        }
        // The program's own glyph names come last, and a name that maps to glyph 0 is not taken as
        // an answer.
        if (const auto glyph = face.glyph_by_name(std::string(*name)); glyph && *glyph != 0) return glyph;
    }
    const bool unicode_cmap = std::any_of(charmaps.begin(), charmaps.end(), [](const auto& map) {
        return map.platform == 0 || (map.platform == 3 && (map.encoding == 1 || map.encoding == 10));
    });
    // With a Unicode subtable present, a code without a glyph name draws .notdef (glyph 0), while
    // a named glyph that no subtable holds is reported as missing (nothing).
    if (unicode_cmap) {
        // The character lookup is the font's way to its glyphs: a code without a name draws .notdef.
        if (!name) return 0;
        return std::nullopt;
    }
    // A program with no Unicode subtable falls back to the code itself, where glyph 0 does not
    // answer.
    return symbol_lookup(false);
}

// The advance of the glyph, in 1000 units per em, against the code's /Widths entry.
std::optional<PdfError> check_face_width(Scanner& scanner, const FontUse& use, const SimpleFont& font,
                                         const FontFace& face, std::uint32_t glyph, std::uint8_t code,
                                         std::string_view program) {
    auto entry = widths_entry(scanner, font, code);
    if (!entry) return std::move(entry).error();
    const auto advance = face.advance(glyph);
    // The advance is scaled to 1000 units per em: an advance of 1024 at 2048 units per em compares
    // as 500. A face reporting 0 units per em, or a code without a /Widths entry, is skipped.
    if (entry.value() && advance && face.units_per_em() != 0)
        check_width(scanner, use, byte_message("byte ", code), *advance * 1000 / face.units_per_em(), program,
                    *entry.value(), "/Widths");
    return std::nullopt;
}

std::optional<PdfError> truetype_pass(Scanner& scanner, const FontUse& use, const SimpleFont& font) {
    auto program = descriptor_program(scanner, font.descriptor, "FontFile2");
    if (!program) return std::move(program).error();
    if (!program.value()) return std::nullopt;
    // A program the engine cannot open adds no findings in this pass.
    const auto face = scanner.programs.engine().open(std::move(program.value()->data));
    if (!face) return std::nullopt;
    const std::set<std::uint8_t> visible = distinct_codes(use.shown_bytes);
    // Codes from every run are checked too, so glyph-0 codes drawn only invisibly still reach the
    // notdef_pdfua1 list.
    std::set<std::uint8_t> codes = distinct_codes(run_bytes(use));
    codes.insert(visible.begin(), visible.end());
    for (const std::uint8_t code : codes) {
        const bool rendered = visible.contains(code);
        const auto glyph = truetype_glyph(*face, font, code);
        // Glyph 0 adds the rendered .notdef failure only for visible codes, but the notdef_pdfua1
        // failure for every code.
        if (glyph && *glyph == 0) {
            if (rendered) report(scanner.summary.notdef, use, rules::notdef, {"byte"});
            report(scanner.summary.notdef_pdfua1, use, rules::notdef_pdfua1);
            continue;
        }
        // Invisible codes are checked only for .notdef.
        if (!rendered) continue;
        // A code with no glyph, or a glyph index past the program's glyph count, is reported as
        // missing and its width is not checked.
        if (!glyph || *glyph >= face->glyph_count()) {
            report(scanner.summary.truetype_glyph_presence, use, rules::truetype_glyph_presence,
                   {"TrueType", "byte", std::to_string(code)});
            continue;
        }
        if (auto error = check_face_width(scanner, use, font, *face, *glyph, code, "its embedded TrueType program"))
            return error;
    }
    return std::nullopt;
}

std::string type1_glyph_name(const SimpleFont& font, const font_programs::Type1Program& program, std::uint8_t code) {
    // A code that type1_code_name cannot name is treated as .notdef.
    return type1_code_name(font, &program, code).value_or(".notdef");
}

std::optional<PdfError> type1_pass(Scanner& scanner, const FontUse& use, const SimpleFont& font) {
    auto program = descriptor_type1_program(scanner, font.descriptor);
    if (!program) return std::move(program).error();
    const font_programs::Type1Program* type1 = program.value();
    if (!type1) return std::nullopt;
    for (const std::uint8_t code : distinct_codes(use.shown_bytes)) {
        const std::string name = type1_glyph_name(font, *type1, code);
        // A .notdef code is reported, and still goes through the presence check, so a program
        // without a .notdef glyph also gets a presence failure.
        if (name == ".notdef") report(scanner.summary.notdef, use, rules::notdef, {"byte"});
        if (!type1->glyph_names.contains(name)) {
            report(scanner.summary.type1_glyph_presence, use, rules::type1_glyph_presence,
                   {"Type1", std::to_string(code)});
            continue;
        }
        // The width of .notdef is never compared with /Widths.
        if (name == ".notdef") continue;
        auto entry = widths_entry(scanner, font, code);
        if (!entry) return std::move(entry).error();
        const auto width = type1->widths.find(name);
        if (entry.value() && width != type1->widths.end())
            check_width(scanner, use, byte_message("byte ", code), width->second, "its embedded Type1 program",
                        *entry.value(), "/Widths");
    }
    return std::nullopt;
}

// The first operand of the first "d0" (after at least 2 operands) or "d1" (after 6).
std::optional<double> type3_charproc_width(std::string_view content) {
    std::vector<std::string_view> tokens;
    std::size_t position = 0;
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\0'; };
    while (position < content.size()) {
        while (position < content.size() && space(content[position])) ++position;
        const std::size_t start = position;
        while (position < content.size() && !space(content[position])) ++position;
        if (start == position) break;
        const std::string_view token = content.substr(start, position - start);
        const std::size_t needed = token == "d0" ? 2 : token == "d1" ? 6 : 0;
        if (needed != 0 && tokens.size() >= needed) {
            const std::string_view operand = tokens[tokens.size() - needed];
            double value = 0;
            const auto [end, error] = std::from_chars(operand.data(), operand.data() + operand.size(), value);
            if (error != std::errc() || end != operand.data() + operand.size()) return std::nullopt;
            return value;
        }
        tokens.push_back(token);
        // Only recent tokens are kept: past 64 the oldest 32 are dropped, which still leaves more
        // than the six that d1 needs.
        if (tokens.size() > 64) tokens.erase(tokens.begin(), tokens.begin() + 32);
    }
    return std::nullopt;
}

std::optional<PdfError> type3_pass(Scanner& scanner, const FontUse& use, const SimpleFont& font) {
    auto procedures = resolved_of_kind(scanner.document, font.dictionary, "CharProcs", Kind::Dictionary, scanner.depth());
    if (!procedures) return std::move(procedures).error();
    if (!procedures.value()) return std::nullopt;
    const pdf_reader::Dictionary& char_procs = *procedures.value()->as_dictionary();
    for (const std::uint8_t code : distinct_codes(use.shown_bytes)) {
        const auto name = font.encoding.glyph_name(code);
        // A code that the encoding gives no name is skipped entirely, with no presence or width
        // check.
        if (!name) continue;
        if (*name == ".notdef") {
            report(scanner.summary.notdef, use, rules::notdef, {"byte"});
            continue;
        }
        // The entry is resolved before the key test, so a resolution error is returned even for a
        // glyph that will be reported as missing.
        auto procedure = resolved_of_kind(scanner.document, char_procs, *name, Kind::Stream, scanner.depth());
        if (!procedure) return std::move(procedure).error();
        if (!char_procs.contains(*name)) {
            // Wording 1 of the presence rule takes only the code, without a program type.
            report(scanner.summary.type1_glyph_presence, use, rules::type1_glyph_presence, {std::to_string(code)}, 1);
            continue;
        }
        // A /CharProcs entry that is present but is not a stream is neither reported nor
        // width-checked.
        if (!procedure.value()) continue;
        auto content = scanner.programs.decode_font_stream(*procedure.value()->as_stream());
        if (!content) return std::move(content).error();
        const auto width = type3_charproc_width(*content.value());
        auto entry = widths_entry(scanner, font, code);
        if (!entry) return std::move(entry).error();
        if (width && entry.value())
            check_width(scanner, use, byte_message("Type3 byte ", code), *width, "its /CharProc", *entry.value(),
                        "/Widths");
    }
    return std::nullopt;
}

std::optional<PdfError> type1c_pass(Scanner& scanner, const FontUse& use, const SimpleFont& font) {
    auto program = descriptor_program(scanner, font.descriptor, "FontFile3");
    if (!program) return std::move(program).error();
    // Only FontFile3 programs of subtype Type1C are checked; other FontFile3 subtypes are left
    // alone.
    if (!program.value() || program.value()->subtype != "Type1C") return std::nullopt;
    const auto face = scanner.programs.engine().open(std::move(program.value()->data));
    if (!face) return std::nullopt;
    for (const std::uint8_t code : distinct_codes(use.shown_bytes)) {
        const auto name = font.encoding.glyph_name(code);
        // A named code is found by glyph name in the CFF program; an unnamed one by the program's
        // own encoding.
        const auto glyph = name ? face->glyph_by_name(std::string(*name)) : face->encoding_glyph(code);
        if (glyph && *glyph == 0) {
            report(scanner.summary.notdef, use, rules::notdef, {"byte"});
            continue;
        }
        if (!glyph) {
            report(scanner.summary.type1_glyph_presence, use, rules::type1_glyph_presence,
                   {"Type1C", std::to_string(code)});
            continue;
        }
        if (auto error = check_face_width(scanner, use, font, *face, *glyph, code, "its embedded Type1C program"))
            return error;
    }
    return std::nullopt;
}

void sort_unique(std::vector<RuleFailure>& list) {
    // Failures count as equal when both object id and message match; the stable sort keeps
    // recorded order among equals, and unique keeps the first of each run.
    const auto key = [](const RuleFailure& f) { return std::tie(f.object_id, f.message); };
    std::stable_sort(list.begin(), list.end(), [&](const RuleFailure& a, const RuleFailure& b) { return key(a) < key(b); });
    list.erase(std::unique(list.begin(), list.end(),
                           [&](const RuleFailure& a, const RuleFailure& b) { return key(a) == key(b); }),
               list.end());
}

}  // namespace

std::optional<PdfError> inspect_notdef_glyphs(Scanner& scanner) {
    for (const auto& [key, use] : scanner.fonts) {
        // TrueType fonts are not checked here, because truetype_pass makes the same .notdef checks
        // through the program's cmap subtables.
        if (!is_type1(use) && use.subtype != "Type3" && use.subtype != "Type0") continue;
        const std::string_view rendered_unit = use.subtype == "Type0" ? "CID" : "byte";
        auto rendered = shows_notdef(scanner, use, use.shown_bytes);
        if (!rendered) return std::move(rendered).error();
        if (rendered.value()) report(scanner.summary.notdef, use, rules::notdef, {rendered_unit});
        // The bytes of every run, invisible ones included, decide the notdef_pdfua1 failure.
        auto any_run = shows_notdef(scanner, use, run_bytes(use));
        if (!any_run) return std::move(any_run).error();
        if (any_run.value()) report(scanner.summary.notdef_pdfua1, use, rules::notdef_pdfua1);
    }
    return std::nullopt;
}

std::optional<PdfError> inspect_rendered_simple_font_glyphs(Scanner& scanner) {
    using Pass = std::optional<PdfError> (*)(Scanner&, const FontUse&, const SimpleFont&);
    // Each pass goes over every font before the next pass starts. A Type1 font goes through both
    // type1_pass and type1c_pass, and an embedded TrueType font through truetype_pass and
    // type1c_pass, whichever programs its descriptor carries.
    const std::pair<bool (*)(const FontUse&), Pass> passes[] = {
        {[](const FontUse& use) { return use.subtype == "TrueType" && use.embedded; }, truetype_pass},
        {is_type1, type1_pass},
        {[](const FontUse& use) { return use.subtype == "Type3"; }, type3_pass},
        {[](const FontUse& use) { return is_type1(use) || use.subtype == "TrueType"; }, type1c_pass},
    };
    for (const auto& [applies, pass] : passes) {
        for (const auto& [key, use] : scanner.fonts) {
            // A font is skipped only when it has neither visible bytes nor runs; a font used only
            // invisibly still reaches the passes.
            if (!applies(use) || (use.shown_bytes.empty() && use.runs.empty())) continue;
            auto font = load_simple_font(scanner, use);
            if (!font) return std::move(font).error();
            if (!font.value()) continue;
            if (auto error = pass(scanner, use, *font.value())) return error;
        }
    }
    return std::nullopt;
}

std::optional<PdfError> inspect_rendered_type1_subset_charsets(Scanner& scanner) {
    for (const auto& [key, use] : scanner.fonts) {
        if (!is_type1(use) || use.shown_bytes.empty()) continue;
        auto font = load_simple_font(scanner, use);
        if (!font) return std::move(font).error();
        // Without a font descriptor there is no /CharSet to check against.
        if (!font.value() || !font.value()->descriptor) continue;
        const SimpleFont& simple = *font.value();
        const pdf_reader::Object& base_font = simple.dictionary.get("BaseFont");
        auto base = resolve_optional(scanner.document, base_font, scanner.depth());
        if (!base) return std::move(base).error();
        const std::string* name = base.value() ? base.value()->as_name() : nullptr;
        // Only fonts whose /BaseFont passes is_subset_font_name are checked.
        if (!name || !is_subset_font_name(*name)) continue;
        auto charset = resolved_of_kind(scanner.document, *simple.descriptor, "CharSet", Kind::String, scanner.depth());
        if (!charset) return std::move(charset).error();
        // A subset without a /CharSet string adds no finding in this pass.
        if (!charset.value()) continue;
        const std::set<std::string> names = font_programs::type1_charset_names(charset.value()->as_string()->bytes);
        auto program = descriptor_type1_program(scanner, simple.descriptor);
        if (!program) return std::move(program).error();
        const font_programs::Type1Program* type1 = program.value();
        for (const std::uint8_t code : distinct_codes(use.shown_bytes)) {
            // Without a parseable Type 1 program, glyph names come from the PDF encoding alone,
            // with unnamed codes taken as .notdef.
            const std::string glyph = type1 ? type1_glyph_name(simple, *type1, code)
                                            : std::string(simple.encoding.glyph_name(code).value_or(".notdef"));
            // .notdef never needs to be listed in /CharSet; the first rendered glyph missing from
            // it adds one failure, and the break keeps it at one per font.
            if (glyph != ".notdef" && !names.contains(glyph)) {
                report(scanner.summary.type1_subset_rendered_charset, use, rules::type1_subset_charset);
                break;
            }
        }
    }
    return std::nullopt;
}

void sort_font_findings(Scanner& scanner) {
    // Only these three lists are sorted and deduplicated; the other finding lists keep the order
    // in which they were recorded.
    sort_unique(scanner.summary.notdef);
    sort_unique(scanner.summary.notdef_pdfua1);
    sort_unique(scanner.summary.cmap_cid_range);
}

}  // namespace zezav_ivoridovid::font_embedding
