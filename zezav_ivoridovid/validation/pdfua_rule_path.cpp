#include "zezav_ivoridovid/validation/pdfua_rule_path.hpp"

#include <utility>

#include "zezav_ivoridovid/actions/action_rules.hpp"
#include "zezav_ivoridovid/annotations/annotation_rules.hpp"
#include "zezav_ivoridovid/content/content_rules.hpp"
#include "zezav_ivoridovid/document_features/document_feature_rules.hpp"
#include "zezav_ivoridovid/document_features/structure_tree_rules.hpp"
#include "zezav_ivoridovid/font_embedding/font_embedding_rules.hpp"
#include "zezav_ivoridovid/forms/form_rules.hpp"
#include "zezav_ivoridovid/metadata/identification_rules.hpp"
#include "zezav_ivoridovid/report/finish_report.hpp"
#include "zezav_ivoridovid/structure/structure_content_rules.hpp"
#include "zezav_ivoridovid/validation/document_level_rules.hpp"
#include "zezav_ivoridovid/validation/run_rule_steps.hpp"
#include "zezav_ivoridovid/xobject/xobject_rules.hpp"

namespace zezav_ivoridovid {
namespace {

using enum StepEnd;

constexpr ValidationProfile profile = ValidationProfile::PdfUa1;

// In their fixed order, one group each but the last.
constexpr RuleStep steps[] = {
    {validate_pdfua_identification_schema},
    {validate_pdfua_identification_part},
    {validate_pdfua_part_prefix},
    {validate_pdfua_amd_prefix},
    {validate_pdfua_corr_prefix},
    {validate_pdfua_header},
    {validate_pdfua_encryption},
    {validate_pdfua_metadata_structure},
    {validate_pdfua_metadata_title},
    {validate_pdfua_metadata_language},
    {validate_viewer_preferences},
    {validate_mark_info},
    {validate_suspects},
    {validate_struct_tree_root_presence},
    // The last group, without an exit point inside it: role map and structure (below), then
    // table, list, heading, note, artifact and language rules; optional content and file
    // specifications; XFA and forms; annotations, links and page tabs, the form reference rule,
    // media clips; fonts.
    {validate_pdfua_structure_tree, WithinGroup},
    {validate_pdfua_structure_elements, WithinGroup},
    // Artifacts and tagging of content, language tags; then the language of outline entries,
    // alternate texts, Span marked content and text, annotations and form fields.
    {validate_pdfua_content_tagging, WithinGroup},
    {validate_pdfua_structure_language, WithinGroup},
    {validate_pdfua_content_language, WithinGroup},
    {validate_pdfua_annotation_language, WithinGroup},
    {validate_pdfua_form_field_language, WithinGroup},
    // Optional content and file specifications.
    {validate_pdfua_document_features, WithinGroup},
    // Dynamic XFA and the widget rules; annotations, links and page tabs; media clips.
    {validate_pdfua_forms, WithinGroup},
    {validate_pdfua_annotations, WithinGroup},
    {validate_pdfua_form_reference, WithinGroup},
    {validate_media_clips, WithinGroup},
    {validate_pdfua_fonts, WithinGroup},
};

// The steps through the title rule read only the document facts and the header of the syntax
// scan.
constexpr auto preflight_steps = steps_through(steps, validate_pdfua_metadata_title);
static_assert(!preflight_steps.empty());

}  // namespace

std::span<const RuleStep> pdfua_preflight_steps() { return preflight_steps; }

ValidationReport validate_pdfua_path(DocumentFacts document, const InspectionSummary& inspections,
                                     bool stop_at_first_failure) {
    Failures failures(profile);
    run_rule_steps(steps, RuleInputs{document, inspections, profile, std::nullopt}, stop_at_first_failure, failures);
    return finish_report(std::move(document), profile, std::move(failures).take(), implemented_check_count(profile));
}

}  // namespace zezav_ivoridovid
