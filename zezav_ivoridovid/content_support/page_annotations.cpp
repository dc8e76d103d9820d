/*
 * Walks each page's /Annots array and passes every annotation dictionary to the caller's visitor,
 * then turns a visited annotation into a rule finding. for_each_page_annotation resolves arrays
 * and entries within the reference depth limit. It records indirect annotations in the shared
 * `visited` set, so repeats on the same page or on later pages are skipped. It stops at the first
 * error. annotation_finding reads the index and page number that the walk filled in.
 */
#include "zezav_ivoridovid/content_support/page_annotations.hpp"

#include <string>
#include <utility>

#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid {

std::optional<PdfError> for_each_page_annotation(const pdf_reader::Document& document,
                                                 const std::vector<PageEntry>& pages, const SafetyLimits& limits,
                                                 Visited& visited, const PageAnnotationVisitor& visitor) {
    const std::size_t depth = limits.max_reference_depth;
    for (std::size_t page_index = 0; page_index < pages.size(); ++page_index) {
        const auto page = pages[page_index].resolve(document);
        if (!page) continue;
        const pdf_reader::Object* entry = page->find("Annots");
        if (!entry) continue;
        auto annots = resolve_optional(document, *entry, depth);
        if (!annots) return std::move(annots).error();
        if (!annots.value() || !annots.value()->is_array()) continue;
        const pdf_reader::Array& elements = *annots.value()->as_array();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const auto reference = elements[i].as_reference();
            // Only indirect entries are deduplicated, so a direct dictionary listed twice is
            // visited twice. The reference is recorded before it is resolved, so it counts as seen
            // even when it turns out not to be a dictionary.
            if (reference && !visited.insert(*reference)) continue;
            auto annotation = resolve_optional(document, elements[i], depth);
            if (!annotation) return std::move(annotation).error();
            if (!annotation.value() || !annotation.value()->is_dictionary()) continue;
            const std::optional<PdfObjectId> id =
                reference ? std::optional<PdfObjectId>(to_pdf_object_id(*reference)) : std::nullopt;
            // The page number counts from 1, so an annotation on the page at index 2 reports page
            // 3.
            if (auto error = visitor({*page, *annotation.value()->as_dictionary(), id, i, page_index + 1}))
                return error;
        }
    }
    return std::nullopt;
}

RuleFailure annotation_finding(const PageAnnotation& annotation, const Rule& rule) {
    const std::string index = std::to_string(annotation.index);
    const std::string page = std::to_string(annotation.page_number);
    // The pattern is filled with the index first and the page second. The finding carries the
    // annotation's object id, which is absent for a direct entry.
    return {filled(rule.message, {index, page}), annotation.id, annotation.page_number};
}

}  // namespace zezav_ivoridovid
