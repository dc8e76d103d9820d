#include "zezav_ivoridovid/document_features/structure_tree_rules.hpp"

namespace zezav_ivoridovid {

// The summary holds no structure-tree facts yet, so none of these rules has anything to report.
void validate_tagged_document(const DocumentFeatureSummary&, std::vector<ValidationFailure>&) {}
void validate_structure_tree(const DocumentFeatureSummary&, std::vector<ValidationFailure>&) {}
void validate_mark_info(const DocumentFeatureSummary&, std::vector<ValidationFailure>&) {}
void validate_suspects(const DocumentFeatureSummary&, std::vector<ValidationFailure>&) {}
void validate_struct_tree_root_presence(const DocumentFeatureSummary&, std::vector<ValidationFailure>&) {}
void validate_viewer_preferences(const DocumentFeatureSummary&, std::vector<ValidationFailure>&) {}

}  // namespace zezav_ivoridovid
