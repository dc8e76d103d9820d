/*
 * Walks a name tree depth first with one NameTreeWalk object, whose state lasts for a single walk.
 * walk checks the nesting depth, the total node count and the set of indirect nodes on the current
 * path. walk_node then resolves the node, hands each /Names value to the visitor and recurses into
 * /Kids. The first error from a resolution, the visitor or a limit ends the whole walk and is
 * returned unchanged up the recursion.
 */
#include "zezav_ivoridovid/name_tree/name_tree_walk.hpp"

#include <cstddef>
#include <set>
#include <utility>

#include "zezav_ivoridovid/object_resolution/resolve.hpp"

namespace zezav_ivoridovid {
namespace {

class NameTreeWalk {
public:
    NameTreeWalk(const pdf_reader::Document& document, const SafetyLimits& limits, const NameTreeVisitor& visit)
        : document_(document), limits_(limits), visit_(visit) {}

    // depth counts tree levels, with the root at 0; it is separate from the reference depth used
    // to resolve each node.
    std::optional<PdfError> walk(const pdf_reader::Object& node, std::size_t depth) {
        if (depth > limits_.max_reference_depth) return depth_error();
        // The counter is never reset, so it bounds all nodes of the walk, not those of one path.
        // With a limit of 10, the 11th node fails.
        if (++nodes_ > limits_.max_object_count)
            return PdfError{PdfError::TooManyObjects{nodes_, limits_.max_object_count}};
        const auto id = node.as_reference();
        // A reference already on the path is a cycle and is reported as a depth error. Direct
        // nodes have no id, so only indirect nodes are checked this way.
        if (id && !path_.insert(*id).second) return depth_error();
        auto error = walk_node(node, depth);
        // Erasing the id after the subtree lets the same object appear again on another branch;
        // only a repeat of an ancestor counts as a cycle.
        if (id) path_.erase(*id);
        return error;
    }

private:
    std::optional<PdfError> walk_node(const pdf_reader::Object& node, std::size_t depth) {
        auto resolved = resolve_optional(document_, node, limits_.max_reference_depth);
        if (!resolved) return std::move(resolved).error();
        // A node that resolves to nothing is skipped without error.
        if (!resolved.value()) return std::nullopt;
        const pdf_reader::Dictionary* dictionary = resolved.value()->dictionary_or_stream_dictionary();
        if (!dictionary) return std::nullopt;

        auto names = resolve_optional(document_, dictionary->get("Names"), limits_.max_reference_depth);
        if (!names) return std::move(names).error();
        if (names.value()) {
            if (const pdf_reader::Array* pairs = names.value()->as_array()) {
                // Starting at 1 and stepping by 2 visits only the values of key/value pairs. In an
                // odd-length array of 3, only index 1 is visited and the trailing key is ignored.
                for (std::size_t i = 1; i < pairs->size(); i += 2) {
                    if (auto error = visit_((*pairs)[i])) return error;
                }
            }
        }
        // Kids are read after the node's own Names, so a node's values come before its children's
        // values.
        auto kids = resolve_optional(document_, dictionary->get("Kids"), limits_.max_reference_depth);
        if (!kids) return std::move(kids).error();
        if (!kids.value()) return std::nullopt;
        if (const pdf_reader::Array* array = kids.value()->as_array()) {
            for (const pdf_reader::Object& kid : *array) {
                if (auto error = walk(kid, depth + 1)) return error;
            }
        }
        return std::nullopt;
    }

    PdfError depth_error() const { return PdfError{PdfError::ReferenceDepth{limits_.max_reference_depth}}; }

    const pdf_reader::Document& document_;
    const SafetyLimits& limits_;
    const NameTreeVisitor& visit_;
    std::set<pdf_reader::ObjectId> path_;  // indirect nodes from the root to the current one
    // Nodes entered so far, across the whole walk.
    std::size_t nodes_ = 0;
};

}  // namespace

std::optional<PdfError> walk_name_tree(const pdf_reader::Document& document, const pdf_reader::Object& root,
                                       const SafetyLimits& limits, const NameTreeVisitor& visit) {
    // A fresh walker for each call keeps the path set and the node count from carrying over
    // between walks.
    return NameTreeWalk(document, limits, visit).walk(root, 0);
}

}  // namespace zezav_ivoridovid
