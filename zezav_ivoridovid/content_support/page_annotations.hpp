#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/object_resolution/visited.hpp"
#include "zezav_ivoridovid/page_tree/page_entry.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/rules/rule.hpp"

namespace zezav_ivoridovid {

// One annotation as the page walk meets it.
struct PageAnnotation {
    const pdf_reader::Dictionary& page;
    const pdf_reader::Dictionary& annotation;
    std::optional<PdfObjectId> id;  // when the /Annots entry is an indirect reference
    std::size_t index = 0;          // position in the page's /Annots array, from 0
    std::size_t page_number = 1;    // position in the page list, from 1
};

using PageAnnotationVisitor = std::function<std::optional<PdfError>(const PageAnnotation&)>;

// Visits every annotation dictionary the pages list in /Annots, pages in order, entries in order.
// An indirect annotation already in `visited` (listed twice, or on another page) is skipped, so
// it is visited once, where it first occurs. Entries that resolve to nothing or to anything but
// a dictionary are skipped, and so are pages without an /Annots array. Ends with the first depth
// error of a resolution or the first error of the visitor.
std::optional<PdfError> for_each_page_annotation(const pdf_reader::Document& document,
                                                 const std::vector<PageEntry>& pages, const SafetyLimits& limits,
                                                 Visited& visited, const PageAnnotationVisitor& visitor);

// A finding on the annotation: the row's pattern filled in with its index and page number, as in
// "annotation {} on page {} ...", seen on that page.
RuleFailure annotation_finding(const PageAnnotation& annotation, const Rule& rule);

}  // namespace zezav_ivoridovid
