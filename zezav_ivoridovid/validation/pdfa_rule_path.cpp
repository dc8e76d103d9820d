#include "zezav_ivoridovid/validation/pdfa_rule_path.hpp"

#include <array>
#include <utility>
#include <vector>

#include "zezav_ivoridovid/actions/action_rules.hpp"
#include "zezav_ivoridovid/annotations/annotation_rules.hpp"
#include "zezav_ivoridovid/document_features/structure_tree_rules.hpp"
#include "zezav_ivoridovid/font_embedding/font_rules.hpp"
#include "zezav_ivoridovid/forms/form_rules.hpp"
#include "zezav_ivoridovid/graphics/graphics_rules.hpp"
#include "zezav_ivoridovid/icc_based/device_color_rules.hpp"
#include "zezav_ivoridovid/icc_based/output_intent_rules.hpp"
#include "zezav_ivoridovid/metadata/identification_rules.hpp"
#include "zezav_ivoridovid/metadata/info_consistency_rules.hpp"
#include "zezav_ivoridovid/metadata/xmp_packet_rules.hpp"
#include "zezav_ivoridovid/metadata/xmp_schema_rules.hpp"
#include "zezav_ivoridovid/object_limits/object_limits_rules.hpp"
#include "zezav_ivoridovid/report/finish_report.hpp"
#include "zezav_ivoridovid/stream_safety/stream_safety_rules.hpp"
#include "zezav_ivoridovid/validation/aggregation.hpp"
#include "zezav_ivoridovid/validation/declared_value_rules.hpp"
#include "zezav_ivoridovid/validation/document_level_rules.hpp"
#include "zezav_ivoridovid/validation/encryption_rule.hpp"
#include "zezav_ivoridovid/validation/rule_groups.hpp"
#include "zezav_ivoridovid/xobject/xobject_rules.hpp"

