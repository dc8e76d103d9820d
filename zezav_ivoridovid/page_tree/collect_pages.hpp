#pragma once

#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/page_tree/page_entry.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid {

// The pages under the catalog's /Pages in document order (depth first, /Kids in array order).
// A node shared by two parents is walked twice; nodes that do not resolve to a dictionary are
// skipped. Errors: a tree deeper than max_reference_depth or a node that contains itself
// (ReferenceDepth), more node visits than max_object_count (TooManyObjects), and a node whose
// /Type is neither Page nor Pages (UnexpectedType).
Result<std::vector<PageEntry>, PdfError> collect_pages(const pdf_reader::Document& document,
                                                       const pdf_reader::Dictionary& catalog,
                                                       const SafetyLimits& limits);

}  // namespace zezav_ivoridovid
