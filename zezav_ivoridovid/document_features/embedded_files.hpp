#pragma once

#include <optional>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/document_features/document_feature_summary.hpp"
#include "zezav_ivoridovid/document_features/embedded_pdf_check.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::document_features {

// The file specifications with /EF of the EmbeddedFiles name tree, then every file
// specification with /EF of the document: its /F and /UF, /AFRelationship, /AF association,
// and each embedded stream's MIME type and validity as PDF/A-1 or PDF/A-2 (by `embedded`).
// Fails with ReferenceDepth and, for a name tree larger than the object-count limit,
// TooManyObjects; a nested validation never fails the run.
std::optional<PdfError> inspect_embedded_files(const pdf_reader::Document& document,
                                               const pdf_reader::Dictionary& catalog, const SafetyLimits& limits,
                                               const EmbeddedPdfCheck& embedded, DocumentFeatureSummary& summary);

}  // namespace zezav_ivoridovid::document_features
