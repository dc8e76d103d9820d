#pragma once

#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/catalog/resolve_catalog.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/page_tree/page_entry.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/structure/structure_tree_summary.hpp"

namespace zezav_ivoridovid {

// The catalog's MarkInfo, ViewerPreferences, /Lang and StructTreeRoot facts, the role map
// analysis and the walk of the structure tree, whose findings name the page of each element
// among `pages`. Without a catalog only its id is recorded. Fails only with the depth and
// object-count errors of the resolutions and the walk.
Result<StructureTreeSummary, PdfError> inspect_structure_tree(const pdf_reader::Document& document,
                                                              const CatalogLookup& catalog,
                                                              const std::vector<PageEntry>& pages,
                                                              const SafetyLimits& limits);

}  // namespace zezav_ivoridovid
