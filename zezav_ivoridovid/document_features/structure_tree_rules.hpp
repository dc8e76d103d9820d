#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

// The catalog-level tagging and structure rules. Where a rule names the catalog entry at fault,
// the failure carries that entry's object id when it is indirect, and the catalog's otherwise.
namespace structure_tree_rules {
using enum FailureCategory;
using namespace profile_sets;
inline constexpr std::string_view marked = "the document catalog MarkInfo dictionary must contain boolean /Marked true";
inline constexpr std::string_view struct_tree_root =
    "the document catalog must contain a StructTreeRoot entry describing the logical structure hierarchy";
inline constexpr std::string_view role_map_cycle = "the StructTreeRoot RoleMap must not contain a circular mapping";
inline constexpr std::string_view role_map_unresolved =
    "every non-standard structure type must resolve through RoleMap to a standard structure type";
inline constexpr std::string_view standard_remapped = "a standard structure type must not be remapped";

// Tagged PDF/A.
inline constexpr Rule tagged_document{"PDFA1A-TAGGED-DOCUMENT-001", Conformance, level_a, marked};
inline constexpr Rule struct_tree_root_entry{"PDFA1A-STRUCT-TREE-ROOT-001", Conformance, level_a, struct_tree_root};
inline constexpr Rule role_map_cycle_entry{"PDFA1A-STRUCT-TREE-ROLE-MAP-CYCLE-001", Conformance, level_a, role_map_cycle};
inline constexpr Rule role_map_entry{"PDFA1A-STRUCT-TREE-ROLE-MAP-001", Conformance, level_a, role_map_unresolved};
inline constexpr Rule role_map_standard_entry{"PDFA1A-STRUCT-TREE-ROLE-MAP-STANDARD-001", Conformance, level_a,
                                              standard_remapped};
// PDF/UA-1.
inline constexpr Rule viewer_preferences{
    "PDFUA1-VIEWER-PREFERENCES-001", Conformance, pdfua1,
    "the document catalog ViewerPreferences dictionary must contain boolean /DisplayDocTitle true"};
inline constexpr Rule pdfua_tagged_document{"PDFUA1-TAGGED-DOCUMENT-001", Conformance, pdfua1, marked};
inline constexpr Rule suspects{"PDFUA1-SUSPECTS-001", Conformance, pdfua1,
                               "the document catalog MarkInfo dictionary must not contain boolean /Suspects true"};
inline constexpr Rule pdfua_struct_tree_root{"PDFUA1-STRUCT-TREE-ROOT-001", Conformance, pdfua1, struct_tree_root};
inline constexpr Rule pdfua_role_map_cycle{"PDFUA1-STRUCT-TREE-ROLE-MAP-CYCLE-001", Conformance, pdfua1,
                                           role_map_cycle};
inline constexpr Rule pdfua_role_map{"PDFUA1-STRUCT-TREE-ROLE-MAP-001", Conformance, pdfua1, role_map_unresolved};
inline constexpr Rule pdfua_role_map_standard{"PDFUA1-STRUCT-TREE-ROLE-MAP-STANDARD-001", Conformance, pdfua1,
                                              standard_remapped};
inline constexpr Rule element_parent{"PDFUA1-STRUCT-ELEMENT-PARENT-001", Conformance, pdfua1,
                                     "a structure element dictionary does not contain the /P parent entry"};

inline constexpr const Rule* table[] = {
    &tagged_document, &struct_tree_root_entry, &role_map_cycle_entry, &role_map_entry, &role_map_standard_entry,
    &viewer_preferences, &pdfua_tagged_document, &suspects, &pdfua_struct_tree_root, &pdfua_role_map_cycle,
    &pdfua_role_map, &pdfua_role_map_standard, &element_parent,
};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace structure_tree_rules

// Tagged PDF/A: MarkInfo with /Marked true.
void validate_tagged_document(const RuleInputs& inputs, Failures& failures);
// Tagged PDF/A: a StructTreeRoot dictionary, then the three role-map rules.
void validate_structure_tree(const RuleInputs& inputs, Failures& failures);

// PDF/UA: one rule each, in the order the path runs them.
void validate_viewer_preferences(const RuleInputs& inputs, Failures& failures);
void validate_mark_info(const RuleInputs& inputs, Failures& failures);
void validate_suspects(const RuleInputs& inputs, Failures& failures);
void validate_struct_tree_root_presence(const RuleInputs& inputs, Failures& failures);
// PDF/UA: the three role-map rules, then the elements without /P (aggregated).
void validate_pdfua_structure_tree(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
