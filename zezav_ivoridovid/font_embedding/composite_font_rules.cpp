/*
 * Checks a Type 0 font's first descendant CIDFont and its /Encoding CMap, and appends each finding
 * to scanner.summary. inspect_composite_font flags a subset CIDFont whose descriptor has no
 * /CIDSet stream, and an embedded CIDFontType2 whose /CIDToGIDMap is neither /Identity nor a
 * stream; it then hands over to inspect_cmap. Identity encodings pass. Other names must appear in
 * the predefined table and have their character collection compared with the CIDFont's. Embedded
 * CMap streams get their collection, referenced CMaps, largest CID and WMode checked. A returned
 * PdfError comes from resolving or decoding and ends the inspection.
 */
#include <utility>

#include "zezav_ivoridovid/font_embedding/cmap_program.hpp"
#include "zezav_ivoridovid/font_embedding/font_embedding_rules.hpp"
#include "zezav_ivoridovid/font_embedding/font_recording.hpp"
#include "zezav_ivoridovid/font_embedding/font_values.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/predefined_cmaps/predefined_cmaps.hpp"

namespace zezav_ivoridovid::font_embedding {
namespace {

namespace rules = font_embedding_rules;
using Kind = pdf_reader::ObjectKind;

// Identity-H and Identity-V skip both the embedding check and the collection comparison in
// inspect_cmap.
bool is_identity_cmap_name(std::string_view name) { return name == "Identity-H" || name == "Identity-V"; }

// Holds references only, so it must not outlive the object id and label given to
// inspect_composite_font, which creates it.
struct Font {
    const std::optional<PdfObjectId>& object_id;
    const std::string& label;
};

// Element 0 of /DescendantFonts resolved to a dictionary.
Result<std::optional<pdf_reader::Dictionary>, PdfError> first_descendant_dictionary(
    Scanner& scanner, const pdf_reader::Dictionary& font) {
    auto descendants = resolved_of_kind(scanner.document, font, "DescendantFonts", Kind::Array, scanner.depth());
    if (!descendants) return std::move(descendants).error();
    // A missing or empty /DescendantFonts gives no descendant, not an error. The CIDFont checks
    // are then skipped, and inspect_cmap compares no collection.
    if (!descendants.value() || descendants.value()->as_array()->empty())
        return std::optional<pdf_reader::Dictionary>();
    auto resolved = resolve_optional(scanner.document, descendants.value()->as_array()->front(), scanner.depth());
    if (!resolved) return std::move(resolved).error();
    // A first element that does not resolve to a dictionary also counts as no descendant.
    if (!resolved.value() || !resolved.value()->as_dictionary()) return std::optional<pdf_reader::Dictionary>();
    return std::optional<pdf_reader::Dictionary>(*resolved.value()->as_dictionary());
}

// The /CIDSystemInfo dictionary's Registry and Ordering strings and Supplement integer.
Result<std::optional<CidSystemInfo>, PdfError> cid_system_info(Scanner& scanner, const pdf_reader::Dictionary& holder) {
    auto info = resolved_of_kind(scanner.document, holder, "CIDSystemInfo", Kind::Dictionary, scanner.depth());
    if (!info) return std::move(info).error();
    // When no dictionary is found, the result is nothing, and record_type0_system_info treats that
    // as a different collection.
    if (!info.value()) return std::optional<CidSystemInfo>();
    const pdf_reader::Dictionary& dictionary = *info.value()->as_dictionary();
    CidSystemInfo result;
    // Member pointers let one loop fill both strings. A key that yields no string leaves its field
    // empty.
    for (auto [key, field] :
         {std::pair{"Registry", &CidSystemInfo::registry}, std::pair{"Ordering", &CidSystemInfo::ordering}}) {
        auto value = resolved_of_kind(scanner.document, dictionary, key, Kind::String, scanner.depth());
        if (!value) return std::move(value).error();
        if (value.value()) result.*field = value.value()->as_string()->bytes;
    }
    auto supplement = resolved_integer(scanner.document, dictionary, "Supplement", scanner.depth());
    if (!supplement) return std::move(supplement).error();
    // The supplement stays empty when no integer is found.
    result.supplement = supplement.value();
    return std::optional<CidSystemInfo>(std::move(result));
}

// The CIDFont's and the CMap's CIDSystemInfo must name the same character collection, the CMap's
// supplement covering the CIDFont's.
void record_type0_system_info(Scanner& scanner, const Font& font, const std::optional<CidSystemInfo>& cid_font,
                              const std::optional<CidSystemInfo>& cmap) {
    // Two absent values would compare equal as optionals, so the CIDFont's registry and ordering
    // must be present. Equality then makes the CMap's present as well.
    const bool same_collection = cid_font && cmap && cid_font->registry && cid_font->ordering &&
                                 cid_font->registry == cmap->registry && cid_font->ordering == cmap->ordering;
    if (!same_collection)
        scanner.summary.cid_system_info_pdfa1.push_back(
            font_failure(font.object_id, font.label, scanner.recording_page, rules::cid_system_info_pdfa1));
    // The wider rule also needs both supplements, with the CMap's at least the CIDFont's. Example:
    // CIDFont 4 and CMap 2 fail only cid_system_info; CMap 6 fails neither rule; a different
    // collection fails both.
    if (!same_collection || !cid_font->supplement || !cmap->supplement || *cmap->supplement < *cid_font->supplement)
        scanner.summary.cid_system_info.push_back(
            font_failure(font.object_id, font.label, scanner.recording_page, rules::cid_system_info));
}

void not_embedded_cmap(Scanner& scanner, const Font& font) {
    scanner.summary.cmap_embedding.push_back(
        font_failure(font.object_id, font.label, scanner.recording_page, rules::cmap_embedding));
}

// The name the stream's /UseCMap entry gives: a name, or the /CMapName of the referenced stream.
Result<std::optional<std::string>, PdfError> resolved_cmap_reference_name(Scanner& scanner,
                                                                          const pdf_reader::Dictionary& cmap) {
    auto name = resolved_name(scanner.document, cmap, "UseCMap", scanner.depth());
    if (!name) return std::move(name).error();
    // A name value is used as it stands; only otherwise is the entry read as a stream.
    if (name.value()) return name;
    auto stream = resolved_of_kind(scanner.document, cmap, "UseCMap", Kind::Stream, scanner.depth());
    if (!stream) return std::move(stream).error();
    if (!stream.value()) return std::optional<std::string>();
    return resolved_name(scanner.document, stream.value()->as_stream()->dictionary(), "CMapName", scanner.depth());
}

std::optional<PdfError> inspect_embedded_cmap(Scanner& scanner, const Font& font, const pdf_reader::Stream& cmap) {
    const pdf_reader::Dictionary& dictionary = cmap.dictionary();
    auto reference = resolved_cmap_reference_name(scanner, dictionary);
    if (!reference) return std::move(reference).error();
    auto program = scanner.programs.decode_font_stream(cmap);
    if (!program) return std::move(program).error();
    // The name after usecmap in the program text is checked apart from the dictionary's /UseCMap.
    const std::optional<std::string> usecmap = cmap_usecmap_name(*program.value());
    const auto outside_table = [](const std::optional<std::string>& name) {
        return name && !predefined_cmaps::is_pdfa_2_3_predefined_cmap(*name);
    };
    // Either name outside the table gives one finding, not two.
    if (outside_table(reference.value()) || outside_table(usecmap))
        scanner.summary.cmap_reference.push_back(
            font_failure(font.object_id, font.label, scanner.recording_page, rules::cmap_reference));
    // Only the program's own sections count, not a usecmap base. 65535 is the largest 16-bit
    // value, so a CID of 65536 fails.
    const auto maximal = cmap_maximal_cid(cmap_program_sections(*program.value()));
    if (maximal && *maximal > 65535)
        scanner.summary.cmap_cid_range.push_back(
            font_failure(font.object_id, font.label, scanner.recording_page, rules::cmap_cid_range));
    auto dictionary_wmode = resolved_integer(scanner.document, dictionary, "WMode", scanner.depth());
    if (!dictionary_wmode) return std::move(dictionary_wmode).error();
    // A missing /WMode on either side counts as 0. Example: a dictionary /WMode 1 over a program
    // without /WMode gives the arguments "0" (written) and "1" (declared).
    const std::int64_t declared = dictionary_wmode.value().value_or(0);
    const std::int64_t written = cmap_content_wmode(*program.value()).value_or(0);
    if (declared != written)
        scanner.summary.cmap_wmode.push_back(font_failure(font.object_id, font.label, scanner.recording_page,
                                                          rules::cmap_wmode,
                                                          {std::to_string(written), std::to_string(declared)}));
    return std::nullopt;
}

std::optional<PdfError> inspect_cmap(Scanner& scanner, const Font& font, const pdf_reader::Dictionary& type0,
                                     const std::optional<pdf_reader::Dictionary>& descendant) {
    const pdf_reader::Object* entry = type0.find("Encoding");
    // A missing /Encoding resolves to nothing, which is neither a name nor a stream, so it ends in
    // not_embedded_cmap.
    auto encoding = entry ? resolve_optional(scanner.document, *entry, scanner.depth())
                          : Result<std::optional<pdf_reader::Object>, PdfError>(std::nullopt);
    if (!encoding) return std::move(encoding).error();
    std::optional<CidSystemInfo> cid_font_info;
    // Both the name path and the stream path need the descendant's collection. Its errors
    // therefore stop the inspection before any CMap finding.
    if (descendant) {
        auto info = cid_system_info(scanner, *descendant);
        if (!info) return std::move(info).error();
        cid_font_info = std::move(info).value();
    }
    const pdf_reader::Object* value = encoding.value() ? &*encoding.value() : nullptr;
    if (const std::string* name = value ? value->as_name() : nullptr) {
        if (is_identity_cmap_name(*name)) return std::nullopt;
        // get is asked separately from the table test, so the collection is compared whenever get
        // finds the name and a descendant exists.
        if (!predefined_cmaps::is_pdfa_2_3_predefined_cmap(*name)) not_embedded_cmap(scanner, font);
        if (const auto* predefined = predefined_cmaps::get(*name); predefined && descendant)
            record_type0_system_info(scanner, font, cid_font_info,
                                     CidSystemInfo{std::string(predefined->registry), std::string(predefined->ordering),
                                                   predefined->supplement});
        return std::nullopt;
    }
    const pdf_reader::Stream* stream = value ? value->as_stream() : nullptr;
    // Any value other than a name or a stream, including a missing one, counts as a CMap that is
    // not embedded.
    if (!stream) {
        not_embedded_cmap(scanner, font);
        return std::nullopt;
    }
    auto cmap_name = resolved_name(scanner.document, stream->dictionary(), "CMapName", scanner.depth());
    if (!cmap_name) return std::move(cmap_name).error();
    // A stream whose /CMapName is an Identity name is treated like the Identity names: no further
    // checks.
    if (cmap_name.value() && is_identity_cmap_name(*cmap_name.value())) return std::nullopt;
    auto cmap_info = cid_system_info(scanner, stream->dictionary());
    if (!cmap_info) return std::move(cmap_info).error();
    // The collection finding is appended before the program is decoded, so it stays even if
    // decoding then fails.
    record_type0_system_info(scanner, font, cid_font_info, cmap_info.value());
    return inspect_embedded_cmap(scanner, font, *stream);
}

}  // namespace

std::optional<PdfError> inspect_composite_font(Scanner& scanner, const pdf_reader::Dictionary& type0,
                                               const std::optional<PdfObjectId>& object_id, const std::string& label,
                                               bool rendered) {
    const Font font{object_id, label};
    auto descendant = first_descendant_dictionary(scanner, type0);
    if (!descendant) return std::move(descendant).error();
    if (descendant.value()) {
        const pdf_reader::Dictionary& cid_font = *descendant.value();
        auto base_font = resolved_name(scanner.document, cid_font, "BaseFont", scanner.depth());
        if (!base_font) return std::move(base_font).error();
        // The /CIDSet check applies only to CIDFonts whose /BaseFont passes is_subset_font_name.
        if (base_font.value() && is_subset_font_name(*base_font.value())) {
            auto descriptor = scanner.programs.font_descriptor_dictionary(cid_font);
            if (!descriptor) return std::move(descriptor).error();
            bool has_cidset = false;
            if (descriptor.value()) {
                auto cidset =
                    resolved_of_kind(scanner.document, *descriptor.value(), "CIDSet", Kind::Stream, scanner.depth());
                if (!cidset) return std::move(cidset).error();
                // Only a value that resolved_of_kind yields as a stream counts as a present
                // /CIDSet.
                has_cidset = cidset.value().has_value();
            }
            if (!has_cidset)
                scanner.summary.cid_subset_without_cidset.push_back(
                    font_failure(object_id, label, scanner.recording_page, rules::cid_subset_cidset, {}, 1));
        }
        auto subtype = resolved_name(scanner.document, cid_font, "Subtype", scanner.depth());
        if (!subtype) return std::move(subtype).error();
        // An absent /Subtype compares unequal, so it skips the CIDToGIDMap check.
        if (subtype.value() == "CIDFontType2") {
            auto embedded = scanner.programs.font_is_embedded(cid_font);
            if (!embedded) return std::move(embedded).error();
            if (embedded.value()) {
                auto map = resolve_optional(scanner.document, cid_font.get("CIDToGIDMap"), scanner.depth());
                if (!map) return std::move(map).error();
                // A missing /CIDToGIDMap fails as well.
                const bool valid = map.value() && (map.value()->is_name("Identity") || map.value()->is_stream());
                if (!valid) {
                    scanner.summary.cid_to_gid_map.push_back(
                        font_failure(object_id, label, scanner.recording_page, rules::cid_to_gid_map));
                    // The PDF/A-1 variant is recorded only for rendered fonts; the general one for
                    // every embedded CIDFontType2.
                    if (rendered)
                        scanner.summary.cid_to_gid_map_pdfa1.push_back(
                            font_failure(object_id, label, scanner.recording_page, rules::cid_to_gid_map_pdfa1));
                }
            }
        }
    }
    // The CMap checks run even without a descendant; only the collection comparison needs one.
    return inspect_cmap(scanner, font, type0, descendant.value());
}

}  // namespace zezav_ivoridovid::font_embedding
