#pragma once

#include <optional>
#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/document_features/document_feature_summary.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/page_tree/page_entry.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::document_features {

// Each page's /PresSteps and the sizes of its five boundary boxes (inherited ones included),
// pages numbered from 1 in page order. Fails only with ReferenceDepth.
std::optional<PdfError> inspect_page_features(const pdf_reader::Document& document, const std::vector<PageEntry>& pages,
                                              const SafetyLimits& limits, DocumentFeatureSummary& summary);

}  // namespace zezav_ivoridovid::document_features
