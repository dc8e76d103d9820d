/*
 * Records each font that text refers to and, on a font's first sighting, runs the dictionary
 * checks whose failures fill the FontEmbeddingSummary lists. record_font is the entry point: a key
 * already in scanner.fonts only has its shown bytes, runs and rendered flag merged. Otherwise the
 * font is resolved, its Subtype must be one of seven, and the shared dictionary checks run before
 * the composite, Type 1 subset or TrueType checks; then embedding is decided and the FontUse is
 * stored. A Type 0 font then records its first descendant through the same path. Each failure
 * takes its page from scanner.recording_page, and any PdfError ends the checks at once.
 */
#include "zezav_ivoridovid/font_embedding/font_recording.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <utility>

#include "zezav_ivoridovid/font_embedding/font_embedding_rules.hpp"
#include "zezav_ivoridovid/font_embedding/font_values.hpp"
#include "zezav_ivoridovid/font_programs/type1_program.hpp"
#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"
#include "zezav_ivoridovid/text/utf8_text.hpp"

namespace zezav_ivoridovid::font_embedding {
namespace {

namespace rules = font_embedding_rules;

using Kind = pdf_reader::ObjectKind;

constexpr std::array<std::string_view, 7> font_subtypes = {"Type1",    "Type3",        "Type0",       "MMType1",
                                                           "TrueType", "CIDFontType0", "CIDFontType2"};

constexpr std::array<std::string_view, 14> standard_fonts = {
    "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
    "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
    "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
    "Symbol",      "ZapfDingbats"};

bool is_one_of(std::string_view value, std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), value) != names.end();
}

// Whether /FirstChar, /LastChar and /Widths apply to a font of this subtype and /BaseFont.
bool widths_apply(std::string_view subtype, const std::optional<std::string>& base_font) {
    // TrueType and Type 3 always need the three keys; Type 1 and MMType1 need them unless BaseFont
    // names one of the fourteen standard fonts. Example: "Helvetica" is exempt, while
    // "ABCDEF+Helvetica" or a missing BaseFont is not. Composite subtypes never need them.
    if (subtype == "TrueType" || subtype == "Type3") return true;
    if (subtype == "Type1" || subtype == "MMType1") return !base_font || !is_one_of(*base_font, standard_fonts);
    return false;
}

// LastChar - FirstChar + 1, when it does not overflow.
std::optional<std::int64_t> char_count(std::int64_t first, std::int64_t last) {
    std::int64_t difference = 0;
    std::int64_t count = 0;
    // Example: FirstChar 32 and LastChar 126 give 95. LastChar INT64_MAX with FirstChar -1
    // overflows the subtraction and gives no count, which the caller reports as a Widths failure.
    if (__builtin_sub_overflow(last, first, &difference) || __builtin_add_overflow(difference, 1, &count))
        return std::nullopt;
    return count;
}

std::optional<PdfError> inspect_widths(Scanner& scanner, const pdf_reader::Dictionary& font,
                                       const std::optional<PdfObjectId>& object_id, const std::string& label) {
    FontEmbeddingSummary& summary = scanner.summary;
    auto first = resolved_integer(scanner.document, font, "FirstChar", scanner.depth());
    if (!first) return std::move(first).error();
    auto last = resolved_integer(scanner.document, font, "LastChar", scanner.depth());
    if (!last) return std::move(last).error();
    auto widths = resolved_of_kind(scanner.document, font, "Widths", Kind::Array, scanner.depth());
    if (!widths) return std::move(widths).error();
    // A missing FirstChar or LastChar is reported on its own list and also makes the Widths check
    // fail, since no count can be derived.
    if (!first.value())
        summary.first_char.push_back(font_failure(object_id, label, scanner.recording_page, rules::first_char));
    if (!last.value())
        summary.last_char.push_back(font_failure(object_id, label, scanner.recording_page, rules::last_char));
    const std::optional<std::int64_t> count =
        first.value() && last.value() ? char_count(*first.value(), *last.value()) : std::nullopt;
    // Example: FirstChar 32 and LastChar 126 need exactly 95 entries, so 94 fails; LastChar 30
    // with FirstChar 32 gives -1, which no array size matches.
    if (!count || !widths.value() || static_cast<std::int64_t>(widths.value()->as_array()->size()) != *count)
        summary.widths.push_back(font_failure(object_id, label, scanner.recording_page, rules::widths));
    return std::nullopt;
}

