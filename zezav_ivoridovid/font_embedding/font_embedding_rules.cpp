/*
 * Turns the font summary's finding lists into rule failures for the active profile. Each function
 * reads in.inspections.font_embedding and passes each list to failures.aggregate with a rule. One
 * list can feed several rules, such as a general rule and its PDF/A-1 or PDF/UA-1 variant. A few
 * rules depend on the profile, on two lists joined together, or on a list with its messages
 * rewritten.
 */
#include "zezav_ivoridovid/font_embedding/font_embedding_rules.hpp"

#include <algorithm>
#include <tuple>
#include <vector>

#include "zezav_ivoridovid/rules/message_pattern.hpp"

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
    // This rule takes two lists in turn: subsets without a /CharSet and rendered glyphs missing
    // from it.
    failures.aggregate(rules::type1_subset_charset_pdfa1, fonts.type1_subset_without_charset);
    // PDF/A-1 asks a present /CharSet to name the glyphs used for rendering; PDF/A-2 and PDF/A-3
    // ask it to name every glyph of the program too.
    failures.aggregate(rules::type1_subset_charset_pdfa1, fonts.type1_subset_rendered_charset);
    // The wider rule joins the rendered-glyph list with the program-glyph omissions.
    failures.aggregate(rules::type1_subset_charset,
                       concatenated(fonts.type1_subset_rendered_charset, fonts.type1_charset_omission));
    failures.aggregate(rules::cid_subset_cidset, fonts.cid_subset_rendered_cidset);
    failures.aggregate(rules::truetype_nonsymbolic_encoding, fonts.truetype_nonsymbolic_encoding);
    failures.aggregate(rules::truetype_nonsymbolic_encoding_pdfa1, fonts.truetype_nonsymbolic_encoding_pdfa1);
    failures.aggregate(rules::truetype_symbolic_encoding, fonts.truetype_symbolic_encoding);
    failures.aggregate(rules::truetype_symbolic_cmap, fonts.truetype_symbolic_cmap);
    failures.aggregate(rules::truetype_glyph_presence, fonts.truetype_glyph_presence);
    failures.aggregate(rules::type1_glyph_presence, fonts.type1_glyph_presence);
    failures.aggregate(rules::glyph_width, fonts.glyph_widths);
    failures.aggregate(rules::truetype_nonsymbolic_cmap, fonts.truetype_nonsymbolic_cmap);
    // Subsets lacking a /CIDSet count only under PDF/A-1 profiles. Other profiles see only the
    // rendered /CIDSet findings aggregated above.
    if (profile_sets::pdfa1.contains(failures.profile()))
        failures.aggregate(rules::cid_subset_cidset, fonts.cid_subset_without_cidset);
    // The nonsymbolic TrueType cmap findings also feed the PDF/A-1 encoding rule.
    failures.aggregate(rules::truetype_nonsymbolic_encoding_pdfa1, fonts.truetype_nonsymbolic_cmap);
    // CMap embedding findings feed both the general rule and its PDF/A-1 variant.
    failures.aggregate(rules::cmap_embedding_pdfa1, fonts.cmap_embedding);
}

void validate_font_unicode(const RuleInputs& in, Failures& failures) {
    const FontEmbeddingSummary& fonts = in.inspections.font_embedding;
    // The list is copied so the filtering below leaves the summary unchanged.
    std::vector<RuleFailure> mapping = fonts.unicode_mapping;
    // PDF/A-2 to PDF/A-4 read the text of Type 1 and Type 3 fonts whose glyph names map to Unicode.
    if (profile_sets::pdfa2_to_4.contains(failures.profile()))
        std::erase_if(mapping, [&](const RuleFailure& failure) {
            // An exempt finding is dropped only when a whole RuleFailure equals it. Profiles
            // outside PDF/A-2 to 4 report every finding.
            return std::find(fonts.unicode_mapping_exemptions.begin(), fonts.unicode_mapping_exemptions.end(),
                             failure) != fonts.unicode_mapping_exemptions.end();
        });
    failures.aggregate(rules::unicode_mapping, mapping);
    failures.aggregate(rules::unicode_value, fonts.unicode_value);
    failures.aggregate(rules::unicode_private_use, fonts.unicode_private_use);
    failures.aggregate(rules::notdef, fonts.notdef);
}

void validate_font_embedding(const RuleInputs& in, Failures& failures) {
    // Each finding names one font; the rule's message wraps that name, so every font is an occurrence.
    std::vector<RuleFailure> not_embedded = in.inspections.font_embedding.not_embedded;
    // Each message is wrapped in the rule's message, so each finding stays a separate occurrence.
    for (RuleFailure& finding : not_embedded) finding.message = filled(rules::font_embedding.message, {finding.message});
    failures.aggregate(rules::font_embedding, not_embedded);
}

void validate_pdfua_fonts(const RuleInputs& in, Failures& failures) {
    const FontEmbeddingSummary& fonts = in.inspections.font_embedding;
    // The PDF/UA-1 rules reuse the general lists. For example, not_embedded is passed below
    // without the message wrapping that validate_font_embedding adds.
    failures.aggregate(rules::cid_system_info_pdfua1, fonts.cid_system_info);
    failures.aggregate(rules::font_embedding_pdfua1, fonts.not_embedded);
    failures.aggregate(rules::type1_charset_pdfua1, fonts.type1_charset_program);
    failures.aggregate(rules::cid_subset_cidset_pdfua1, fonts.cid_subset_program_cidset);
    std::vector<RuleFailure> presence = fonts.truetype_glyph_presence;
    presence.insert(presence.end(), fonts.type1_glyph_presence.begin(), fonts.type1_glyph_presence.end());
    // The TrueType and Type 1 presence lists are merged and ordered by object id, then message.
    // The stable sort keeps the order of equal pairs.
    std::stable_sort(presence.begin(), presence.end(), [](const RuleFailure& a, const RuleFailure& b) {
        return std::tie(a.object_id, a.message) < std::tie(b.object_id, b.message);
    });
    failures.aggregate(rules::glyph_presence_pdfua1, presence);
    failures.aggregate(rules::glyph_width_pdfua1, fonts.glyph_widths);
    failures.aggregate(rules::truetype_nonsymbolic_cmap_pdfua1, fonts.truetype_nonsymbolic_cmap);
    failures.aggregate(rules::truetype_nonsymbolic_encoding_pdfua1, fonts.truetype_nonsymbolic_encoding_pdfua1);
    failures.aggregate(rules::truetype_symbolic_encoding_pdfua1, fonts.truetype_symbolic_encoding);
    failures.aggregate(rules::truetype_symbolic_cmap_pdfua1, fonts.truetype_symbolic_cmap);
    failures.aggregate(rules::unicode_mapping_pdfua1, fonts.unicode_mapping);
    failures.aggregate(rules::unicode_value_pdfua1, fonts.unicode_value_pdfua1);
    failures.aggregate(rules::notdef_pdfua1, fonts.notdef_pdfua1);
    failures.aggregate(rules::cid_to_gid_map_pdfua1, fonts.cid_to_gid_map);
    failures.aggregate(rules::cmap_embedding_pdfua1, fonts.cmap_embedding);
    failures.aggregate(rules::cmap_wmode_pdfua1, fonts.cmap_wmode);
    failures.aggregate(rules::cmap_reference_pdfua1, fonts.cmap_reference);
}

}  // namespace zezav_ivoridovid
