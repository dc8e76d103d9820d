#include "zezav_ivoridovid/document_features/structure_tree_rules.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "zezav_ivoridovid/validation/aggregation.hpp"

namespace zezav_ivoridovid {
namespace {

using Failures = std::vector<ValidationFailure>;

constexpr std::string_view marked_message =
    "the document catalog MarkInfo dictionary must contain boolean /Marked true";
constexpr std::string_view struct_tree_root_message =
    "the document catalog must contain a StructTreeRoot entry describing the logical structure hierarchy";

void report(std::string_view rule_id, std::string_view message, std::optional<PdfObjectId> object_id,
            Failures& failures) {
    failures.push_back(failure(std::string(rule_id), std::string(message), object_id, FailureCategory::Conformance));
}

std::optional<PdfObjectId> mark_info_or_catalog(const StructureTreeSummary& summary) {
    return summary.mark_info_id ? summary.mark_info_id : summary.catalog_id;
}

std::optional<PdfObjectId> struct_tree_root_or_catalog(const StructureTreeSummary& summary) {
    return summary.struct_tree_root_id ? summary.struct_tree_root_id : summary.catalog_id;
}

void validate_marked(const StructureTreeSummary& summary, std::string_view rule_id, Failures& failures) {
    if (!(summary.has_mark_info && summary.marked))
        report(rule_id, marked_message, mark_info_or_catalog(summary), failures);
}

// `prefix` is "PDFA1A" or "PDFUA1".
void validate_role_map(const StructureTreeSummary& summary, std::string_view prefix, Failures& failures) {
    const auto id = struct_tree_root_or_catalog(summary);
    const std::string family(prefix);
    if (summary.role_map_cycle)
        report(family + "-STRUCT-TREE-ROLE-MAP-CYCLE-001",
               "the StructTreeRoot RoleMap must not contain a circular mapping", id, failures);
    if (summary.role_map_unresolved)
        report(family + "-STRUCT-TREE-ROLE-MAP-001",
               "every non-standard structure type must resolve through RoleMap to a standard structure type", id,
               failures);
    if (summary.standard_type_remapped)
        report(family + "-STRUCT-TREE-ROLE-MAP-STANDARD-001", "a standard structure type must not be remapped", id,
               failures);
}

}  // namespace

void validate_tagged_document(const StructureTreeSummary& summary, Failures& failures) {
    validate_marked(summary, "PDFA1A-TAGGED-DOCUMENT-001", failures);
}

void validate_structure_tree(const StructureTreeSummary& summary, Failures& failures) {
    if (!(summary.has_struct_tree_root && summary.struct_tree_root_is_dictionary))
        report("PDFA1A-STRUCT-TREE-ROOT-001", struct_tree_root_message, summary.catalog_id, failures);
    validate_role_map(summary, "PDFA1A", failures);
}

void validate_viewer_preferences(const StructureTreeSummary& summary, Failures& failures) {
    if (summary.has_viewer_preferences && summary.display_doc_title) return;
    report("PDFUA1-VIEWER-PREFERENCES-001",
           "the document catalog ViewerPreferences dictionary must contain boolean /DisplayDocTitle true",
           summary.viewer_preferences_id ? summary.viewer_preferences_id : summary.catalog_id, failures);
}

void validate_mark_info(const StructureTreeSummary& summary, Failures& failures) {
    validate_marked(summary, "PDFUA1-TAGGED-DOCUMENT-001", failures);
}

void validate_suspects(const StructureTreeSummary& summary, Failures& failures) {
    if (summary.suspects)
        report("PDFUA1-SUSPECTS-001",
               "the document catalog MarkInfo dictionary must not contain boolean /Suspects true",
               mark_info_or_catalog(summary), failures);
}

void validate_struct_tree_root_presence(const StructureTreeSummary& summary, Failures& failures) {
    if (!summary.has_struct_tree_root)
        report("PDFUA1-STRUCT-TREE-ROOT-001", struct_tree_root_message, summary.catalog_id, failures);
}

void validate_pdfua_structure_tree(const StructureTreeSummary& summary, Failures& failures) {
    validate_role_map(summary, "PDFUA1", failures);
    aggregate_failures(summary.missing_parent, "PDFUA1-STRUCT-ELEMENT-PARENT-001", failures);
}

}  // namespace zezav_ivoridovid
