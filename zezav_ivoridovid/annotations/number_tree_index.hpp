#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid {

// The integer keys of a number tree, read in one walk so that looking up one key per annotation
// stays cheap however many annotations a page holds.
//
// A lookup answers as a depth-first search from the root would: a node's /Nums before its /Kids,
// kids in order, the first pair with the key wins. Only indirect kid dictionaries are followed.
// The search would fail with ReferenceDepth on a kid already on the current path or below the
// depth limit, and with TooManyObjects after more than max_object_count nodes; the walk records
// where the first such failure happens, and a lookup fails with it unless its key came earlier.
class NumberTreeIndex {
public:
    static NumberTreeIndex build(const pdf_reader::Document& document, const pdf_reader::Dictionary& root,
                                 const SafetyLimits& limits);

    // The value (not resolved) paired with `key`, none when the tree has no such key.
    Result<std::optional<pdf_reader::Object>, PdfError> find(std::int64_t key) const;

private:
    struct Found {
        std::size_t ordinal;  // pairs read before it
        pdf_reader::Object value;
    };
    friend class NumberTreeWalk;

    std::unordered_map<std::int64_t, Found> first_;
    std::optional<PdfError> failure_;
    std::size_t failure_ordinal_ = 0;  // pairs read before the failure
};

}  // namespace zezav_ivoridovid
