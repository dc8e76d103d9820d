#include "zezav_ivoridovid/validation/pdfa_rule_path.hpp"

#include <utility>

#include "zezav_ivoridovid/actions/action_rules.hpp"
#include "zezav_ivoridovid/annotations/annotation_rules.hpp"
#include "zezav_ivoridovid/content/content_rules.hpp"
#include "zezav_ivoridovid/document_features/document_feature_rules.hpp"
#include "zezav_ivoridovid/document_features/structure_tree_rules.hpp"
#include "zezav_ivoridovid/font_embedding/font_embedding_rules.hpp"
#include "zezav_ivoridovid/forms/form_rules.hpp"
#include "zezav_ivoridovid/graphics/graphics_rules.hpp"
#include "zezav_ivoridovid/icc_based/color_space_rules.hpp"
#include "zezav_ivoridovid/icc_based/output_intent_rules.hpp"
#include "zezav_ivoridovid/metadata/identification_rules.hpp"
#include "zezav_ivoridovid/metadata/info_consistency_rules.hpp"
#include "zezav_ivoridovid/metadata/xmp_packet_rules.hpp"
#include "zezav_ivoridovid/metadata/xmp_schema_rules.hpp"
#include "zezav_ivoridovid/object_limits/object_limits_rules.hpp"
#include "zezav_ivoridovid/report/finish_report.hpp"
#include "zezav_ivoridovid/signatures/signature_rules.hpp"
#include "zezav_ivoridovid/stream_safety/stream_safety_rules.hpp"
#include "zezav_ivoridovid/unicode_names/unicode_name_rules.hpp"
#include "zezav_ivoridovid/validation/declared_value_rules.hpp"
#include "zezav_ivoridovid/validation/document_level_rules.hpp"
#include "zezav_ivoridovid/validation/run_rule_steps.hpp"
#include "zezav_ivoridovid/xobject/xobject_rules.hpp"

namespace zezav_ivoridovid {
namespace {

using enum StepEnd;

// An encrypted document is judged on the encryption rule alone, out of two checks.
constexpr std::size_t encrypted_total = 2;

// The groups in their fixed order. The encryption rule heads the list for the preflight; the
// walk meets it only with unencrypted documents, where it reports nothing.
constexpr RuleStep steps[] = {
    {validate_encryption},
    {validate_header},
    {validate_trailer_id},
    {validate_linearized_trailer_id},
    {validate_catalog},
    {validate_metadata_structure},
    {validate_metadata_filter},
    {validate_xmp_parse_rule},
    // One group: the packet rules, the predefined and extension schema rules, then the
    // identification prefixes.
    {validate_xmp_packet_rules, WithinGroup},
    {validate_xmp_schema_rules, WithinGroup},
    {validate_pdfa_identification_prefixes},
    {validate_identification_schema},
    {require_single_declared_value},
    {validate_info_consistency},
    // One group, of level A.
    {validate_tagged_document, WithinGroup},
    {validate_structure_tree, WithinGroup},
    {validate_level_a_language},
    {validate_output_intents},
    // The ICC-based, DeviceN and Separation rules; device colour spaces against the output
    // intent; XObjects.
    {validate_color_spaces},
    {validate_device_color_spaces},
    {validate_xobjects},
    // The graphics group: the graphics-state rules, then the content rules.
    {validate_graphics, WithinGroup},
    {validate_content_operations},
    {validate_annotations},
    {validate_actions},
    {validate_forms},
    {validate_document_features},
    // The last group, without an exit point inside it.
    {validate_unicode_names, WithinGroup},
    {validate_pdf_specifications, WithinGroup},
    {validate_object_limits, WithinGroup},
    {validate_stream_filters, WithinGroup},
    {validate_signatures, WithinGroup},
    {validate_stream_syntax, WithinGroup},
    // The content's graphics-state nesting findings, then the font rules.
    {validate_graphics_state_nesting, WithinGroup},
    {validate_font_dictionaries, WithinGroup},
    {validate_font_unicode, WithinGroup},
    {validate_font_embedding, WithinGroup},
};

// The steps through the declared-value rule read only the document facts and the header of the
// syntax scan.
constexpr auto preflight_steps = steps_through(steps, require_single_declared_value);
static_assert(!preflight_steps.empty());

}  // namespace

std::span<const RuleStep> pdfa_preflight_steps() { return preflight_steps; }

ValidationReport validate_pdfa_path(DocumentFacts document, const InspectionSummary& inspections,
                                    ValidationProfile profile, bool stop_at_first_failure) {
    Failures failures(profile);
    const RuleInputs inputs{document, inspections, profile, pdfa_output_color_space(document.output_intents)};
    if (document.encrypted) {
        // PDF/A admits no encryption: nothing further is judged, whatever the run mode.
        validate_encryption(inputs, failures);
        return finish_report(std::move(document), profile, std::move(failures).take(), encrypted_total);
    }
    run_rule_steps(steps, inputs, stop_at_first_failure, failures);
    return finish_report(std::move(document), profile, std::move(failures).take(), implemented_check_count(profile));
}

}  // namespace zezav_ivoridovid
