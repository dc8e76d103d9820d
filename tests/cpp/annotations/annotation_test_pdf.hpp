#pragma once

// Small documents with annotations: object 1 is the catalog, 2 the page tree, 3 the first page
// (a 100 x 100 media box); objects from 10 up are the test's own.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/cpp/object_resolution/test_pdf.hpp"
#include "zezav_ivoridovid/catalog/resolve_catalog.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/page_tree/collect_pages.hpp"

namespace zezav_ivoridovid::testing {

struct AnnotatedPdf {
    std::string catalog_entries;
    std::string annots = "[10 0 R]";  // the first page's /Annots
    std::string page_entries;         // more entries of the first page
    std::map<std::uint32_t, std::string> objects;
    std::vector<std::string> more_pages;  // bodies of further pages, objects 4, 5, ...

    AnnotatedPdf& object(std::uint32_t number, std::string body) {
        objects[number] = std::move(body);
        return *this;
    }

    std::string build() const {
        TestPdf pdf;
        pdf.objects = objects;
        std::string kids = "3 0 R";
        for (std::size_t i = 0; i < more_pages.size(); ++i) {
            const auto number = static_cast<std::uint32_t>(4 + i);
            kids += " " + std::to_string(number) + " 0 R";
            pdf.object(number, more_pages[i]);
        }
        pdf.object(1, "<< /Type /Catalog /Pages 2 0 R " + catalog_entries + " >>");
        pdf.object(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(more_pages.size() + 1) + " >>");
        pdf.object(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Annots " + annots + " " +
                          page_entries + " >>");
        return pdf.build();
    }
};

// The loaded document and its pages, handed to `inspect`(document, pages).
template <typename Inspect>
auto inspect_pdf(const AnnotatedPdf& pdf, Inspect&& inspect, const SafetyLimits& limits = {})
    -> decltype(inspect(std::declval<const pdf_reader::Document&>(), std::declval<const std::vector<PageEntry>&>())) {
    const auto document = load(pdf.build());
    if (!document) return PdfError{PdfError::Parse{"test document does not load"}};
    auto catalog = resolve_catalog(*document, limits);
    if (!catalog) return std::move(catalog).error();
    auto pages = collect_pages(*document, *catalog.value().dictionary(), limits);
    if (!pages) return std::move(pages).error();
    return inspect(*document, pages.value());
}

}  // namespace zezav_ivoridovid::testing