// The subtype of the first embedded program stream that is not a bare Type 1, CFF or CID CFF program.
std::optional<PdfError> inspect_program_subtype(Scanner& scanner, const pdf_reader::Dictionary& font,
                                                const std::optional<PdfObjectId>& object_id, const std::string& label) {
    auto descriptor = scanner.programs.font_descriptor_dictionary(font);
    if (!descriptor) return std::move(descriptor).error();
    if (!descriptor.value()) return std::nullopt;
    // Streams are scanned in key order and only the first one whose Subtype is a name other than
    // Type1C or CIDFontType0C is reported; a stream with no Subtype name is skipped. Validity is
    // not checked here.
    for (const std::string_view key : {"FontFile", "FontFile2", "FontFile3"}) {
        auto program = resolved_of_kind(scanner.document, *descriptor.value(), key, Kind::Stream, scanner.depth());
        if (!program) return std::move(program).error();
        if (!program.value()) continue;
        const std::string* subtype = program.value()->as_stream()->dictionary().get("Subtype").as_name();
        if (!subtype || *subtype == "Type1C" || *subtype == "CIDFontType0C") continue;
        // The name is converted to UTF-8 lossily so any bytes can fill the message.
        const std::string name = decode_utf8_lossy(*subtype);
        // Every such subtype fails the PDF/A-1 list, OpenType included; the file_subtype list lets
        // OpenType through.
        scanner.summary.file_subtype_pdfa1.push_back(
            font_failure(object_id, label, scanner.recording_page, rules::file_subtype_pdfa1, {name}));
        if (*subtype != "OpenType")
            scanner.summary.file_subtype.push_back(
                font_failure(object_id, label, scanner.recording_page, rules::file_subtype, {name}));
        return std::nullopt;
    }
    return std::nullopt;
}

// The key of a direct descendant font, a path below its parent.
ResourceKey direct_descendant_key(const std::string& parent_label) {
    // Including the parent's label keeps the direct descendants of different parents under
    // different keys, so they are not merged into one record.
    return ResourceKey::direct(parent_label + "/descendant 0/direct");
}

std::optional<PdfError> record_descendant(Scanner& scanner, const pdf_reader::Dictionary& font,
                                          const FontUseFacts& parent) {
    auto descendants = resolved_of_kind(scanner.document, font, "DescendantFonts", Kind::Array, scanner.depth());
    if (!descendants) return std::move(descendants).error();
    // Only the first element is followed; an empty array, or none resolved, records nothing.
    if (!descendants.value() || descendants.value()->as_array()->empty()) return std::nullopt;
    const pdf_reader::Object& first = descendants.value()->as_array()->front();
    // The descendant inherits the parent's rendered flag and page but starts with no shown bytes
    // or runs, so those stay on the parent's record.
    FontUseFacts descendant{first, "", ResourceKey::direct(""), parent.rendered, {}, {}, parent.page};
    // An indirect descendant is keyed by its object id, so every parent naming the same object
    // shares one record; a direct one gets a path key under its parent.
    if (const auto reference = first.as_reference()) {
        descendant.label =
            "descendant font object " + std::to_string(reference->number) + " " + std::to_string(reference->generation);
        descendant.key = ResourceKey::indirect(to_pdf_object_id(*reference));
    } else {
        descendant.label = "direct descendant font of " + parent.label;
        descendant.key = direct_descendant_key(parent.label);
    }
    // A Type 0 descendant comes back through record_font, where the expansion guard bounds the
    // recursion.
    return record_font(scanner, std::move(descendant));
}

}  // namespace

RuleFailure font_failure(const std::optional<PdfObjectId>& object_id, const std::string& label,
                         std::optional<std::size_t> page, const Rule& rule,
                         std::initializer_list<std::string_view> values, std::size_t wording) {
    // The label always fills the first slot of the message, followed by the caller's values in
    // order.
    std::vector<std::string_view> all{label};
    all.insert(all.end(), values.begin(), values.end());
    return {filled(rule.message, wording, all), object_id, page};
}

RuleFailure font_failure(const FontUse& use, const Rule& rule, std::initializer_list<std::string_view> values,
                         std::size_t wording) {
    return font_failure(use.object_id, use.label, use.page, rule, values, wording);
}

