/*
 * Turns the findings recorded in the content execution summary, and some from the structure tree,
 * into failures of the content rules. Most checks hand a list of findings to failures.aggregate.
 * The others build one message with filled and report it.
 */
#include "zezav_ivoridovid/content/content_rules.hpp"

#include <string>
#include <vector>

#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid {

namespace rules = content_rules;

void validate_content_operations(const RuleInputs& in, Failures& failures) {
    const ContentExecutionSummary& content = in.inspections.content_execution;
    failures.aggregate(rules::icc_cmyk_overprint, content.icc_cmyk_overprint);
    failures.aggregate(rules::inherited_resources, content.inherited_resources);
    // All undefined operators go into a single failure as "label: name" pairs joined by "; ". For
    // example, labels A and B with operators p and q give "A: p; B: q".
    if (!content.undefined_operators.empty()) {
        std::string entries;
        for (const auto& [name, label] : content.undefined_operators) {
            if (!entries.empty()) entries += "; ";
            entries += label + ": " + name;
        }
        failures.report(rules::undefined_operators, filled(rules::undefined_operators.message, {entries}));
    }
    // Each inline-image finding is a single optional label, so each of these rules is reported at
    // most once.
    if (content.lzw_inline_image) {
        failures.report(rules::inline_image_lzw, filled(rules::inline_image_lzw.message, {*content.lzw_inline_image}));
    }
    if (content.interpolated_inline_image) {
        failures.report(rules::inline_image_interpolate,
                        filled(rules::inline_image_interpolate.message, 0, {*content.interpolated_inline_image}));
    }
}

void validate_graphics_state_nesting(const RuleInputs& in, Failures& failures) {
    failures.aggregate(rules::graphics_state_nesting, in.inspections.content_execution.graphics_state_nesting);
}

void validate_level_a_language(const RuleInputs& in, Failures& failures) {
    const bool pdfa1 = is_pdfa1(in.profile);
    const StructureElementFindings& elements = in.inspections.document_features.structure_tree.element_findings;
    const ContentExecutionSummary& content = in.inspections.content_execution;
    // PDF/A-1 profiles take the RFC 1766 findings and later parts take the PDF/A-2/3 ones, first
    // from structure elements and then from marked content.
    failures.aggregate(rules::level_a_language, pdfa1 ? elements.language_tag_rfc1766 : elements.language_tag_pdfa23);
    failures.aggregate(rules::level_a_language, pdfa1 ? content.lang_pdfa1 : content.lang_pdfa2);
}

void validate_pdfua_content_tagging(const RuleInputs& in, Failures& failures) {
    const ContentExecutionSummary& content = in.inspections.content_execution;
    const StructureTreeSummary& structure = in.inspections.document_features.structure_tree;
    failures.aggregate(rules::artifact_nested, content.artifact_in_tagged);
    failures.aggregate(rules::tagged_inside_artifact, content.tagged_in_artifact);
    failures.aggregate(rules::content_tagging, content.untagged_content);
    for (const auto& [id, form] : content.form_xobjects) {
        // A form is reported only when its content reached an MCID and it was used at least twice.
        // Each such form gets its own failure with its id attached.
        if (!form.has_mcid || form.use_count < 2) continue;
        failures.report(rules::form_structure,
                        filled(rules::form_structure.message, {std::to_string(id.object_number),
                                                               std::to_string(id.generation),
                                                               std::to_string(form.use_count)}),
                        id);
    }
    // Structure-element and marked-content findings go into one list, so the rule aggregates them
    // together.
    std::vector<RuleFailure> language_tags = structure.element_findings.language_tag_pdfua1;
    language_tags.insert(language_tags.end(), content.lang_pdfua1.begin(), content.lang_pdfua1.end());
    failures.aggregate(rules::language_tag, language_tags);
}

void validate_pdfua_content_language(const RuleInputs& in, Failures& failures) {
    // A catalog /Lang gives all text a language, so none of these four rules can fail when it is
    // present.
    if (in.inspections.document_features.structure_tree.catalog_has_lang) return;
    const ContentExecutionSummary& content = in.inspections.content_execution;
    failures.aggregate(rules::span_actual_text_language, content.span_actual_text_without_lang);
    failures.aggregate(rules::span_alt_text_language, content.span_alt_without_lang);
    failures.aggregate(rules::span_e_text_language, content.span_e_without_lang);
    failures.aggregate(rules::text_language, content.text_without_lang);
}

}  // namespace zezav_ivoridovid
