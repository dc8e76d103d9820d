#pragma once

#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/content/content_execution_summary.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/graphics/graphics_summary.hpp"
#include "zezav_ivoridovid/page_tree/page_entry.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::graphics {

// Judges, from what content execution recorded, the ExtGStates content selected (each key
// once), the rendering intents content named, the XObjects it reached, then the pages' groups
// and the halftone entries of every indirect dictionary. Fails only with ReferenceDepth.
Result<GraphicsSummary, PdfError> inspect(const pdf_reader::Document& document, const std::vector<PageEntry>& pages,
                                          const ContentExecutionSummary& content, const SafetyLimits& limits);

}  // namespace zezav_ivoridovid::graphics