std::optional<PdfError> inspect_font_dictionary(Scanner& scanner, const pdf_reader::Dictionary& font,
                                                const std::string& label, const std::optional<PdfObjectId>& object_id,
                                                const std::string& subtype) {
    auto type = resolved_name(scanner.document, font, "Type", scanner.depth());
    if (!type) return std::move(type).error();
    // A missing Type also fails, since the empty result does not equal "Font".
    if (type.value() != "Font")
        scanner.summary.type.push_back(
            font_failure(object_id, label, scanner.recording_page, rules::type));
    auto base_font = resolved_name(scanner.document, font, "BaseFont", scanner.depth());
    if (!base_font) return std::move(base_font).error();
    // Only Type 3 fonts may lack BaseFont.
    if (!base_font.value() && subtype != "Type3")
        scanner.summary.base_font.push_back(font_failure(object_id, label, scanner.recording_page, rules::base_font));
    // An error from the widths checks returns before the program subtype is looked at.
    if (widths_apply(subtype, base_font.value())) {
        if (auto error = inspect_widths(scanner, font, object_id, label)) return error;
    }
    return inspect_program_subtype(scanner, font, object_id, label);
}

namespace {

// The program's glyph names (.notdef aside) and the /CharSet names (likewise) must be the same set
// (PDF/UA-1); every program glyph must be listed (PDF/A-2 and PDF/A-3). A program whose names
// cannot be read takes part in no comparison.
std::optional<PdfError> inspect_type1_charset_program(Scanner& scanner, const pdf_reader::Dictionary& descriptor,
                                                      const std::optional<PdfObjectId>& object_id,
                                                      const std::string& label) {
    // The caller has already checked that CharSet resolves to a string, so the value is used
    // directly.
    auto charset = resolved_of_kind(scanner.document, descriptor, "CharSet", Kind::String, scanner.depth());
    if (!charset) return std::move(charset).error();
    std::set<std::string> listed = font_programs::type1_charset_names(charset.value()->as_string()->bytes);
    std::optional<std::set<std::string>> program_names;
    // FontFile is tried before FontFile3, which counts only as Type1C. The first valid program is
    // the one read, and the loop stops there even if its names cannot be read; an invalid program
    // lets the next key be tried.
    for (const std::string_view key : {"FontFile", "FontFile3"}) {
        auto stream = resolved_of_kind(scanner.document, descriptor, key, Kind::Stream, scanner.depth());
        if (!stream) return std::move(stream).error();
        if (!stream.value()) continue;
        const pdf_reader::Stream& program = *stream.value()->as_stream();
        if (key == "FontFile3" && !program.dictionary().get("Subtype").is_name("Type1C")) continue;
        auto valid = scanner.programs.valid_font_program(key, program);
        if (!valid) return std::move(valid).error();
        if (!valid.value()) continue;
        if (key == "FontFile") {
            // A Type 1 program the reader rejects leaves program_names empty, so no comparison is
            // made.
            if (const auto* type1 = scanner.programs.type1_program(program)) program_names = type1->glyph_names;
            break;
        }
        auto data = scanner.programs.decode_font_stream(program);
        if (!data) return std::move(data).error();
        if (const auto face = scanner.programs.engine().open(std::move(data).value())) {
            std::set<std::string> names;
            // Glyphs without a name are left out, so they cannot cause a mismatch.
            for (std::uint32_t glyph = 0; glyph < face->glyph_count(); ++glyph)
                if (auto name = face->glyph_name(glyph)) names.insert(std::move(*name));
            program_names = std::move(names);
        }
        break;
    }
    if (!program_names) return std::nullopt;
    // .notdef is dropped from both sides, so its presence in only one of them is no failure.
    program_names->erase(".notdef");
    listed.erase(".notdef");
    // Example: program {A, B, C} against CharSet {A, B} fails both checks; CharSet {A, B, C, D}
    // fails only this equality check, since every program glyph is still listed.
    if (*program_names != listed)
        scanner.summary.type1_charset_program.push_back(
            font_failure(object_id, label, scanner.recording_page, rules::type1_charset_pdfua1));
    // std::includes needs sorted ranges, which std::set iteration provides.
    if (!std::includes(listed.begin(), listed.end(), program_names->begin(), program_names->end()))
        scanner.summary.type1_charset_omission.push_back(
            font_failure(object_id, label, scanner.recording_page, rules::type1_charset_pdfua1));
    return std::nullopt;
}

}  // namespace

