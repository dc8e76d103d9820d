#pragma once

#include <optional>
#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/error.hpp"
#include "zezav_ivoridovid/page_tree/page_entry.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/structure/role_map.hpp"
#include "zezav_ivoridovid/structure/structure_tree_summary.hpp"

namespace zezav_ivoridovid {

// Walks the structure tree below `struct_tree_root` once, depth first, kids in order, and
// records into `summary` the elements without /P, the language marks, whether some /S in use
// resolves to no standard type, and what the element and table rules find (element_inspection.hpp).
// An element reached through two parents is walked twice.
//
// The walk ends the run with ReferenceDepth when a kid lies deeper than max_reference_depth
// (arrays count as a level) or when an indirect element is its own descendant, and with
// TooManyObjects when it visits more than max_object_count kids, so that neither circles nor
// heavy sharing can keep it going. It keeps its own stack, whatever depth the limits allow.
// An element's findings name its page: the first of `pages` that is its /Pg, the nearest /Pg
// above it, or the /Pg of its first marked-content reference.
std::optional<PdfError> walk_structure_tree(const pdf_reader::Document& document,
                                            const pdf_reader::Dictionary& struct_tree_root, const RoleMap& role_map,
                                            const std::vector<PageEntry>& pages, const SafetyLimits& limits,
                                            StructureTreeSummary& summary);

}  // namespace zezav_ivoridovid
