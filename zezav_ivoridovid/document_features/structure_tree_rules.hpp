/*
 * Holds the catalog-level tagging and structure rules as constant data, plus the validators that
 * report them. Each Rule is built positionally from an identifier, a failure category, the profile
 * set it applies to, the message, an empty braced field, the cited clauses and an explanation.
 * Shared message strings and role-map explanations keep the PDF/A and PDF/UA wording identical.
 * The table gathers all thirteen rules so that area can tie them to this header's path.
 */
#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

// The catalog-level tagging and structure rules. Where a rule names the catalog entry at fault,
// the failure carries that entry's object id when it is indirect, and the catalog's otherwise.
namespace structure_tree_rules {
using enum FailureCategory;
using namespace profile_sets;
// Shared by tagged_document and pdfua_tagged_document, both of which are reported through
// validate_marked.
inline constexpr std::string_view marked = "the document catalog MarkInfo dictionary must contain boolean /Marked true";
// Shared by struct_tree_root_entry, which also fails a root that is not a dictionary, and by
// pdfua_struct_tree_root, which checks presence alone.
inline constexpr std::string_view struct_tree_root =
    "the document catalog must contain a StructTreeRoot entry describing the logical structure hierarchy";
// Message of role_map_cycle_entry and pdfua_role_map_cycle, raised when the summary's
// role_map_cycle flag is set.
inline constexpr std::string_view role_map_cycle = "the StructTreeRoot RoleMap must not contain a circular mapping";
// Message of role_map_entry and pdfua_role_map, raised on the summary's role_map_unresolved flag.
inline constexpr std::string_view role_map_unresolved =
    "every non-standard structure type must resolve through RoleMap to a standard structure type";
// Message of role_map_standard_entry and pdfua_role_map_standard, raised on the summary's
// standard_type_remapped flag.
inline constexpr std::string_view standard_remapped = "a standard structure type must not be remapped";

// The role-map rules read the same for tagged PDF/A and PDF/UA.
inline constexpr std::string_view role_map_cycle_explanation =
    "Custom structure types are mapped to standard ones in the /RoleMap of the structure tree root. A chain of "
    "mappings that loops back on itself never reaches a standard type, so the meaning of the elements using it cannot "
    "be determined. Correct /RoleMap so that each custom type leads to a standard type.";
// Used as the explanation of both role_map_entry and pdfua_role_map.
inline constexpr std::string_view role_map_unresolved_explanation =
    "Each structure type that is not one of the standard types (P, H1, Table and so on) must be mapped through "
    "/RoleMap to the standard type closest in meaning, for example a custom Heading1 to H1. Without that mapping a "
    "reader cannot tell what the element is. Add the missing mappings; tagging producers usually map paragraph style "
    "names this way.";
// Used as the explanation of both role_map_standard_entry and pdfua_role_map_standard.
inline constexpr std::string_view standard_remapped_explanation =
    "The standard structure types (P, H1, Table and so on) keep the meaning the PDF format defines, so /RoleMap must "
    "not map them to another type. Remove the mapping of the standard type from /RoleMap and re-tag the elements that "
    "were meant to be something else.";

// Tagged PDF/A.
inline constexpr Rule tagged_document{
    "PDFA1A-TAGGED-DOCUMENT-001",
    Conformance,
    level_a,
    marked,
    {},
    "ISO 19005-1 6.8.2.2; ISO 19005-2 6.7.2.2; ISO 19005-3 6.7.2.2",
    "Level A conformance requires a tagged document, declared by /Marked true in the catalog's /MarkInfo dictionary. "
    "Export with tagging turned on (often called tagged PDF or accessibility); setting the flag alone is not enough, "
    "the content must really be tagged."};
// Reported at the catalog's id by validate_structure_tree when /StructTreeRoot is missing or not a
// dictionary. The one identifier cites clauses from ISO 19005 parts 1 to 3.
inline constexpr Rule struct_tree_root_entry{
    "PDFA1A-STRUCT-TREE-ROOT-001",
    Conformance,
    level_a,
    struct_tree_root,
    {},
    "ISO 19005-1 6.8.3.3; ISO 19005-2 6.7.3.3; ISO 19005-3 6.7.3.3",
    "Level A conformance requires the document's logical structure (headings, paragraphs, lists, tables and so on) in "
    "a structure tree, reached through /StructTreeRoot in the catalog. Export with tagging turned on so that the "
    "producer writes the structure tree."};
// The tagged PDF/A role-map rules are reported together by validate_structure_tree, each at the
// StructTreeRoot's indirect id or the catalog's.
inline constexpr Rule role_map_cycle_entry{"PDFA1A-STRUCT-TREE-ROLE-MAP-CYCLE-001",
                                           Conformance,
                                           level_a,
                                           role_map_cycle,
                                           {},
                                           "ISO 19005-1 6.8.3.4; ISO 19005-2 6.7.3.4; ISO 19005-3 6.7.3.4",
                                           role_map_cycle_explanation};
inline constexpr Rule role_map_entry{"PDFA1A-STRUCT-TREE-ROLE-MAP-001",
                                     Conformance,
                                     level_a,
                                     role_map_unresolved,
                                     {},
                                     "ISO 19005-1 6.8.3.4; ISO 19005-2 6.7.3.4; ISO 19005-3 6.7.3.4",
                                     role_map_unresolved_explanation};
// Checked last of the three, though it does not depend on the other two flags.
inline constexpr Rule role_map_standard_entry{"PDFA1A-STRUCT-TREE-ROLE-MAP-STANDARD-001",
                                              Conformance,
                                              level_a,
                                              standard_remapped,
                                              {},
                                              "ISO 19005-1 6.8.3.4; ISO 19005-2 6.7.3.4; ISO 19005-3 6.7.3.4",
                                              standard_remapped_explanation};
// PDF/UA-1.
inline constexpr Rule viewer_preferences{
    "PDFUA1-VIEWER-PREFERENCES-001",
    Conformance,
    pdfua1,
    "the document catalog ViewerPreferences dictionary must contain boolean /DisplayDocTitle true",
    {},
    "ISO 14289-1 7.1",
    "The window title should show the document's title from its metadata rather than the file name, which is often "
    "meaningless to a listener. The catalog's /ViewerPreferences must therefore contain /DisplayDocTitle true. Most "
    "producers set it through an option to show the document title in the title bar."};
// Same check and message as tagged_document, but under the PDF/UA-1 profile set and clause;
// validate_mark_info reports it.
inline constexpr Rule pdfua_tagged_document{
    "PDFUA1-TAGGED-DOCUMENT-001",
    Conformance,
    pdfua1,
    marked,
    {},
    "ISO 14289-1 7.1",
    "A PDF/UA document must be tagged, declared by /Marked true in the catalog's /MarkInfo dictionary. Export with "
    "tagging (accessibility) turned on; the flag must describe content that is really tagged."};
// Reported by validate_suspects, at MarkInfo's indirect id or the catalog's, only when the
// summary's suspects flag is set.
inline constexpr Rule suspects{"PDFUA1-SUSPECTS-001",
                               Conformance,
                               pdfua1,
                               "the document catalog MarkInfo dictionary must not contain boolean /Suspects true",
                               {},
                               "ISO 14289-1 7.1",
                               "/Suspects true in /MarkInfo says the producer was unsure whether its tags are right, "
                               "as happens with automatic tagging. PDF/UA needs a structure that can be relied on. "
                               "Review and correct the tags, then remove /Suspects or set it to false."};
// Unlike struct_tree_root_entry, this is reported only when the entry is absent; the entry's type
// is not checked.
inline constexpr Rule pdfua_struct_tree_root{
    "PDFUA1-STRUCT-TREE-ROOT-001",
    Conformance,
    pdfua1,
    struct_tree_root,
    {},
    "ISO 14289-1 7.1",
    "All real content of a PDF/UA document must be tagged in a structure tree, reached through /StructTreeRoot in the "
    "catalog. Export with tagging turned on so that the producer writes the structure tree."};
// The PDF/UA role-map rules mirror the tagged PDF/A ones with the same messages and explanations;
// validate_pdfua_structure_tree reports them.
inline constexpr Rule pdfua_role_map_cycle{"PDFUA1-STRUCT-TREE-ROLE-MAP-CYCLE-001",
                                           Conformance,
                                           pdfua1,
                                           role_map_cycle,
                                           {},
                                           "ISO 14289-1 7.1",
                                           role_map_cycle_explanation};
inline constexpr Rule pdfua_role_map{
    "PDFUA1-STRUCT-TREE-ROLE-MAP-001", Conformance, pdfua1, role_map_unresolved, {}, "ISO 14289-1 7.1",
    role_map_unresolved_explanation};
inline constexpr Rule pdfua_role_map_standard{"PDFUA1-STRUCT-TREE-ROLE-MAP-STANDARD-001",
                                              Conformance,
                                              pdfua1,
                                              standard_remapped,
                                              {},
                                              "ISO 14289-1 7.1",
                                              standard_remapped_explanation};
// The only rule here that is passed to failures.aggregate, with the summary's missing_parent
// collection, instead of to report.
inline constexpr Rule element_parent{
    "PDFUA1-STRUCT-ELEMENT-PARENT-001",
    Conformance,
    pdfua1,
    "a structure element dictionary does not contain the /P parent entry",
    {},
    "ISO 14289-1 7.1",
    "Every structure element must name its parent in /P, which assistive technology follows to move from content up "
    "through the structure tree. The entry is usually lost when a tool edits the tree without updating it. Re-save the "
    "document with a tool that rebuilds the structure tree."};

// Lists the thirteen rules in declaration order; a rule left out of this list is absent from area.
inline constexpr const Rule* table[] = {
    &tagged_document, &struct_tree_root_entry, &role_map_cycle_entry, &role_map_entry, &role_map_standard_entry,
    &viewer_preferences, &pdfua_tagged_document, &suspects, &pdfua_struct_tree_root, &pdfua_role_map_cycle,
    &pdfua_role_map, &pdfua_role_map_standard, &element_parent,
};
// __FILE__ gives this header's path as the area's source.
inline constexpr RuleArea area{__FILE__, table};
}  // namespace structure_tree_rules

// Tagged PDF/A: MarkInfo with /Marked true.
void validate_tagged_document(const RuleInputs& inputs, Failures& failures);
// Tagged PDF/A: a StructTreeRoot dictionary, then the three role-map rules.
void validate_structure_tree(const RuleInputs& inputs, Failures& failures);

// PDF/UA: one rule each, in the order the path runs them.
void validate_viewer_preferences(const RuleInputs& inputs, Failures& failures);
// Reports pdfua_tagged_document through the same check that validate_tagged_document uses.
void validate_mark_info(const RuleInputs& inputs, Failures& failures);
void validate_suspects(const RuleInputs& inputs, Failures& failures);
void validate_struct_tree_root_presence(const RuleInputs& inputs, Failures& failures);
// PDF/UA: the three role-map rules, then the elements without /P (aggregated).
void validate_pdfua_structure_tree(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
