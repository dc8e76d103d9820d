/*
 * Builds the font-embedding summary. Each font use from the content summary is recorded into one
 * Scanner, then fixed lists of passes run in order over that shared scanner state. Findings are
 * sorted after the glyph passes, before the later passes run. Finally, rendered fonts without an
 * embedded program are listed. Any step returning a PdfError aborts and returns that error instead
 * of a summary.
 */
#include "zezav_ivoridovid/font_embedding/font_embedding_inspection.hpp"

#include <utility>

#include "zezav_ivoridovid/font_embedding/cid_font_passes.hpp"
#include "zezav_ivoridovid/font_embedding/font_embedding_rules.hpp"
#include "zezav_ivoridovid/font_embedding/font_recording.hpp"
#include "zezav_ivoridovid/font_embedding/rendered_cid_passes.hpp"
#include "zezav_ivoridovid/font_embedding/simple_font_passes.hpp"
#include "zezav_ivoridovid/font_embedding/unicode_passes.hpp"
#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid::font_embedding {
namespace {

// Every CMap stream of the document, used or not, must keep its CIDs within 16 bits.
std::optional<PdfError> inspect_cmap_streams(Scanner& scanner) {
    // Every object id is scanned, not only fonts the content reached, so unused CMap streams count
    // too. A stream counts as a CMap when its dictionary has /CMapName.
    for (const pdf_reader::ObjectId id : scanner.document.object_ids()) {
        const std::optional<pdf_reader::Object> object = scanner.document.object(id);
        const pdf_reader::Stream* stream = object ? object->as_stream() : nullptr;
        if (!stream || !stream->dictionary().contains("CMapName")) continue;
        auto program = scanner.programs.decode_font_stream(*stream);
        if (!program) return std::move(program).error();
        const auto maximal = cmap_maximal_cid(cmap_program_sections(*program.value()));
        // This uses the same 16-bit bound as cmap_cid_range. The message is filled with the
        // stream's object number and generation.
        if (maximal && *maximal >= 65536)
            scanner.summary.cmap_max_cid.push_back(
                {filled(font_embedding_rules::cmap_max_cid.message,
                        {std::to_string(id.number), std::to_string(id.generation)}),
                 to_pdf_object_id(id)});
    }
    return std::nullopt;
}

}  // namespace

Result<FontEmbeddingSummary, PdfError> inspect(const pdf_reader::Document& document,
                                               const ContentExecutionSummary& content, const SafetyLimits& limits) {
    Scanner scanner(document, limits);
    for (const content_support::FontUse& use : content.fonts) {
        // The content keeps only the bytes of visible uses, so a font with shown bytes is rendered
        // whatever mode its first use had.
        FontUseFacts facts{use.font,        use.label, use.key, use.render_mode != 3 || !use.shown_bytes.empty(),
                           use.shown_bytes, use.runs, use.page};
        // A failure to record one font ends the whole inspection.
        if (auto error = record_font(scanner, std::move(facts))) return std::move(*error);
    }
    using Pass = std::optional<PdfError> (*)(Scanner&);
    // inspect_cmap_streams runs first, ahead of the glyph passes that read the recorded fonts.
    constexpr Pass glyph_passes[] = {inspect_cmap_streams, inspect_notdef_glyphs, inspect_rendered_simple_font_glyphs,
                                     inspect_rendered_cid_font_glyphs};
    for (const Pass pass : glyph_passes)
        if (auto error = pass(scanner)) return std::move(*error);
    sort_font_findings(scanner);
    constexpr Pass later_passes[] = {inspect_rendered_unicode_mappings,     inspect_unicode_values,
                                     inspect_unicode_pua_actual_text,       inspect_rendered_type1_subset_charsets,
                                     inspect_rendered_cid_subset_sets,      inspect_cid_subset_sets_pdfua1};
    for (const Pass pass : later_passes)
        if (auto error = pass(scanner)) return std::move(*error);
    for (const auto& [key, font] : scanner.fonts) {
        // Type 0 fonts carry no font program of their own, and Type 3 glyphs are defined in the
        // font dictionary, so neither is listed here.
        if (font.rendered && !font.embedded && font.subtype != "Type0" && font.subtype != "Type3")
            scanner.summary.not_embedded.push_back({font.label, font.object_id, font.page});
    }
    return std::move(scanner.summary);
}

}  // namespace zezav_ivoridovid::font_embedding
