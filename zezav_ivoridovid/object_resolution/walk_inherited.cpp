/*
 * Climbs /Parent links from a node until one holds the key. Referenced parents go into a Visited
 * set to detect loops, and each climb counts against the depth limit.
 */
#include "zezav_ivoridovid/object_resolution/walk_inherited.hpp"

#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/visited.hpp"

namespace zezav_ivoridovid {

Result<std::optional<pdf_reader::Object>, PdfError> find_inherited(const pdf_reader::Document& document,
                                                                   const pdf_reader::Dictionary& node,
                                                                   std::string_view key, std::size_t depth) {
    using Found = std::optional<pdf_reader::Object>;
    Visited parents;
    pdf_reader::Object current_holder;  // keeps the dictionary of the current ancestor alive
    const pdf_reader::Dictionary* current = &node;
    for (std::size_t climbed = 0;; ++climbed) {
        // The nearest holder wins, and its value is resolved with missing objects treated as
        // absent.
        if (const pdf_reader::Object* value = current->find(key)) return resolve_optional(document, *value, depth);

        const pdf_reader::Object* parent = current->find("Parent");
        if (!parent) return Found();
        // Only referenced parents are tracked, since only references carry an id.
        if (const auto id = parent->as_reference(); id && !parents.insert(*id))
            return PdfError{PdfError::ReferenceDepth{depth}};
        auto resolved = resolve_optional(document, *parent, depth);
        if (!resolved) return std::move(resolved).error();
        if (!resolved.value()) return Found();
        // `parent` may point into the old holder, so this move must come after the last use of
        // `parent`.
        current_holder = std::move(*resolved.value());
        current = current_holder.dictionary_or_stream_dictionary();
        if (!current) return Found();
        // With depth 2, the third parent reached fails here, before its key is checked.
        if (climbed == depth) return PdfError{PdfError::ReferenceDepth{depth}};
    }
}

}  // namespace zezav_ivoridovid
