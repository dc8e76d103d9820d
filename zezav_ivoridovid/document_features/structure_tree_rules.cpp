/*
 * Turns the structure-tree summary into failures; no function here reads the document. Each
 * validator reports at the most specific id the summary holds, falling back to the catalog's. The
 * tagged PDF/A and PDF/UA paths share validate_marked and validate_role_map, differing only in the
 * rules they pass.
 */
#include "zezav_ivoridovid/document_features/structure_tree_rules.hpp"

#include <optional>

namespace zezav_ivoridovid {
namespace {

namespace rules = structure_tree_rules;

const StructureTreeSummary& structure_of(const RuleInputs& in) {
    return in.inspections.document_features.structure_tree;
}

// When neither id is known, the failure carries no id.
std::optional<PdfObjectId> mark_info_or_catalog(const StructureTreeSummary& summary) {
    return summary.mark_info_id ? summary.mark_info_id : summary.catalog_id;
}

std::optional<PdfObjectId> struct_tree_root_or_catalog(const StructureTreeSummary& summary) {
    return summary.struct_tree_root_id ? summary.struct_tree_root_id : summary.catalog_id;
}

void validate_marked(const StructureTreeSummary& summary, const Rule& rule, Failures& failures) {
    // A missing MarkInfo and one without /Marked true fail alike.
    if (!(summary.has_mark_info && summary.marked)) failures.report(rule, mark_info_or_catalog(summary));
}

// Bundles one profile's three role-map rules so that a single check serves both profiles.
struct RoleMapRules {
    const Rule& cycle;
    const Rule& unresolved;
    const Rule& standard_remapped;
};

// The three flags are independent, so one summary can fail all three rules, each at the root's id
// or the catalog's.
void validate_role_map(const StructureTreeSummary& summary, const RoleMapRules& rule, Failures& failures) {
    const auto id = struct_tree_root_or_catalog(summary);
    if (summary.role_map_cycle) failures.report(rule.cycle, id);
    if (summary.role_map_unresolved) failures.report(rule.unresolved, id);
    if (summary.standard_type_remapped) failures.report(rule.standard_remapped, id);
}

}  // namespace

void validate_tagged_document(const RuleInputs& in, Failures& failures) {
    validate_marked(structure_of(in), rules::tagged_document, failures);
}

void validate_structure_tree(const RuleInputs& in, Failures& failures) {
    const StructureTreeSummary& summary = structure_of(in);
    // A /StructTreeRoot that is present but not a dictionary fails here too, unlike the PDF/UA
    // presence check.
    if (!(summary.has_struct_tree_root && summary.struct_tree_root_is_dictionary))
        failures.report(rules::struct_tree_root_entry, summary.catalog_id);
    // The role-map rules run even when the root check above failed.
    validate_role_map(summary, {rules::role_map_cycle_entry, rules::role_map_entry, rules::role_map_standard_entry},
                      failures);
}

void validate_viewer_preferences(const RuleInputs& in, Failures& failures) {
    const StructureTreeSummary& summary = structure_of(in);
    // Passes only when the dictionary is present and /DisplayDocTitle is true. Otherwise it
    // reports at the dictionary's indirect id or at the catalog's.
    if (summary.has_viewer_preferences && summary.display_doc_title) return;
    failures.report(rules::viewer_preferences,
                    summary.viewer_preferences_id ? summary.viewer_preferences_id : summary.catalog_id);
}

void validate_mark_info(const RuleInputs& in, Failures& failures) {
    validate_marked(structure_of(in), rules::pdfua_tagged_document, failures);
}

void validate_suspects(const RuleInputs& in, Failures& failures) {
    const StructureTreeSummary& summary = structure_of(in);
    if (summary.suspects) failures.report(rules::suspects, mark_info_or_catalog(summary));
}

void validate_struct_tree_root_presence(const RuleInputs& in, Failures& failures) {
    const StructureTreeSummary& summary = structure_of(in);
    if (!summary.has_struct_tree_root) failures.report(rules::pdfua_struct_tree_root, summary.catalog_id);
}

void validate_pdfua_structure_tree(const RuleInputs& in, Failures& failures) {
    const StructureTreeSummary& summary = structure_of(in);
    validate_role_map(summary, {rules::pdfua_role_map_cycle, rules::pdfua_role_map, rules::pdfua_role_map_standard},
                      failures);
    // All elements lacking /P go to the one rule in a single call.
    failures.aggregate(rules::element_parent, summary.missing_parent);
}

}  // namespace zezav_ivoridovid
