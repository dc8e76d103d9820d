/*
 * Checks the CIDs that Type 0 fonts render against their embedded font programs, and checks the
 * /CIDSet of CIDFont subsets. For each font use in the scanner, load_cid_font resolves the Type 0
 * dictionary, its first descendant, the descendant's subtype and its descriptor. The rendered
 * bytes are then turned into CIDs, and a TrueType or CFF pass appends .notdef, missing-glyph and
 * width failures to lists in scanner.summary. CidWidths holds the parsed /W and /DW, and
 * CidToGidMap maps a CID to a glyph id. Each inspection returns the first PdfError it meets and
 * stops there; a font or program that cannot be loaded or opened is skipped without a report.
 */
#include "zezav_ivoridovid/font_embedding/cid_font_passes.hpp"

#include <map>
#include <set>
#include <utility>
#include <variant>

#include "zezav_ivoridovid/font_embedding/font_embedding_rules.hpp"
#include "zezav_ivoridovid/font_embedding/font_values.hpp"
#include "zezav_ivoridovid/font_embedding/rendered_cid_passes.hpp"
#include "zezav_ivoridovid/font_embedding/simple_font_program.hpp"
#include "zezav_ivoridovid/font_programs/cff_program.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"

namespace zezav_ivoridovid::font_embedding {
namespace {

namespace rules = font_embedding_rules;

using Kind = pdf_reader::ObjectKind;
using font_programs::FontFace;

// /W groups "c [w ...]" and "first last w", and /DW.
class CidWidths {
public:
    // Groups are tried in /W order, so the first group that covers a CID wins. A list group covers
    // first up to first plus its size minus one: with first 10 and list [500 600], CID 11 gives
    // 600. When no group covers the CID, the result is /DW, which is empty when /DW is absent or
    // null; no default width is supplied here.
    std::optional<double> width_for(std::uint32_t cid) const {
        for (const Group& group : groups_) {
            if (cid < group.first) continue;
            if (const auto* list = std::get_if<std::vector<double>>(&group.widths)) {
                if (cid - group.first < list->size()) return (*list)[cid - group.first];
            } else if (cid <= group.last) {
                return std::get<double>(group.widths);
            }
        }
        return default_width_;
    }

    // Walks the /W array group by group. Each group begins with a number; if the next item
    // resolves to an array, it is the list form and uses two items, otherwise it is the range form
    // and uses three. The first malformed group ends the parse and keeps the groups read before
    // it. Only resolution errors fail the parse.
    static Result<CidWidths, PdfError> parse(Scanner& scanner, const pdf_reader::Dictionary& cid_font) {
        CidWidths widths;
        // Resolves indirect items, so numbers in /W and /DW may be references. An absent or null
        // object yields no value rather than an error.
        const auto number = [&](const pdf_reader::Object& object) -> Result<std::optional<double>, PdfError> {
            auto resolved = resolve_optional(scanner.document, object, scanner.depth());
            if (!resolved) return std::move(resolved).error();
            if (!resolved.value()) return std::optional<double>();
            return resolved.value()->as_number();
        };
        if (const pdf_reader::Object* dw = cid_font.find("DW")) {
            auto value = number(*dw);
            if (!value) return std::move(value).error();
            widths.default_width_ = value.value();
        }
        auto w = resolved_of_kind(scanner.document, cid_font, "W", Kind::Array, scanner.depth());
        if (!w) return std::move(w).error();
        if (!w.value()) return widths;
        const pdf_reader::Array& items = *w.value()->as_array();
        // Every group needs at least two items, so a lone trailing item is ignored.
        for (std::size_t i = 0; i + 1 < items.size();) {
            auto first = number(items[i]);
            if (!first) return std::move(first).error();
            auto list = resolve_optional(scanner.document, items[i + 1], scanner.depth());
            if (!list) return std::move(list).error();
            // Both items are resolved before this check, so a resolution error in the second item
            // is reported even when the group is then dropped. A missing or negative start ends
            // the parse.
            if (!first.value() || *first.value() < 0) break;
            // The start is clamped to the largest 32-bit value before the cast, so a very large
            // number cannot overflow the conversion.
            const auto start = static_cast<std::uint32_t>(std::min(*first.value(), 4294967295.0));
            if (list.value() && list.value()->as_array()) {
                std::vector<double> values;
                for (const pdf_reader::Object& item : *list.value()->as_array()) {
                    auto value = number(item);
                    if (!value) return std::move(value).error();
                    // A list entry that is not a number counts as width 0, which keeps the entries
                    // after it on their own CIDs.
                    values.push_back(value.value().value_or(0));
                }
                // The list form uses only `first`; `last` is set to the start but is never read
                // for this form.
                widths.groups_.push_back({start, start, std::move(values)});
                i += 2;
                continue;
            }
            // The range form needs a third item; when none is left, the parse ends.
            if (i + 2 >= items.size()) break;
            auto last = number(items[i + 1]);
            if (!last) return std::move(last).error();
            auto width = number(items[i + 2]);
            if (!width) return std::move(width).error();
            // A range whose last CID is below its first is still stored, but it never matches,
            // because width_for needs cid >= first and cid <= last.
            if (!last.value() || !width.value() || *last.value() < 0) break;
            widths.groups_.push_back({start, static_cast<std::uint32_t>(std::min(*last.value(), 4294967295.0)),
                                      *width.value()});
            i += 3;
        }
        return widths;
    }

private:
    // A list group gives consecutive widths from `first`; a range group gives one width to every
    // CID from first to last inclusive.
    struct Group {
        std::uint32_t first;
        std::uint32_t last;
        std::variant<std::vector<double>, double> widths;
    };
    std::vector<Group> groups_;
    std::optional<double> default_width_;
};

// Identity, or the table of 16-bit glyph ids of a /CIDToGIDMap stream.
struct CidToGidMap {
    // Empty means the identity map. Otherwise it holds the decoded stream bytes, two bytes for
    // each CID.
    std::optional<std::string> table;

