#pragma once

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/content/content_execution_summary.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/font_embedding/font_embedding_summary.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::font_embedding {

// Examines every font the content used (and the first descendant of each Type 0 font) once:
// dictionary entries, embedded programs, CMaps and CID fonts. Only the depth error of a
// resolution and the font-program size limit are errors.
Result<FontEmbeddingSummary, PdfError> inspect(const pdf_reader::Document& document,
                                               const ContentExecutionSummary& content, const SafetyLimits& limits);

}  // namespace zezav_ivoridovid::font_embedding
