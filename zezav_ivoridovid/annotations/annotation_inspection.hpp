#pragma once

#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/annotations/annotation_summary.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/page_tree/page_entry.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::annotations {

// Every page's annotations checked against the PDF/A-1, PDF/A-2/3 and PDF/UA-1 annotation
// requirements at once, and every page with annotations for its /Tabs. `catalog_has_lang`: the
// catalog has a /Lang other than null. Fails only with the depth and object-count errors of the
// walks.
Result<AnnotationSummary, PdfError> inspect(const pdf_reader::Document& document, const std::vector<PageEntry>& pages,
                                            bool catalog_has_lang, const SafetyLimits& limits);

}  // namespace zezav_ivoridovid::annotations
