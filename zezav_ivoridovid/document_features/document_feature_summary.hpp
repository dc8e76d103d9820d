#pragma once

#include <optional>
#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/structure/structure_tree_summary.hpp"

namespace zezav_ivoridovid {

// Catalog features, optional content, embedded files, page boundaries and the structure-tree
// facts of one document. Each list holds findings in the order they were found.
struct DocumentFeatureSummary {
    StructureTreeSummary structure_tree;

    std::optional<PdfObjectId> catalog_id;
    bool names_has_embedded_files = false;  // the catalog's /Names has EmbeddedFiles
    bool has_oc_properties = false;         // the catalog has /OCProperties, not null

    // Catalog entries PDF/A-2/3 forbid.
    std::vector<RuleFailure> catalog_requirements;
    std::vector<RuleFailure> alternate_presentations;
    std::vector<RuleFailure> needs_rendering;
    std::vector<RuleFailure> perms_entries;
    std::vector<RuleFailure> signature_references;  // digest keys in a signature reference under DocMDP
    std::vector<RuleFailure> acroform_xfa;

    // Pages.
    std::vector<RuleFailure> page_boundaries;
    std::vector<RuleFailure> pres_steps;

    // Optional-content configurations.
    std::vector<RuleFailure> oc_names;
    std::vector<RuleFailure> oc_duplicate_names;
    std::vector<RuleFailure> oc_order;
    std::vector<RuleFailure> oc_as;

    // Embedded files: the file specifications with /EF of the EmbeddedFiles name tree, then the
    // tests of every file specification with /EF, indirect or written into another object.
    std::vector<RuleFailure> embedded_file_entries;
    std::vector<RuleFailure> file_spec_f_uf_pdfa;   // /F or /UF missing
    std::vector<RuleFailure> file_spec_f_uf_pdfua;  // /F or /UF missing or empty
    std::vector<RuleFailure> af_relationship;
    std::vector<RuleFailure> af_association;
    std::vector<RuleFailure> embedded_file_mime;
    std::vector<RuleFailure> embedded_file_pdfa;
    std::vector<RuleFailure> embedded_file_pdfa4;  // neither PDF/A-1 or PDF/A-2 nor PDF/A-4

    // The trailer's document information dictionary where PDF/A-4 does not admit it.
    std::vector<RuleFailure> info_dictionary;
};

}  // namespace zezav_ivoridovid
