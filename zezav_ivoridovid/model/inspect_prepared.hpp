#pragma once

#include <string_view>

#include "zezav_ivoridovid/document_features/embedded_pdf_check.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/model/preparation.hpp"
#include "zezav_ivoridovid/model/side_task.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/syntax/syntax_summary.hpp"

namespace zezav_ivoridovid {

// The syntax scan, known already or running beside the inspections.
using SyntaxScan = SideTask<Result<SyntaxSummary, PdfError>>;

// Runs every inspection over a prepared document, taking its facts; the syntax summary joins
// the result. An error of the syntax scan comes before any error of the inspections.
Result<InspectedDocument, PdfError> inspect_prepared(ValidationPreparation& preparation, std::string_view bytes,
                                                     const SafetyLimits& limits, SyntaxScan& syntax,
                                                     const EmbeddedPdfCheck& embedded);

}  // namespace zezav_ivoridovid