    // CID n reads bytes 2n and 2n+1 in big-endian order: bytes 0x01 0x2C give glyph 300. A CID
    // past the end of the table has no glyph. The bound is checked in 64 bits so that cid * 2
    // cannot wrap for very large CIDs.
    std::optional<std::uint32_t> glyph_for(std::uint32_t cid) const {
        if (!table) return cid;
        if (std::uint64_t{cid} * 2 + 1 >= table->size()) return std::nullopt;
        return static_cast<unsigned char>((*table)[cid * 2]) << 8 | static_cast<unsigned char>((*table)[cid * 2 + 1]);
    }
};

// The Type 0 dictionary, its first descendant CIDFont, that descendant's /Subtype (empty when
// absent) and the descriptor dictionary found for it.
struct CidFont {
    pdf_reader::Dictionary type0;
    pdf_reader::Dictionary descendant;
    std::string subtype;
    std::optional<pdf_reader::Dictionary> descriptor;
};

// Gives no font when the use does not resolve to a dictionary, when /DescendantFonts is missing or
// empty, or when its first entry is not a dictionary. Only the first descendant is used.
Result<std::optional<CidFont>, PdfError> load_cid_font(Scanner& scanner, const FontUse& use) {
    using Loaded = std::optional<CidFont>;
    auto resolved = resolve_optional(scanner.document, use.font, scanner.depth());
    if (!resolved) return std::move(resolved).error();
    if (!resolved.value() || !resolved.value()->as_dictionary()) return Loaded();
    const pdf_reader::Dictionary& type0 = *resolved.value()->as_dictionary();
    auto descendants = resolved_of_kind(scanner.document, type0, "DescendantFonts", Kind::Array, scanner.depth());
    if (!descendants) return std::move(descendants).error();
    // The emptiness test must come before front(), which needs a non-empty array.
    if (!descendants.value() || descendants.value()->as_array()->empty()) return Loaded();
    auto descendant = resolve_optional(scanner.document, descendants.value()->as_array()->front(), scanner.depth());
    if (!descendant) return std::move(descendant).error();
    if (!descendant.value() || !descendant.value()->as_dictionary()) return Loaded();
    CidFont font{type0, *descendant.value()->as_dictionary(), {}, {}};
    auto subtype = resolved_name(scanner.document, font.descendant, "Subtype", scanner.depth());
    if (!subtype) return std::move(subtype).error();
    font.subtype = subtype.value().value_or("");
    auto descriptor = scanner.programs.font_descriptor_dictionary(font.descendant);
    if (!descriptor) return std::move(descriptor).error();
    font.descriptor = std::move(descriptor).value();
    return Loaded(std::move(font));
}

// When no /CIDToGIDMap stream is found, the result has no table and therefore acts as the identity
// map.
Result<CidToGidMap, PdfError> resolve_cid_to_gid_map(Scanner& scanner, const pdf_reader::Dictionary& descendant) {
    auto map = resolved_of_kind(scanner.document, descendant, "CIDToGIDMap", Kind::Stream, scanner.depth());
    if (!map) return std::move(map).error();
    if (!map.value()) return CidToGidMap{};
    auto table = scanner.programs.decode_font_stream(*map.value()->as_stream());
    if (!table) return std::move(table).error();
    return CidToGidMap{*table.value()};
}

// Appends one failure for the use to the chosen summary list, with the values filled into the
// rule's message.
void report(std::vector<RuleFailure>& list, const FontUse& use, const Rule& rule,
            std::initializer_list<std::string_view> values = {}, std::size_t wording = 0) {
    list.push_back(font_failure(use, rule, values, wording));
}

// Reads the program from /FontFile2. When it is missing or the engine cannot open it, the pass
// reports nothing. For each rendered CID, the map gives a glyph. Glyph 0 is reported as .notdef, a
// missing glyph is reported as absent, and any other glyph has its advance compared with the /W or
// /DW width.
std::optional<PdfError> truetype_cid_pass(Scanner& scanner, const FontUse& use, const CidFont& font,
                                          const std::vector<std::uint32_t>& cids) {
    auto program = descriptor_program(scanner, font.descriptor, "FontFile2");
    if (!program) return std::move(program).error();
    if (!program.value()) return std::nullopt;
    const auto face = scanner.programs.engine().open(std::move(program.value()->data));
    if (!face) return std::nullopt;
    auto map = resolve_cid_to_gid_map(scanner, font.descendant);
    if (!map) return std::move(map).error();
    auto widths = CidWidths::parse(scanner, font.descendant);
    if (!widths) return std::move(widths).error();
    for (const std::uint32_t cid : cids) {
        const auto glyph = map.value().glyph_for(cid);
        // A CID that maps to glyph 0 shows .notdef. It is reported under both the general rule and
        // the PDF/UA-1 rule, and no width check follows.
        if (glyph && *glyph == 0) {
            report(scanner.summary.notdef, use, rules::notdef, {"CID"});
            report(scanner.summary.notdef_pdfua1, use, rules::notdef_pdfua1);
            continue;
        }
        // A CID past the end of the map table, or a glyph id at or beyond the program's glyph
        // count, counts as a glyph the program lacks.
        if (!glyph || *glyph >= face->glyph_count()) {
            report(scanner.summary.truetype_glyph_presence, use, rules::truetype_glyph_presence,
                   {"CIDFontType2", "CID", std::to_string(cid)});
            continue;
        }
        const auto advance = face->advance(*glyph);
        const auto entry = widths.value().width_for(cid);
        // The advance is scaled to 1000 units per em: 1024 units at unitsPerEm 2048 gives 512. The
        // check is skipped when unitsPerEm is 0, which would divide by zero, or when either width
        // is unknown.
        if (advance && entry && face->units_per_em() != 0)
            check_width(scanner, use, "CID " + std::to_string(cid), *advance * 1000 / face->units_per_em(),
                        "its embedded CIDFontType2 program", *entry, "/DW");
    }
    return std::nullopt;
}

// CID to glyph of a CFF program: the charset of a CID-keyed program, glyph ids of another. The
// engine counts the glyphs of a CID-keyed program up to its largest CID, so glyphs without a CID
// are not glyphs of the program.
std::map<std::uint32_t, std::uint32_t> cff_cid_glyphs(const FontFace& face) {
    // The charset pass uses emplace, so when two glyphs claim the same CID, the lower glyph id is
    // kept. When no glyph has a CID, the program is not CID-keyed, and each glyph id stands for
    // the CID of the same number.
    std::map<std::uint32_t, std::uint32_t> glyphs;
    for (std::uint32_t glyph = 0; glyph < face.glyph_count(); ++glyph)
        if (const auto cid = face.cid_of_glyph(glyph)) glyphs.emplace(*cid, glyph);
    if (glyphs.empty())
        for (std::uint32_t glyph = 0; glyph < face.glyph_count(); ++glyph) glyphs.emplace(glyph, glyph);
    return glyphs;
}

// Handles only a /FontFile3 of subtype CIDFontType0C; any other program gives no report. The
// program data is kept in a local because cff_cid_glyph_width reads it again after the face is
// opened.
std::optional<PdfError> cff_cid_pass(Scanner& scanner, const FontUse& use, const CidFont& font,
                                     const std::vector<std::uint32_t>& cids) {
    auto program = descriptor_program(scanner, font.descriptor, "FontFile3");
    if (!program) return std::move(program).error();
    if (!program.value() || program.value()->subtype != "CIDFontType0C") return std::nullopt;
    const font_programs::ProgramBytes data = program.value()->data;
    const auto face = scanner.programs.engine().open(data);
    if (!face) return std::nullopt;
    const auto glyphs = cff_cid_glyphs(*face);
    auto widths = CidWidths::parse(scanner, font.descendant);
    if (!widths) return std::move(widths).error();
    for (const std::uint32_t cid : cids) {
        const auto found = glyphs.find(cid);
        // A CID missing from the program's charset is reported under the same glyph-presence rule
        // as the TrueType pass, worded for CIDFontType0C.
        if (found == glyphs.end()) {
            report(scanner.summary.truetype_glyph_presence, use, rules::truetype_glyph_presence,
                   {"CIDFontType0C", "CID", std::to_string(cid)});
            continue;
        }
        // Glyph 0 is .notdef. This pass reports only the general .notdef rule, not the PDF/UA-1
        // one.
        if (found->second == 0) {
            report(scanner.summary.notdef, use, rules::notdef, {"CID"});
            continue;
        }
        // The width is read from the CFF data itself, not from the face, and is compared with the
        // /W or /DW entry without rescaling.
        const auto width = font_programs::cff_cid_glyph_width(*data, found->second);
        const auto entry = widths.value().width_for(cid);
        if (width && entry)
            check_width(scanner, use, "CID " + std::to_string(cid), *width, "its embedded CIDFontType0C program",
                        *entry, "/W or /DW");
    }
    return std::nullopt;
}

// Glyphs of a TrueType program that have outline data; every glyph when the program has no
// readable loca table. Subsetters that keep glyph ids blank the glyphs they drop.
std::vector<bool> truetype_glyphs_with_data(const FontFace& face) {
    // Every glyph starts as present. The head table's indexToLocFormat field sits at offset 50, so
    // a table shorter than 54 bytes, or a missing loca table, leaves all glyphs marked present. A
    // non-zero low byte at offset 51 selects 4-byte loca offsets; otherwise the offsets are 2
    // bytes.
    std::vector<bool> present(face.glyph_count(), true);
    const auto head = face.table("head");
    const auto loca = face.table("loca");
    if (!head || head->size() < 54 || !loca) return present;
    const bool long_offsets = (*head)[51] != 0;
    const std::size_t entry = long_offsets ? 4 : 2;
    // Loca holds one more offset than there are glyphs, because each glyph's length is the next
    // offset minus its own. A shorter table is treated as unreadable.
    if (loca->size() < (present.size() + 1) * entry) return present;
    const auto offset = [&](std::size_t glyph) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < entry; ++i) value = value << 8 | static_cast<unsigned char>((*loca)[glyph * entry + i]);
        return value;
    };
    // A glyph has data when the next offset is larger than its own. With offsets 0, 0, 40, glyph 0
    // is blank and glyph 1 has data. Halved short offsets do not change the comparison.
    for (std::size_t glyph = 0; glyph < present.size(); ++glyph) present[glyph] = offset(glyph + 1) > offset(glyph);
    return present;
}

