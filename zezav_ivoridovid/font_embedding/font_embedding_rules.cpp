#include "zezav_ivoridovid/font_embedding/font_embedding_rules.hpp"

namespace zezav_ivoridovid {
namespace {

namespace rules = font_embedding_rules;

}  // namespace

void validate_font_dictionaries(const RuleInputs& in, Failures& failures) {
    const FontEmbeddingSummary& fonts = in.inspections.font_embedding;
    failures.aggregate(rules::type, fonts.type);
    failures.aggregate(rules::base_font, fonts.base_font);
    failures.aggregate(rules::first_char, fonts.first_char);
    failures.aggregate(rules::last_char, fonts.last_char);
    failures.aggregate(rules::widths, fonts.widths);
    failures.aggregate(rules::file_subtype, fonts.file_subtype);
    failures.aggregate(rules::file_subtype_pdfa1, fonts.file_subtype_pdfa1);
    failures.aggregate(rules::cid_system_info, fonts.cid_system_info);
    failures.aggregate(rules::cid_system_info_pdfa1, fonts.cid_system_info_pdfa1);
    failures.aggregate(rules::cid_to_gid_map, fonts.cid_to_gid_map);
    failures.aggregate(rules::cid_to_gid_map_pdfa1, fonts.cid_to_gid_map_pdfa1);
    failures.aggregate(rules::cmap_embedding, fonts.cmap_embedding);
    failures.aggregate(rules::cmap_wmode, fonts.cmap_wmode);
    failures.aggregate(rules::cmap_cid_range, fonts.cmap_cid_range);
    failures.aggregate(rules::cmap_reference, fonts.cmap_reference);
    failures.aggregate(rules::cmap_max_cid, fonts.cmap_max_cid);
    failures.aggregate(rules::type1_subset_charset, fonts.type1_subset_without_charset);
    failures.aggregate(rules::cid_subset_cidset, fonts.cid_subset_rendered_cidset);
    // The TrueType encoding, glyph presence and glyph width rules join here once font programs
    // are read.
    if (profile_sets::pdfa1.contains(failures.profile()))
        failures.aggregate(rules::cid_subset_cidset, fonts.cid_subset_without_cidset);
    failures.aggregate(rules::cmap_embedding_pdfa1, fonts.cmap_embedding);
}

void validate_font_embedding(const RuleInputs& in, Failures& failures) {
    const auto joined = joined_failure(in.inspections.font_embedding.not_embedded);
    if (joined)
        failures.report(rules::font_embedding, "font program is not embedded for " + joined->message,
                        joined->object_id);
}

void validate_pdfua_fonts(const RuleInputs& in, Failures& failures) {
    const FontEmbeddingSummary& fonts = in.inspections.font_embedding;
    failures.aggregate(rules::cid_system_info_pdfua1, fonts.cid_system_info);
    failures.aggregate(rules::font_embedding_pdfua1, fonts.not_embedded);
    // The CIDSet, glyph, width, TrueType encoding, Unicode and .notdef rules join here.
    failures.aggregate(rules::cid_to_gid_map_pdfua1, fonts.cid_to_gid_map);
    failures.aggregate(rules::cmap_embedding_pdfua1, fonts.cmap_embedding);
    failures.aggregate(rules::cmap_wmode_pdfua1, fonts.cmap_wmode);
    failures.aggregate(rules::cmap_reference_pdfua1, fonts.cmap_reference);
}

}  // namespace zezav_ivoridovid