namespace zezav_ivoridovid {
namespace {

using Failures = std::vector<ValidationFailure>;

// An undecryptable document is judged on the encryption rule alone, out of two checks.
constexpr std::size_t withheld_facts_total = 2;

void header_group(const RuleInputs& in, Failures& out) { validate_header(in.profile, in.inspections.syntax.header, out); }

void trailer_id_group(const RuleInputs& in, Failures& out) {
    validate_trailer_id(in.profile, in.inspections.syntax.header, in.document, out);
}

void linearized_trailer_id_group(const RuleInputs& in, Failures& out) {
    if (is_pdfa1(in.profile)) validate_linearized_trailer_id(in.profile, in.inspections.syntax.header, out);
}

void catalog_group(const RuleInputs& in, Failures& out) { validate_catalog(in.document, out); }
void metadata_structure_group(const RuleInputs& in, Failures& out) { validate_metadata_structure(in.document, out); }
void metadata_filter_group(const RuleInputs& in, Failures& out) { validate_metadata_filter(in.document, out); }
void xmp_parse_group(const RuleInputs& in, Failures& out) { validate_xmp_parse_rule(in.document, out); }
void xmp_schema_group(const RuleInputs& in, Failures& out) {
    validate_xmp_packet_rules(in.profile, in.document, out);
    validate_xmp_schema_rules(in.profile, in.document, out);
    validate_pdfa_identification_prefixes(in.profile, in.document, out);
}
void identification_schema_group(const RuleInputs& in, Failures& out) { validate_identification_schema(in.document, out); }

void declared_values_group(const RuleInputs& in, Failures& out) {
    require_single_declared_value(in.document, in.profile, out);
}

void info_consistency_group(const RuleInputs& in, Failures& out) {
    if (is_pdfa1(in.profile)) validate_info_consistency(in.document, out);
}

void tagged_structure_group(const RuleInputs& in, Failures& out) {
    if (!is_level_a(in.profile)) return;
    validate_tagged_document(in.inspections.document_features.structure_tree, out);
    validate_structure_tree(in.inspections.document_features.structure_tree, out);
    // PDFA1A-LANG-001 waits for the language lists of DocumentFeatureSummary and ContentExecutionSummary.
}

void output_intent_group(const RuleInputs& in, Failures& out) { validate_output_intents(in.profile, in.document, out); }

void icc_devicen_separation_group(const RuleInputs&, Failures&) {
    // The ICC-based, DeviceN and Separation aggregations wait for the finding lists of IccBasedSummary.
}

void device_color_group(const RuleInputs& in, Failures& out) {
    validate_device_color_spaces(in.output_color_space, in.inspections.icc_based, out);
}

void xobject_group(const RuleInputs& in, Failures& out) { validate_xobjects(in.profile, in.inspections.xobjects, out); }

void graphics_group(const RuleInputs& in, Failures& out) {
    validate_graphics(in.profile, in.inspections.graphics, in.inspections.content_execution, in.output_color_space, out);
}

void annotation_group(const RuleInputs& in, Failures& out) {
    validate_annotations(in.output_color_space, in.profile, in.inspections.annotations, out);
}

void action_group(const RuleInputs& in, Failures& out) { validate_actions(in.profile, in.inspections.actions, out); }
void form_group(const RuleInputs& in, Failures& out) { validate_forms(in.inspections.forms, out); }

void document_feature_group(const RuleInputs&, Failures&) {
    // validate_document_features waits for the lists of DocumentFeatureSummary and ActionSummary.
}

void resource_and_font_group(const RuleInputs& in, Failures& out) {
    const InspectionSummary& inspections = in.inspections;
    if (is_pdfa2_or_3(in.profile)) {
        // The structure walk's /S name findings (DocumentFeatureSummary) join this list once recorded.
        aggregate_failures(inspections.unicode_name_findings, "PDFA1B-UNICODE-NAME-001", out);
    }
    // validate_pdf_specifications waits for DocumentFeatureSummary's and ActionSummary's file-specification lists.
    validate_object_limits(in.profile, inspections.syntax.object_limits, inspections.content_execution, out);
    validate_stream_safety(in.profile, inspections.stream_safety, inspections.content_execution, out);
    validate_font_dictionaries(in.profile, inspections.font_embedding, out);
    // The Unicode mapping, value, PUA and .notdef rules and validate_font_embedding wait for the
    // finding lists of FontEmbeddingSummary.
}

// Groups 2 to 23 of the path (the encryption rule is group 1). In compliance mode the walk
// may end after any of them but the last.
constexpr std::array<RuleGroup, 22> groups_after_encryption{
    header_group,                  // 2
    trailer_id_group,              // 3
    linearized_trailer_id_group,   // 4
    catalog_group,                 // 5
    metadata_structure_group,      // 6
    metadata_filter_group,         // 7
    xmp_parse_group,               // 8
    xmp_schema_group,              // 9
    identification_schema_group,   // 10
    declared_values_group,         // 11
    info_consistency_group,        // 12
    tagged_structure_group,        // 13
    output_intent_group,           // 14
    icc_devicen_separation_group,  // 15
    device_color_group,            // 16
    xobject_group,                 // 17
    graphics_group,                // 18
    annotation_group,              // 19
    action_group,                  // 20
    form_group,                    // 21
    document_feature_group,        // 22
    resource_and_font_group,       // 23
};

}  // namespace

ValidationReport validate_pdfa_path(PdfDocument document, const InspectionSummary& inspections,
                                    ValidationProfile profile, bool stop_at_first_failure) {
    Failures failures;
    validate_encryption(document, failures);
    // Without its facts an encrypted document cannot be judged further, whatever the run mode.
    if (document.facts_withheld) return finish_report(std::move(document), profile, std::move(failures), withheld_facts_total);

    if (!stop_at_first_failure || failures.empty()) {
        const RuleInputs inputs{document, inspections, profile, pdfa_output_color_space(document.output_intents)};
        run_rule_groups(groups_after_encryption, inputs, stop_at_first_failure, failures);
    }
    return finish_report(std::move(document), profile, std::move(failures), implemented_check_count(profile));
}

}  // namespace zezav_ivoridovid
