#pragma once

#include <vector>

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/failure.hpp"

// Rule groups whose inspections are not written yet. Each keeps its place in the evaluation
// order already; none of them reports anything yet.
namespace zezav_ivoridovid {

// PDF/UA-1: the document language.
void validate_pdfua_metadata_language(const PdfDocument& document, std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
