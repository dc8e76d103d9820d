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
    std::vector<RuleFailure> cid_subset_rendered_cidset;  // rendered CIDs the CIDSet lacks
    std::vector<RuleFailure> cid_subset_without_cidset;
};

}  // namespace zezav_ivoridovid
