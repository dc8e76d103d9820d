#pragma once

#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/document_features/document_feature_summary.hpp"
#include "zezav_ivoridovid/document_features/embedded_pdf_check.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/page_tree/page_entry.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::document_features {

// The document-feature facts of the loaded document: catalog entries, pages, optional content,
// embedded files (the PDF files among them checked by `embedded`) and the structure tree.
// Fails only with the depth and object-count errors of the walks.
Result<DocumentFeatureSummary, PdfError> inspect(const pdf_reader::Document& document,
                                                 const std::vector<PageEntry>& pages, const SafetyLimits& limits,
                                                 const EmbeddedPdfCheck& embedded);

}  // namespace zezav_ivoridovid::document_features
