#pragma once

// Two-page documents for the tests of the page a finding names.

#include <optional>
#include <string>
#include <vector>

#include "tests/cpp/support/one_page_pdf.hpp"
#include "zezav_ivoridovid/validation/pipeline.hpp"

namespace zezav_ivoridovid::testing {

using Pages = std::vector<std::optional<std::size_t>>;

// Pages 1 and 2 (objects 3 and 4) share the resource entries `resources`; their contents
// `first` and `second` are objects 6 and 7; `more` adds objects 5 and from 8 on.
inline std::string two_page_pdf(const std::string& resources, const std::string& first, const std::string& second,
                                const Objects& more) {
    const std::string page =
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << " + resources + " >> /Contents ";
    TestPdf pdf;
    pdf.objects(with({{1, "<< /Type /Catalog /Pages 2 0 R >>"},
                      {2, "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>"},
                      {3, page + "6 0 R >>"},
                      {4, page + "7 0 R >>"},
                      {6, stream_body("", first)},
                      {7, stream_body("", second)}},
                     more));
    return pdf.build();
}

// The pages of the occurrences of the failures of `rule_id`, in report order.
inline Pages occurrence_pages(const std::string& bytes, ValidationProfile profile, const std::string& rule_id) {
    const auto report = validate_pdf_bytes(bytes, profile, SafetyLimits{});
    if (!report) return {};
    Pages pages;
    for (const ValidationFailure& failure : report.value().failures) {
        if (failure.rule_id != rule_id) continue;
        for (const Occurrence& occurrence : failure.occurrences) pages.push_back(occurrence.page);
    }
    return pages;
}

}  // namespace zezav_ivoridovid::testing
