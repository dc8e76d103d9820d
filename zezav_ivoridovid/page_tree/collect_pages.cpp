/*
 * Collects page entries with an explicit depth-first walk. run() visits the /Pages root, then
 * repeatedly takes the next kid from the top of a stack of pending /Kids arrays and visits it.
 * visit() enforces the depth and visit-count limits and the cycle check. expand() resolves a node
 * once per id through a cache, then records a Page or returns the resolved /Kids of a Pages node.
 * Referenced node ids stay in ancestors_ only while their subtree is on the stack, so a node
 * shared by two parents is walked twice, but a node inside its own subtree is an error.
 */
#include "zezav_ivoridovid/page_tree/collect_pages.hpp"

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"

namespace zezav_ivoridovid {
namespace {

// The walk keeps its own stack, so a deep tree cannot exhaust the thread's stack whatever
// depth limit the caller chose.
class PageTreeWalk {
public:
    PageTreeWalk(const pdf_reader::Document& document, const SafetyLimits& limits)
        : document_(document), limits_(limits) {}

    Result<std::vector<PageEntry>, PdfError> run(const pdf_reader::Object& root) {
        if (auto error = visit(root, 0)) return std::move(*error);
        while (!pending_.empty()) {
            PendingKids& top = pending_.back();
            // Only array /Kids are pushed, so as_array() is non-null here.
            const pdf_reader::Array& kids = *top.kids.as_array();
            // All kids are done: dropping the id lets a later sibling subtree reference the same
            // node without looking like a cycle.
            if (top.next == kids.size()) {
                if (top.node_id) ancestors_.erase(*top.node_id);
                pending_.pop_back();
                continue;
            }
            const std::size_t depth = top.depth;
            // The kid is copied and the index advanced before visit(), since a push can reallocate
            // pending_ and leave `top` and `kids` dangling.
            const pdf_reader::Object kid = kids[top.next++];  // `top` may move when visit() pushes
            if (auto error = visit(kid, depth)) return std::move(*error);
        }
        return std::move(pages_);
    }

private:
    // The /Kids of a node being walked, and the node's id, which stays on the path until the
    // last kid is done.
    struct PendingKids {
        pdf_reader::Object kids;
        std::size_t next = 0;
        std::size_t depth = 0;
        std::optional<pdf_reader::ObjectId> node_id;
    };

    std::optional<PdfError> visit(const pdf_reader::Object& node, std::size_t depth) {
        // The root is depth 0, so a max_reference_depth of 1 admits only the root and fails on its
        // first kid.
        if (depth >= limits_.max_reference_depth) return PdfError{PdfError::ReferenceDepth{limits_.max_reference_depth}};
        // Every visit counts, including repeat visits of a shared node.
        if (++visited_nodes_ > limits_.max_object_count)
            return PdfError{PdfError::TooManyObjects{visited_nodes_, limits_.max_object_count}};
        const auto id = node.as_reference();
        // Only referenced nodes take part in cycle detection, since direct nodes have no id.
        if (id && !ancestors_.insert(*id).second) return PdfError{PdfError::ReferenceDepth{limits_.max_reference_depth}};

        auto kids = expand(node, id);
        if (!kids) return std::move(kids).error();
        if (kids.value() && kids.value()->is_array())
            pending_.push_back({std::move(*kids.value()), 0, depth + 1, id});
        else if (id)
            ancestors_.erase(*id);
        return std::nullopt;
    }

    // Records a page, or gives the resolved /Kids of an intermediate node.
    Result<std::optional<pdf_reader::Object>, PdfError> expand(const pdf_reader::Object& node,
                                                               std::optional<pdf_reader::ObjectId> id) {
        using Kids = std::optional<pdf_reader::Object>;
        const std::size_t depth_limit = limits_.max_reference_depth;
        auto resolved = resolve_node(node, id);
        if (!resolved) return std::move(resolved).error();
        if (!resolved.value()) return Kids();
        const pdf_reader::Dictionary* dictionary = resolved.value()->as_dictionary();
        if (!dictionary) return Kids();

        const pdf_reader::Object& type = dictionary->get("Type");
        if (type.is_name("Page")) {
            PageEntry& entry = pages_.emplace_back();
            // A direct page has no id, so the dictionary itself is copied into the entry.
            if (id)
                entry.source.emplace<PdfObjectId>(to_pdf_object_id(*id));
            else
                entry.source.emplace<pdf_reader::Dictionary>(*dictionary);
            return Kids();
        }
        // A /Kids that resolves to nothing or to a non-array ends this branch with no pages.
        if (type.is_name("Pages")) return resolve_optional(document_, dictionary->get("Kids"), depth_limit);
        return PdfError{PdfError::UnexpectedType{"page tree node has a missing or unrecognized /Type"}};
    }

    // A node referenced from many /Kids entries resolves to the same object every time, so its
    // reference chain is followed once.
    Result<std::optional<pdf_reader::Object>, PdfError> resolve_node(const pdf_reader::Object& node,
                                                                     std::optional<pdf_reader::ObjectId> id) {
        if (!id) return resolve_optional(document_, node, limits_.max_reference_depth);
        // A cached absent result is returned too, so a missing object is looked up only once.
        if (const auto found = resolved_nodes_.find(*id); found != resolved_nodes_.end()) return found->second;
        auto resolved = resolve_optional(document_, node, limits_.max_reference_depth);
        // Errors are not cached, because they end the walk anyway.
        if (resolved) resolved_nodes_.emplace(*id, resolved.value());
        return resolved;
    }

    const pdf_reader::Document& document_;
    const SafetyLimits& limits_;
    std::map<pdf_reader::ObjectId, std::optional<pdf_reader::Object>> resolved_nodes_;
    std::vector<PageEntry> pages_;
    std::vector<PendingKids> pending_;
    std::set<pdf_reader::ObjectId> ancestors_;
    std::size_t visited_nodes_ = 0;
};

}  // namespace

Result<std::vector<PageEntry>, PdfError> collect_pages(const pdf_reader::Document& document,
                                                       const pdf_reader::Dictionary& catalog,
                                                       const SafetyLimits& limits) {
    const pdf_reader::Object* pages = catalog.find("Pages");
    // A catalog without /Pages gives an empty list rather than an error.
    if (!pages) return std::vector<PageEntry>{};
    return PageTreeWalk(document, limits).run(*pages);
}

}  // namespace zezav_ivoridovid