std::optional<PdfError> inspect_type1_subset_font(Scanner& scanner, const pdf_reader::Dictionary& font,
                                                  const std::optional<PdfObjectId>& object_id,
                                                  const std::string& label) {
    auto base_font = resolved_name(scanner.document, font, "BaseFont", scanner.depth());
    if (!base_font) return std::move(base_font).error();
    // Only subset names (six capitals and a plus sign) are checked; a missing BaseFont counts as
    // no subset.
    if (!base_font.value() || !is_subset_font_name(*base_font.value())) return std::nullopt;
    auto descriptor = scanner.programs.font_descriptor_dictionary(font);
    if (!descriptor) return std::move(descriptor).error();
    bool has_charset = false;
    if (descriptor.value()) {
        auto charset =
            resolved_of_kind(scanner.document, *descriptor.value(), "CharSet", Kind::String, scanner.depth());
        if (!charset) return std::move(charset).error();
        has_charset = charset.value().has_value();
    }
    // A missing descriptor and a missing CharSet are the same failure, and no comparison follows
    // because there is no list to compare.
    if (!has_charset) {
        scanner.summary.type1_subset_without_charset.push_back(
            font_failure(object_id, label, scanner.recording_page, rules::type1_subset_charset_pdfa1));
        return std::nullopt;
    }
    return inspect_type1_charset_program(scanner, *descriptor.value(), object_id, label);
}

std::optional<PdfError> record_font(Scanner& scanner, FontUseFacts use) {
    // A font already recorded is not inspected again: later uses only add their shown bytes and
    // runs, and rendered stays true once any use renders. The first use's label and page remain.
    if (const auto recorded = scanner.fonts.find(use.key); recorded != scanner.fonts.end()) {
        FontUse& font = recorded->second;
        font.shown_bytes += use.shown_bytes;
        font.runs.insert(font.runs.end(), use.runs.begin(), use.runs.end());
        font.rendered = font.rendered || use.rendered;
        return std::nullopt;
    }
    auto resolved = resolve_optional(scanner.document, use.font, scanner.depth());
    if (!resolved) return std::move(resolved).error();
    // A font that does not resolve to a dictionary, or whose Subtype is not one of the seven, is
    // not recorded, so each later use resolves and checks it again.
    if (!resolved.value() || !resolved.value()->as_dictionary()) return std::nullopt;
    const pdf_reader::Dictionary font = *resolved.value()->as_dictionary();
    auto subtype_name = resolved_name(scanner.document, font, "Subtype", scanner.depth());
    if (!subtype_name) return std::move(subtype_name).error();
    if (!subtype_name.value() || !is_one_of(*subtype_name.value(), font_subtypes)) return std::nullopt;
    const std::string subtype = *subtype_name.value();

    std::optional<PdfObjectId> object_id;
    // Only indirect keys carry an object id; failures on direct fonts have none.
    if (const auto* id = std::get_if<PdfObjectId>(&use.key.value)) object_id = *id;
    // This is set before any check, since every failure built below reads the page from the
    // scanner.
    scanner.recording_page = use.page;
    if (auto error = inspect_font_dictionary(scanner, font, use.label, object_id, subtype)) return error;
    if (subtype == "Type0") {
        if (auto error = inspect_composite_font(scanner, font, object_id, use.label, use.rendered)) return error;
    } else if (subtype == "Type1" || subtype == "MMType1") {
        if (auto error = inspect_type1_subset_font(scanner, font, object_id, use.label)) return error;
    }
    bool embedded = false;
    // Type 0 and Type 3 fonts are never asked about an embedded program and are stored as not
    // embedded.
    if (subtype != "Type0" && subtype != "Type3") {
        auto is_embedded = scanner.programs.font_is_embedded(font);
        if (!is_embedded) return std::move(is_embedded).error();
        embedded = is_embedded.value();
    }
    if (subtype == "TrueType") {
        // The TrueType checks run after embedding is known because they take the answer as an
        // argument.
        if (auto error = inspect_truetype_font(scanner, font, object_id, use.label, embedded)) return error;
    }
    // The record is stored only after every check has returned without error; an error above
    // leaves the key unrecorded.
    scanner.fonts.emplace(use.key, FontUse{use.font, use.label, object_id, decode_utf8_lossy(subtype), use.shown_bytes,
                                           use.runs, use.rendered, embedded, use.page});

    // A chain of Type 0 fonts each naming the next as descendant is followed no deeper than a
    // reference chain.
    if (subtype == "Type0" && scanner.expanding_type0.size() < scanner.depth() &&
        scanner.expanding_type0.insert(use.key).second) {
        auto error = record_descendant(scanner, font, use);
        scanner.expanding_type0.erase(use.key);
        if (error) return error;
    }
    return std::nullopt;
}

}  // namespace zezav_ivoridovid::font_embedding
