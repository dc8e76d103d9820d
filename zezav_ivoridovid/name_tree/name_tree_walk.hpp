#pragma once

#include <functional>
#include <optional>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid {

// Called with each value of a name tree, unresolved, in tree order; an error ends the walk.
using NameTreeVisitor = std::function<std::optional<PdfError>(const pdf_reader::Object& value)>;

// Walks the name tree under `root` (a node or a reference to one): the values of each node's
// /Names pairs, then its /Kids in order. Nodes that do not resolve to a dictionary are skipped.
// A node nested deeper than the reference depth, or one that is its own ancestor, gives
// ReferenceDepth; more nodes than the object-count limit give TooManyObjects.
std::optional<PdfError> walk_name_tree(const pdf_reader::Document& document, const pdf_reader::Object& root,
                                       const SafetyLimits& limits, const NameTreeVisitor& visit);

}  // namespace zezav_ivoridovid
