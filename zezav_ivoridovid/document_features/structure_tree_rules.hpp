#pragma once

#include <vector>

#include "zezav_ivoridovid/document_features/document_feature_summary.hpp"
#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// The catalog-level structure rules; the structure-tree facts travel in the document-feature record.
void validate_tagged_document(const DocumentFeatureSummary& summary, std::vector<ValidationFailure>& failures);
void validate_structure_tree(const DocumentFeatureSummary& summary, std::vector<ValidationFailure>& failures);
void validate_mark_info(const DocumentFeatureSummary& summary, std::vector<ValidationFailure>& failures);
void validate_suspects(const DocumentFeatureSummary& summary, std::vector<ValidationFailure>& failures);
void validate_struct_tree_root_presence(const DocumentFeatureSummary& summary, std::vector<ValidationFailure>& failures);
void validate_viewer_preferences(const DocumentFeatureSummary& summary, std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
