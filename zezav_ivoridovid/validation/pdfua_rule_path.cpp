#include "zezav_ivoridovid/validation/pdfua_rule_path.hpp"

#include <array>
#include <utility>
#include <vector>

#include "zezav_ivoridovid/document_features/structure_tree_rules.hpp"
#include "zezav_ivoridovid/metadata/identification_rules.hpp"
#include "zezav_ivoridovid/report/finish_report.hpp"
#include "zezav_ivoridovid/validation/document_level_rules.hpp"
#include "zezav_ivoridovid/validation/pending_rules.hpp"
#include "zezav_ivoridovid/validation/rule_groups.hpp"

namespace zezav_ivoridovid {
namespace {

using Failures = std::vector<ValidationFailure>;

constexpr ValidationProfile profile = ValidationProfile::PdfUa1;

void identification_schema_group(const RuleInputs& in, Failures& out) {
    validate_pdfua_identification_schema(in.document, out);
}
void identification_part_group(const RuleInputs& in, Failures& out) { validate_pdfua_identification_part(in.document, out); }
void part_prefix_group(const RuleInputs& in, Failures& out) { validate_pdfua_part_prefix(in.document, out); }
void amd_prefix_group(const RuleInputs& in, Failures& out) { validate_pdfua_amd_prefix(in.document, out); }
void corr_prefix_group(const RuleInputs& in, Failures& out) { validate_pdfua_corr_prefix(in.document, out); }
void header_group(const RuleInputs& in, Failures& out) { validate_pdfua_header(in.inspections.syntax.header, out); }
void encryption_group(const RuleInputs& in, Failures& out) { validate_pdfua_encryption(in.document, out); }
void metadata_structure_group(const RuleInputs& in, Failures& out) { validate_pdfua_metadata_structure(in.document, out); }
void metadata_title_group(const RuleInputs& in, Failures& out) { validate_pdfua_metadata_title(in.document, out); }
void metadata_language_group(const RuleInputs& in, Failures& out) { validate_pdfua_metadata_language(in.document, out); }

void viewer_preferences_group(const RuleInputs& in, Failures& out) {
    validate_viewer_preferences(in.inspections.document_features.structure_tree, out);
}
void mark_info_group(const RuleInputs& in, Failures& out) {
    validate_mark_info(in.inspections.document_features.structure_tree, out);
}
void suspects_group(const RuleInputs& in, Failures& out) {
    validate_suspects(in.inspections.document_features.structure_tree, out);
}
void struct_tree_root_group(const RuleInputs& in, Failures& out) {
    validate_struct_tree_root_presence(in.inspections.document_features.structure_tree, out);
}

void content_and_feature_group(const RuleInputs& in, Failures& out) {
    validate_pdfua_structure_tree(in.inspections.document_features.structure_tree, out);
    // Table, list, heading, note, artifact and language rules wait for the element lists of
    // DocumentFeatureSummary and for ContentExecutionSummary; optional content and file
    // specifications for DocumentFeatureSummary; XFA and forms for FormSummary; annotations, links,
    // media and page tabs for AnnotationSummary and ActionSummary; fonts for FontEmbeddingSummary.
}

// In compliance mode the walk may end after any group but the last.
constexpr std::array<RuleGroup, 15> groups{
    identification_schema_group,  // 1
    identification_part_group,    // 2
    part_prefix_group,            // 3
    amd_prefix_group,             // 4
    corr_prefix_group,            // 5
    header_group,                 // 6
    encryption_group,             // 7
    metadata_structure_group,     // 8
    metadata_title_group,         // 9
    metadata_language_group,      // 10
    viewer_preferences_group,     // 11
    mark_info_group,              // 12
    suspects_group,               // 13
    struct_tree_root_group,       // 14
    content_and_feature_group,    // 15
};

}  // namespace

ValidationReport validate_pdfua_path(PdfDocument document, const InspectionSummary& inspections,
                                     bool stop_at_first_failure) {
    Failures failures;
    run_rule_groups(groups, RuleInputs{document, inspections, profile, std::nullopt}, stop_at_first_failure, failures);
    return finish_report(std::move(document), profile, std::move(failures), implemented_check_count(profile));
}

}  // namespace zezav_ivoridovid
