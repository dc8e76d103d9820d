#pragma once

#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/structure/structure_tree_summary.hpp"

namespace zezav_ivoridovid {

// The catalog-level tagging and structure rules, each adding at most one Conformance failure.
// Where a rule names the catalog entry at fault, the failure carries that entry's object id
// when it is indirect, and the catalog's otherwise.

// Tagged PDF/A: MarkInfo with /Marked true.
void validate_tagged_document(const StructureTreeSummary& summary, std::vector<ValidationFailure>& failures);
// Tagged PDF/A: a StructTreeRoot dictionary, then the three role-map rules.
void validate_structure_tree(const StructureTreeSummary& summary, std::vector<ValidationFailure>& failures);

// PDF/UA: one rule each, in the order the path runs them.
void validate_viewer_preferences(const StructureTreeSummary& summary, std::vector<ValidationFailure>& failures);
void validate_mark_info(const StructureTreeSummary& summary, std::vector<ValidationFailure>& failures);
void validate_suspects(const StructureTreeSummary& summary, std::vector<ValidationFailure>& failures);
void validate_struct_tree_root_presence(const StructureTreeSummary& summary, std::vector<ValidationFailure>& failures);
// PDF/UA: the three role-map rules, then the elements without /P (aggregated).
void validate_pdfua_structure_tree(const StructureTreeSummary& summary, std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
