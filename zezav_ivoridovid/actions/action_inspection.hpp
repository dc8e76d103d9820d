#pragma once

#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/actions/action_summary.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/page_tree/page_entry.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::actions {

// Finds every action the document can trigger, in this order: the catalog's /OpenAction and
// /AA, the outline, each page's /AA and its annotations' /A and /AA, the form fields' /AA and
// /A, the values of the JavaScript name tree; each with the actions its /Next reaches. An
// action, annotation, outline item or media clip reached twice is examined once, under the
// label of its first visit. Fails with ReferenceDepth (nesting deeper than the reference depth,
// a name tree that contains itself) and TooManyObjects (a name tree of more nodes than objects).
Result<ActionSummary, PdfError> inspect(const pdf_reader::Document& document, const std::vector<PageEntry>& pages,
                                        const SafetyLimits& limits);

}  // namespace zezav_ivoridovid::actions
