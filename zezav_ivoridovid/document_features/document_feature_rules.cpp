/*
 * Turns the DocumentFeatureSummary and the action inspections gathered earlier into reported
 * failures. It has one entry point for the general feature rules, one for the embedded file
 * specification rule and one for the PDF/UA variants. Single flags go to Failures::report with the
 * catalog's id, and collected finding lists go to Failures::aggregate under their rule.
 */
#include "zezav_ivoridovid/document_features/document_feature_rules.hpp"

#include <vector>

namespace zezav_ivoridovid {
namespace {

namespace rules = document_feature_rules;

const DocumentFeatureSummary& features_of(const RuleInputs& in) { return in.inspections.document_features; }

}  // namespace

void validate_document_features(const RuleInputs& in, Failures& failures) {
    const DocumentFeatureSummary& features = features_of(in);
    // names_has_embedded_files drives two opposite rules: exactly one of names_embedded_files and
    // embedded_files_present is reported for every summary.
    if (features.names_has_embedded_files) failures.report(rules::names_embedded_files, features.catalog_id);
    if (features.has_oc_properties) failures.report(rules::optional_content, features.catalog_id);
    if (!features.names_has_embedded_files) failures.report(rules::embedded_files_present, features.catalog_id);

    // Each list is passed under its own rule; an empty list goes through aggregate like any other.
    failures.aggregate(rules::page_boundary, features.page_boundaries);
    failures.aggregate(rules::pres_steps, features.pres_steps);
    failures.aggregate(rules::catalog_requirements, features.catalog_requirements);
    failures.aggregate(rules::alternate_presentations, features.alternate_presentations);
    failures.aggregate(rules::needs_rendering, features.needs_rendering);
    failures.aggregate(rules::perms_entries, features.perms_entries);
    failures.aggregate(rules::acroform_xfa, features.acroform_xfa);
    failures.aggregate(rules::optional_content_name, features.oc_names);
    failures.aggregate(rules::optional_content_duplicate_name, features.oc_duplicate_names);
    failures.aggregate(rules::optional_content_order, features.oc_order);
    failures.aggregate(rules::optional_content_as, features.oc_as);
    failures.aggregate(rules::signature_reference, features.signature_references);
    failures.aggregate(rules::file_spec_f_and_uf, features.file_spec_f_uf_pdfa);
    // The same rule is aggregated a second time, with the file specifications that the action
    // inspection found.
    failures.aggregate(rules::file_spec_f_and_uf, in.inspections.actions.file_specs_missing_f_or_uf);
    failures.aggregate(rules::embedded_file_pdfa, features.embedded_file_pdfa);
    failures.aggregate(rules::embedded_file_mime, features.embedded_file_mime);
    failures.aggregate(rules::file_spec_af_relationship, features.af_relationship);
    failures.aggregate(rules::file_spec_association, features.af_association);
    failures.aggregate(rules::embedded_file_pdfa4, features.embedded_file_pdfa4);
    failures.aggregate(rules::info_dictionary, features.info_dictionary);
}

void validate_pdf_specifications(const RuleInputs& in, Failures& failures) {
    // The summary's list is copied and the action findings are appended after it, so one aggregate
    // call covers both sources in that order.
    std::vector<RuleFailure> specs = features_of(in).embedded_file_entries;
    const auto& of_actions = in.inspections.actions.embedded_file_specs;
    specs.insert(specs.end(), of_actions.begin(), of_actions.end());
    failures.aggregate(rules::file_spec_embedded_file, specs);
}

void validate_pdfua_document_features(const RuleInputs& in, Failures& failures) {
    const DocumentFeatureSummary& features = features_of(in);
    // The oc_names and oc_as lists that feed the general optional content rules are reused here
    // under the PDF/UA rules.
    failures.aggregate(rules::pdfua_optional_content_name, features.oc_names);
    failures.aggregate(rules::pdfua_optional_content_as, features.oc_as);
    failures.aggregate(rules::pdfua_file_spec_f_and_uf, features.file_spec_f_uf_pdfua);
    // For PDF/UA, the action side contributes the direct file specifications with an empty /F or
    // /UF.
    failures.aggregate(rules::pdfua_file_spec_f_and_uf, in.inspections.actions.direct_file_specs_with_empty_f_or_uf);
}

}  // namespace zezav_ivoridovid
