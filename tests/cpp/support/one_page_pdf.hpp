#pragma once

// Small one-page documents for the inspection tests: object 1 is the catalog, 2 the page tree,
// 3 the page; further objects are added by number.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/cpp/object_resolution/test_pdf.hpp"
#include "zezav_ivoridovid/catalog/resolve_catalog.hpp"
#include "zezav_ivoridovid/page_tree/collect_pages.hpp"
#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid::testing {

using Objects = std::map<std::uint32_t, std::string>;

inline Objects one_page(const std::string& catalog_entries, const std::string& page_entries = "") {
    return {{1, "<< /Type /Catalog /Pages 2 0 R " + catalog_entries + " >>"},
            {2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"},
            {3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] " + page_entries + " >>"}};
}

inline Objects with(Objects objects, const Objects& more) {
    for (const auto& [number, body] : more) objects[number] = body;
    return objects;
}

inline std::optional<pdf_reader::Document> load_objects(const Objects& objects) {
    TestPdf pdf;
    pdf.objects = objects;
    return load(pdf.build());
}

// A list of findings as text: each message, followed by " @n" when it names object n 0.
inline std::vector<std::string> texts(const std::vector<RuleFailure>& findings) {
    std::vector<std::string> out;
    for (const RuleFailure& finding : findings) {
        std::string text = finding.message;
        if (finding.object_id) {
            text += " @" + std::to_string(finding.object_id->object_number);
            if (finding.object_id->generation != 0) text += " " + std::to_string(finding.object_id->generation);
        }
        out.push_back(text);
    }
    return out;
}

// Loads the objects and runs `inspect`(document, pages, limits) over the catalog's pages.
template <typename Summary, typename Inspect>
Result<Summary, PdfError> inspect_pages(const Objects& objects, const SafetyLimits& limits, Inspect inspect) {
    const auto document = load_objects(objects);
    if (!document) return PdfError{PdfError::Parse{"test document does not load"}};
    auto catalog = resolve_catalog(*document, limits);
    if (!catalog) return std::move(catalog).error();
    auto pages = collect_pages(*document, *catalog.value().dictionary(), limits);
    if (!pages) return std::move(pages).error();
    return inspect(*document, pages.value(), limits);
}

// One row of a table of inspections: the document, the list of the summary looked at and the
// texts it must hold.
template <typename Summary>
struct ListCase {
    const char* label;
    Objects objects;
    std::vector<RuleFailure> Summary::*list;
    std::vector<std::string> expected;
};

template <typename Summary, typename Inspect>
void expect_lists(const std::vector<ListCase<Summary>>& cases, Inspect inspect) {
    for (const ListCase<Summary>& c : cases) {
        const Result<Summary, PdfError> summary = inspect(c.objects);
        ASSERT_TRUE(summary) << c.label << ": " << summary.error().display();
        EXPECT_EQ(texts(summary.value().*c.list), c.expected) << c.label;
    }
}

}  // namespace zezav_ivoridovid::testing
