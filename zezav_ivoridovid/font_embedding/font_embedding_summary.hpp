#pragma once

#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// What the font inspection found, one list per finding; font_embedding_rules.hpp says which rule
// judges each list under which profiles. Each entry names the font by its label.
struct FontEmbeddingSummary {
    std::vector<RuleFailure> not_embedded;  // rendered fonts without a usable embedded program
    std::vector<RuleFailure> type;
    std::vector<RuleFailure> base_font;
    std::vector<RuleFailure> first_char;
    std::vector<RuleFailure> last_char;
    std::vector<RuleFailure> widths;
    std::vector<RuleFailure> file_subtype_pdfa1;     // OpenType counts as unsupported
    std::vector<RuleFailure> file_subtype;           // OpenType allowed
    std::vector<RuleFailure> cid_system_info_pdfa1;  // Registry and Ordering
    std::vector<RuleFailure> cid_system_info;        // and the Supplement
    std::vector<RuleFailure> cid_to_gid_map_pdfa1;   // rendered fonts only
    std::vector<RuleFailure> cid_to_gid_map;
    std::vector<RuleFailure> cmap_embedding;  // CMap names outside the predefined set
    std::vector<RuleFailure> cmap_wmode;
    std::vector<RuleFailure> cmap_cid_range;
    std::vector<RuleFailure> cmap_reference;
    std::vector<RuleFailure> cmap_max_cid;  // every CMap stream of the document
    std::vector<RuleFailure> type1_subset_without_charset;
    std::vector<RuleFailure> type1_subset_rendered_charset;  // rendered glyphs the CharSet lacks
    std::vector<RuleFailure> type1_charset_program;          // CharSet and program glyphs differ
    std::vector<RuleFailure> type1_charset_omission;         // program glyphs the CharSet lacks
    std::vector<RuleFailure> cid_subset_rendered_cidset;     // rendered CIDs the CIDSet lacks
    std::vector<RuleFailure> cid_subset_program_cidset;      // program CIDs the CIDSet lacks
    std::vector<RuleFailure> cid_subset_without_cidset;
    std::vector<RuleFailure> truetype_nonsymbolic_encoding_pdfa1;  // Differences not allowed
    std::vector<RuleFailure> truetype_nonsymbolic_encoding;        // Differences of glyph-list names
    std::vector<RuleFailure> truetype_nonsymbolic_encoding_pdfua1;
    std::vector<RuleFailure> truetype_nonsymbolic_cmap;
    std::vector<RuleFailure> truetype_symbolic_encoding;
    std::vector<RuleFailure> truetype_symbolic_cmap;
    std::vector<RuleFailure> unicode_mapping;
    std::vector<RuleFailure> unicode_mapping_exemptions;  // taken out of unicode_mapping after PDF/A-1
    std::vector<RuleFailure> unicode_value;                // rendered fonts
    std::vector<RuleFailure> unicode_value_pdfua1;         // every recorded font
    std::vector<RuleFailure> unicode_private_use;
    std::vector<RuleFailure> notdef;         // rendered bytes
    std::vector<RuleFailure> notdef_pdfua1;  // every text-showing operator, invisible text too
    std::vector<RuleFailure> truetype_glyph_presence;  // and CID fonts
    std::vector<RuleFailure> type1_glyph_presence;     // and Type 1C and Type 3
    std::vector<RuleFailure> glyph_widths;
};

}  // namespace zezav_ivoridovid
