#pragma once

// Small tagged documents for the structure tests: object 1 is the catalog.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/cpp/support/test_pdf.hpp"
#include "zezav_ivoridovid/catalog/resolve_catalog.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/page_tree/collect_pages.hpp"
#include "zezav_ivoridovid/structure/structure_tree_inspection.hpp"

namespace zezav_ivoridovid::testing {

using Objects = std::map<std::uint32_t, std::string>;

// A catalog whose StructTreeRoot (object 2) has the given /K and extra root entries.
inline Objects tagged(const std::string& root_kids, const std::string& root_entries = "") {
    return {{1, "<< /Type /Catalog /MarkInfo << /Marked true >> /StructTreeRoot 2 0 R >>"},
            {2, "<< /Type /StructTreeRoot /K " + root_kids + " " + root_entries + " >>"}};
}

// Loads the objects and inspects the catalog's structure tree.
inline Result<StructureTreeSummary, PdfError> inspect_objects(const Objects& objects, const SafetyLimits& limits = {}) {
    TestPdf pdf;
    pdf.objects(objects);
    const auto document = load(pdf.build());
    if (!document) return PdfError{PdfError::Parse{"test document does not load"}};
    auto catalog = resolve_catalog(*document, limits);
    if (!catalog) return std::move(catalog).error();
    std::vector<PageEntry> pages;
    if (const pdf_reader::Dictionary* dictionary = catalog.value().dictionary()) {
        auto collected = collect_pages(*document, *dictionary, limits);
        if (!collected) return std::move(collected).error();
        pages = std::move(collected).value();
    }
    return inspect_structure_tree(*document, catalog.value(), pages, limits);
}

}  // namespace zezav_ivoridovid::testing
