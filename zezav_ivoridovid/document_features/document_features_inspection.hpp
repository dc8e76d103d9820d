#pragma once

#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/document_features/document_feature_summary.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/page_tree/page_entry.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::document_features {

// The document-feature facts of the loaded document, the structure tree among them. The page
// list is for the page-level features, which are not gathered yet. Fails only with the depth
// and object-count errors of the walks.
Result<DocumentFeatureSummary, PdfError> inspect(const pdf_reader::Document& document,
                                                 const std::vector<PageEntry>& pages, const SafetyLimits& limits);

}  // namespace zezav_ivoridovid::document_features