// The CIDSet holds CID n in bit 7 - n % 8 of byte n / 8, high bit first: CID 10 is byte 1, mask
// 0x20. A CID beyond the stream's bytes counts as absent.
bool has_cid(std::string_view bits, std::uint32_t cid) {
    const std::size_t byte = cid / 8;
    return byte < bits.size() && (static_cast<unsigned char>(bits[byte]) >> (7 - cid % 8) & 1) != 0;
}

// The CIDs the embedded program holds; nothing when it cannot be read.
Result<std::optional<std::set<std::uint32_t>>, PdfError> cid_font_program_cids(Scanner& scanner, const CidFont& font) {
    using Cids = std::optional<std::set<std::uint32_t>>;
    // A CID-keyed CFF program in /FontFile3 takes precedence. Any other /FontFile3 falls through
    // to /FontFile2.
    auto cff = descriptor_program(scanner, font.descriptor, "FontFile3");
    if (!cff) return std::move(cff).error();
    if (cff.value() && cff.value()->subtype == "CIDFontType0C") {
        const auto face = scanner.programs.engine().open(std::move(cff.value()->data));
        if (!face) return Cids();
        std::set<std::uint32_t> cids;
        for (const auto& [cid, glyph] : cff_cid_glyphs(*face)) cids.insert(cid);
        return Cids(std::move(cids));
    }
    auto truetype = descriptor_program(scanner, font.descriptor, "FontFile2");
    if (!truetype) return std::move(truetype).error();
    if (!truetype.value()) return Cids();
    const auto face = scanner.programs.engine().open(std::move(truetype.value()->data));
    if (!face) return Cids();
    auto map = resolve_cid_to_gid_map(scanner, font.descendant);
    if (!map) return std::move(map).error();
    const std::vector<bool> present = truetype_glyphs_with_data(*face);
    std::set<std::uint32_t> cids;
    // With a map table, the candidate CIDs are the table's entries, its size divided by 2. With
    // the identity map, there is one candidate per glyph.
    const std::size_t count = map.value().table ? map.value().table->size() / 2 : present.size();
    for (std::uint32_t cid = 0; cid < count; ++cid) {
        const auto glyph = map.value().glyph_for(cid);
        // A CID counts when its glyph exists and has outline data. A non-zero CID mapped to glyph
        // 0 would only show .notdef, so it is not counted; CID 0 is counted when glyph 0 has data.
        if (glyph && *glyph < present.size() && present[*glyph] && (cid == 0 || *glyph != 0)) cids.insert(cid);
    }
    return Cids(std::move(cids));
}

}  // namespace

