#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/document_features/embedded_pdf_check.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/model/inspection_summary.hpp"
#include "zezav_ivoridovid/page_tree/page_entry.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/syntax/syntax_summary.hpp"

namespace zezav_ivoridovid {

// One run's prepared input: the document facts, the loaded object model and the page list.
struct ValidationPreparation {
    DocumentFacts document;
    pdf_reader::Document object_model;
    // The pages in document order; absent without a catalog and when the facts are withheld.
    std::optional<std::vector<PageEntry>> pages;
};

struct InspectedDocument {
    DocumentFacts document;
    InspectionSummary inspections;
};

// Loads the input under the limits and gathers the document facts. The object model shares
// `bytes`; the string_view form copies them once.
Result<ValidationPreparation, PdfError> prepare_for_validation(std::shared_ptr<const std::string> bytes,
                                                               const SafetyLimits& limits);
Result<ValidationPreparation, PdfError> prepare_for_validation(std::string_view bytes, const SafetyLimits& limits);

// The raw byte-level syntax scan over the input and the loaded object model.
Result<SyntaxSummary, PdfError> scan_prepared_syntax(const ValidationPreparation& preparation, std::string_view bytes,
                                            const SafetyLimits& limits);

// Runs every inspection over a prepared document; the syntax summary joins the result.
// `embedded` validates the PDF files the document embeds.
Result<InspectedDocument, PdfError> into_inspections_with_syntax(ValidationPreparation preparation,
                                                                 std::string_view bytes, const SafetyLimits& limits,
                                                                 SyntaxSummary syntax, const EmbeddedPdfCheck& embedded);

// Preparation, syntax scan and inspections in one step.
Result<InspectedDocument, PdfError> from_bytes_with_inspections(std::shared_ptr<const std::string> bytes,
                                                                const SafetyLimits& limits,
                                                                const EmbeddedPdfCheck& embedded);
Result<InspectedDocument, PdfError> from_bytes_with_inspections(std::string_view bytes, const SafetyLimits& limits,
                                                                const EmbeddedPdfCheck& embedded);

}  // namespace zezav_ivoridovid
