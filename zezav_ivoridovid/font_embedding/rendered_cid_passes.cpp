/*
 * Maps the bytes that Type 0 fonts show to CIDs through their /Encoding CMap, and checks those
 * CIDs against the /CIDSet bitmap of a subset CIDFont. resolve_cmap_decoder turns an /Encoding
 * name or embedded CMap stream into a CmapDecoder and caches the ones reached through an indirect
 * reference in scanner.decoders, so later fonts that share a CMap stream do not parse it again.
 * cids_for_rendered_bytes applies that decoder to a byte string. inspect_rendered_cid_subset_sets
 * walks the recorded fonts, reaches the CIDSet through the first descendant font, and adds at most
 * one failure per font. A resolution or stream-decoding error stops the pass and is returned.
 */
#include "zezav_ivoridovid/font_embedding/rendered_cid_passes.hpp"

#include <utility>

#include "zezav_ivoridovid/font_embedding/font_embedding_rules.hpp"
#include "zezav_ivoridovid/font_embedding/font_values.hpp"
#include "zezav_ivoridovid/font_embedding/parsed_cmap.hpp"
#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"

namespace zezav_ivoridovid::font_embedding {
namespace {

using Kind = pdf_reader::ObjectKind;

// Builds a decoder from a CMap stream; a stream whose program cannot be decoded passes that error
// to the caller.
Result<std::optional<CmapDecoder>, PdfError> stream_decoder(Scanner& scanner, const pdf_reader::Stream& stream) {
    auto program = scanner.programs.decode_font_stream(stream);
    if (!program) return std::move(program).error();
    const std::optional<std::string> base = cmap_usecmap_name(*program.value());
    // A program that only names Identity-H or Identity-V as its base and maps nothing itself gets
    // the plain identity decoder without parsing; with mappings of its own it goes through
    // parse_cmap_with_bases, so those mappings are laid over the Identity base.
    if (base && (*base == "Identity-H" || *base == "Identity-V") &&
        !cmap_program_sections(*program.value()).has_mappings())
        return std::optional<CmapDecoder>(CmapDecoder::identity());
    return std::optional<CmapDecoder>(CmapDecoder(parse_cmap_with_bases(*program.value())));
}

// The /CIDSet stream of the subset CIDFont under a Type 0 font, when there is one.
Result<std::optional<pdf_reader::Object>, PdfError> subset_cid_set(Scanner& scanner,
                                                                   const pdf_reader::Dictionary& type0) {
    using Found = std::optional<pdf_reader::Object>;
    auto descendants = resolved_of_kind(scanner.document, type0, "DescendantFonts", Kind::Array, scanner.depth());
    if (!descendants) return std::move(descendants).error();
    // An empty /DescendantFonts array is treated as having no CIDSet; only the first descendant is
    // checked.
    if (!descendants.value() || descendants.value()->as_array()->empty()) return Found();
    auto cid_font = resolve_optional(scanner.document, descendants.value()->as_array()->front(), scanner.depth());
    if (!cid_font) return std::move(cid_font).error();
    if (!cid_font.value() || !cid_font.value()->as_dictionary()) return Found();
    const pdf_reader::Dictionary& dictionary = *cid_font.value()->as_dictionary();
    auto base_font = resolved_name(scanner.document, dictionary, "BaseFont", scanner.depth());
    if (!base_font) return std::move(base_font).error();
    // Only a CIDFont whose /BaseFont passes is_subset_font_name is checked; any other descendant,
    // or one without a BaseFont name, yields nothing.
    if (!base_font.value() || !is_subset_font_name(*base_font.value())) return Found();
    auto descriptor = scanner.programs.font_descriptor_dictionary(dictionary);
    if (!descriptor) return std::move(descriptor).error();
    if (!descriptor.value()) return Found();
    return resolved_of_kind(scanner.document, *descriptor.value(), "CIDSet", Kind::Stream, scanner.depth());
}

// The bitmap is read most significant bit first: CID 10 is bit 5 of byte 1 (mask 0x20). A CID past
// the end of the stream counts as absent.
bool has_cid(std::string_view bits, std::uint32_t cid) {
    const std::size_t byte = cid / 8;
    return byte < bits.size() && (static_cast<unsigned char>(bits[byte]) >> (7 - cid % 8) & 1) != 0;
}

}  // namespace

Result<std::optional<std::vector<std::uint32_t>>, PdfError> cids_for_rendered_bytes(Scanner& scanner,
                                                                                    const pdf_reader::Dictionary& font,
                                                                                    std::string_view bytes) {
    using Cids = std::optional<std::vector<std::uint32_t>>;
    const pdf_reader::Object* encoding = font.find("Encoding");
    // A font without /Encoding has no decoder, so it yields nothing rather than an empty list.
    if (!encoding) return Cids();
    auto decoder = resolve_cmap_decoder(scanner, *encoding);
    if (!decoder) return std::move(decoder).error();
    if (!decoder.value()) return Cids();
    // distinct_cids itself may give nothing when the bytes fail to decode, and that result is
    // passed through unchanged.
    return decoder.value()->distinct_cids(bytes);
}

Result<std::optional<CmapDecoder>, PdfError> resolve_cmap_decoder(Scanner& scanner,
                                                                  const pdf_reader::Object& encoding) {
    using Decoder = std::optional<CmapDecoder>;
    const std::optional<pdf_reader::ObjectId> reference = encoding.as_reference();
    // Only indirect encodings are cached, keyed by object id; a direct name or stream is resolved
    // again on every call.
    if (reference) {
        if (const auto cached = scanner.decoders.find(to_pdf_object_id(*reference)); cached != scanner.decoders.end())
            return cached->second;
    }
    auto resolved = resolve_optional(scanner.document, encoding, scanner.depth());
    if (!resolved) return std::move(resolved).error();
    Decoder decoder;
    // A reference that resolves to nothing returns before the cache step, so it is resolved again
    // the next time.
    if (!resolved.value()) return decoder;
    // A name returns before the cache step even when it was reached by reference; a name that is
    // neither Identity nor a predefined CMap gives no decoder.
    if (const std::string* name = resolved.value()->as_name()) {
        if (*name == "Identity-H" || *name == "Identity-V") return Decoder(CmapDecoder::identity());
        if (auto cmap = predefined_parsed_cmap(*name)) return Decoder(CmapDecoder(*cmap));
        return decoder;
    }
    if (const pdf_reader::Stream* stream = resolved.value()->as_stream()) {
        auto built = stream_decoder(scanner, *stream);
        if (!built) return std::move(built).error();
        decoder = std::move(built).value();
    }
    // The result is stored even when it is empty (a stream without a usable program or an object
    // of another kind), so later fonts skip the lookup as well.
    if (reference) scanner.decoders.emplace(to_pdf_object_id(*reference), decoder);
    return decoder;
}

std::optional<PdfError> inspect_rendered_cid_subset_sets(Scanner& scanner) {
    for (const auto& [key, use] : scanner.fonts) {
        // Only Type 0 fonts with visibly shown bytes are checked; text drawn only in rendering
        // mode 3 never reaches this check.
        if (use.subtype != "Type0" || use.shown_bytes.empty()) continue;
        auto resolved = resolve_optional(scanner.document, use.font, scanner.depth());
        if (!resolved) return std::move(resolved).error();
        if (!resolved.value() || !resolved.value()->as_dictionary()) continue;
        const pdf_reader::Dictionary& font = *resolved.value()->as_dictionary();
        auto cid_set = subset_cid_set(scanner, font);
        if (!cid_set) return std::move(cid_set).error();
        if (!cid_set.value()) continue;
        auto cids = cids_for_rendered_bytes(scanner, font, use.shown_bytes);
        if (!cids) return std::move(cids).error();
        if (!cids.value()) continue;
        // The CIDSet came from resolved_of_kind with the stream kind, so the object always holds a
        // stream here.
        auto bits = scanner.programs.decode_font_stream(*cid_set.value()->as_stream());
        if (!bits) return std::move(bits).error();
        for (const std::uint32_t cid : *cids.value()) {
            // CID 0 is the .notdef glyph and need not be in the set; the first missing CID adds
            // one failure and the break keeps it at one per font.
            if (cid != 0 && !has_cid(*bits.value(), cid)) {
                scanner.summary.cid_subset_rendered_cidset.push_back(
                    font_failure(use, font_embedding_rules::cid_subset_cidset));
                break;
            }
        }
    }
    return std::nullopt;
}

}  // namespace zezav_ivoridovid::font_embedding