// Only Type 0 uses with shown bytes are checked. A use whose font does not load, or whose bytes
// cannot be turned into CIDs, is skipped. The descendant's subtype picks the pass, and other
// subtypes get no check. The first error from any pass ends the whole inspection.
std::optional<PdfError> inspect_rendered_cid_font_glyphs(Scanner& scanner) {
    for (const auto& [key, use] : scanner.fonts) {
        if (use.subtype != "Type0" || use.shown_bytes.empty()) continue;
        auto font = load_cid_font(scanner, use);
        if (!font) return std::move(font).error();
        if (!font.value()) continue;
        auto cids = cids_for_rendered_bytes(scanner, font.value()->type0, use.shown_bytes);
        if (!cids) return std::move(cids).error();
        if (!cids.value()) continue;
        if (font.value()->subtype == "CIDFontType2") {
            if (auto error = truetype_cid_pass(scanner, use, *font.value(), *cids.value())) return error;
        } else if (font.value()->subtype == "CIDFontType0") {
            if (auto error = cff_cid_pass(scanner, use, *font.value(), *cids.value())) return error;
        }
    }
    return std::nullopt;
}

// A font is checked only when it has a descriptor, a subset /BaseFont name on the descendant, a
// /CIDSet stream and a readable program. Each use is reported at most once: the loop stops at the
// first non-zero program CID that is missing from the CIDSet.
std::optional<PdfError> inspect_cid_subset_sets_pdfua1(Scanner& scanner) {
    for (const auto& [key, use] : scanner.fonts) {
        if (use.subtype != "Type0") continue;
        auto font = load_cid_font(scanner, use);
        if (!font) return std::move(font).error();
        if (!font.value() || !font.value()->descriptor) continue;
        auto base_font = resolved_name(scanner.document, font.value()->descendant, "BaseFont", scanner.depth());
        if (!base_font) return std::move(base_font).error();
        if (!base_font.value() || !is_subset_font_name(*base_font.value())) continue;
        auto cid_set = resolved_of_kind(scanner.document, *font.value()->descriptor, "CIDSet", Kind::Stream,
                                        scanner.depth());
        if (!cid_set) return std::move(cid_set).error();
        if (!cid_set.value()) continue;
        auto cids = cid_font_program_cids(scanner, *font.value());
        if (!cids) return std::move(cids).error();
        if (!cids.value()) continue;
        auto bits = scanner.programs.decode_font_stream(*cid_set.value()->as_stream());
        if (!bits) return std::move(bits).error();
        for (const std::uint32_t cid : *cids.value()) {
            if (cid != 0 && !has_cid(*bits.value(), cid)) {
                report(scanner.summary.cid_subset_program_cidset, use, rules::cid_subset_cidset_pdfua1);
                break;
            }
        }
    }
    return std::nullopt;
}

}  // namespace zezav_ivoridovid::font_embedding
