/*
 * Builds a NumberTreeIndex in one recursive walk over a number tree, keeping the first pair met
 * for each integer key and the point where the walk stopped. NumberTreeWalk is a friend and writes
 * straight into the index's private fields. build runs it once from the root at depth 0. find then
 * compares a key's ordinal with the failure ordinal, so a lookup answers as a fresh depth-first
 * search from the root would.
 */
#include "zezav_ivoridovid/annotations/number_tree_index.hpp"

#include <set>
#include <utility>

#include "zezav_ivoridovid/object_resolution/resolve.hpp"

namespace zezav_ivoridovid {

class NumberTreeWalk {
public:
    NumberTreeWalk(const pdf_reader::Document& document, const SafetyLimits& limits, NumberTreeIndex& index)
        : document_(document), limits_(limits), index_(index) {}

    // False once a failure is recorded: the search would stop there.
    bool walk(const pdf_reader::Dictionary& node, std::optional<pdf_reader::ObjectId> id, std::size_t depth) {
        // Depth counts kid levels below the root. It is checked before the node is counted, so an
        // over-deep node never counts toward max_object_count.
        if (depth > limits_.max_reference_depth) return fail_on_depth();
        // Every call counts, revisits included, so kids that reference one node many times still
        // reach max_object_count.
        if (++nodes_ > limits_.max_object_count)
            return fail(PdfError{PdfError::TooManyObjects{nodes_, limits_.max_object_count}});
        // A node met again adds no key that is not already known from its first visit, but the
        // search still goes through its kids, so its failures still count.
        const bool first_visit = !id || read_.insert(*id).second;

        if (const pdf_reader::Object* entry = node.find("Nums")) {
            auto nums = resolve_optional(document_, *entry, limits_.max_reference_depth);
            // A /Nums that fails to resolve stops the walk even on a revisit, because the search
            // would meet that failure too.
            if (!nums) return fail(std::move(nums).error());
            if (first_visit && nums.value()) {
                // Only an array /Nums gives keys; any other kind adds nothing and records no
                // failure.
                if (const pdf_reader::Array* pairs = nums.value()->as_array()) read_pairs(*pairs);
            }
        }
        const pdf_reader::Object* entry = node.find("Kids");
        if (!entry) return true;
        auto kids = resolve_optional(document_, *entry, limits_.max_reference_depth);
        if (!kids) return fail(std::move(kids).error());
        // A missing or non-array /Kids makes this node a leaf, with no failure.
        if (!kids.value() || !kids.value()->is_array()) return true;
        for (const pdf_reader::Object& kid : *kids.value()->as_array()) {
            auto resolved = resolve_optional(document_, kid, limits_.max_reference_depth);
            if (!resolved) return fail(std::move(resolved).error());
            const auto kid_id = kid.as_reference();
            // Direct kid dictionaries and non-dictionaries are skipped: only a referenced kid has
            // an id to guard the path with.
            if (!resolved.value() || !resolved.value()->is_dictionary() || !kid_id) continue;
            // A kid already on the current path is a cycle, which is reported as a depth failure.
            if (!path_.insert(*kid_id).second) return fail_on_depth();
            const bool going_on = walk(*resolved.value()->as_dictionary(), kid_id, depth + 1);
            // Erasing after the call keeps path_ to the current node's ancestors only, so a node
            // shared by two siblings counts as a revisit, not a cycle.
            path_.erase(*kid_id);
            if (!going_on) return false;
        }
        return true;
    }

private:
    void read_pairs(const pdf_reader::Array& pairs) {
        // Steps two elements at a time and ignores a trailing odd element. Example: a 5-element
        // array gives pairs at 0 and 2, and element 4 is dropped.
        for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
            const auto key = pairs[i].as_integer();
            if (!key) continue;
            // The counter advances for every integer key, duplicates included, because arguments
            // are evaluated before try_emplace, which keeps only the first value per key.
            index_.first_.try_emplace(*key, NumberTreeIndex::Found{pairs_read_++, pairs[i + 1]});
        }
    }

    bool fail_on_depth() { return fail(PdfError{PdfError::ReferenceDepth{limits_.max_reference_depth}}); }

    bool fail(PdfError error) {
        index_.failure_ = std::move(error);
        // find honours a key only when its ordinal is below this count. Example: keys read at
        // ordinals 0 and 1 before a failure at 2 stay answerable.
        index_.failure_ordinal_ = pairs_read_;
        return false;
    }

    const pdf_reader::Document& document_;
    const SafetyLimits& limits_;
    NumberTreeIndex& index_;
    std::size_t nodes_ = 0;
    std::size_t pairs_read_ = 0;
    std::set<pdf_reader::ObjectId> path_;
    std::set<pdf_reader::ObjectId> read_;
};

NumberTreeIndex NumberTreeIndex::build(const pdf_reader::Document& document, const pdf_reader::Dictionary& root,
                                       const SafetyLimits& limits) {
    NumberTreeIndex index;
    // The walk's result is dropped because any failure is already stored in the index.
    NumberTreeWalk(document, limits, index).walk(root, std::nullopt, 0);
    return index;
}

Result<std::optional<pdf_reader::Object>, PdfError> NumberTreeIndex::find(std::int64_t key) const {
    const auto found = first_.find(key);
    // Example: with failure_ordinal_ 3, a key read at ordinal 2 returns its value, and one read at
    // ordinal 3 returns the failure.
    if (found != first_.end() && (!failure_ || found->second.ordinal < failure_ordinal_))
        return std::optional<pdf_reader::Object>(found->second.value);
    // A key that was not found fails when a failure was recorded, since the search might have
    // found it beyond that point.
    if (failure_) return *failure_;
    return std::optional<pdf_reader::Object>();
}

}  // namespace zezav_ivoridovid
