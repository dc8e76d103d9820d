#pragma once

// A small valid document for the preparation tests: catalog 1, page tree 2, page 3.

#include <string>

#include "tests/cpp/support/test_pdf.hpp"
#include "zezav_ivoridovid/model/preparation.hpp"

namespace zezav_ivoridovid::testing {

inline TestPdf one_page_pdf() {
    TestPdf pdf;
    pdf.object(1, "<< /Type /Catalog /Pages 2 0 R >>")
        .object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>")
        .object(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 10 10] >>");
    return pdf;
}

inline std::string error_or(const Result<ValidationPreparation, PdfError>& prepared, const std::string& otherwise) {
    return prepared ? otherwise : prepared.error().display();
}

}  // namespace zezav_ivoridovid::testing
