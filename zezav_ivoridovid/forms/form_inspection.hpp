#pragma once

#include <vector>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/forms/form_summary.hpp"
#include "zezav_ivoridovid/page_tree/page_entry.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::forms {

// The catalog's AcroForm (/NeedAppearances, dynamic XFA, the language of each field's /TU) and
// every Widget annotation on the pages (appearance, tagging, description). Fails only with the
// depth and object-count errors of the walks and XfaTooLarge.
Result<FormSummary, PdfError> inspect(const pdf_reader::Document& document, const std::vector<PageEntry>& pages,
                                      const SafetyLimits& limits);

// The widget has a non-empty /TU, inherited from its field: from the /Parent when that has /FT,
// else from the widget itself.
Result<bool, PdfError> widget_has_non_empty_tu(const pdf_reader::Document& document,
                                               const pdf_reader::Dictionary& widget, const SafetyLimits& limits);

}  // namespace zezav_ivoridovid::forms
