#pragma once

#include "zezav_ivoridovid/structure/structure_tree_summary.hpp"

namespace zezav_ivoridovid {

// Catalog features, optional content, embedded files and the structure-tree facts. Only the
// structure-tree facts are gathered so far.
struct DocumentFeatureSummary {
    StructureTreeSummary structure_tree;
};

}  // namespace zezav_ivoridovid
