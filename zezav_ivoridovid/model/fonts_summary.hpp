#pragma once

#include <cstddef>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid {

struct FontCounts {
    std::size_t fonts = 0;
    std::size_t embedded = 0;
};

// Counts the indirect objects whose /Type is Font, and those whose /FontDescriptor dictionary
// carries /FontFile, /FontFile2 or /FontFile3. Only the depth error of a resolution is returned.
Result<FontCounts, PdfError> summarize_fonts(const pdf_reader::Document& document, const SafetyLimits& limits);

}  // namespace zezav_ivoridovid
