#pragma once

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/content/content_execution_summary.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/xobject/xobject_summary.hpp"

namespace zezav_ivoridovid::xobject {

// Examines each XObject the content reached once, in key order: images drawn, used as alternates
// or as soft masks get the image, bit-depth and JPEG 2000 tests; images used only as masks the
// mask tests; forms used by content and every appearance stream the form tests; PostScript
// XObjects are recorded. Fails with ReferenceDepth, and for JPEG 2000 data as
// read_image_jpeg2000 says.
Result<XObjectSummary, PdfError> inspect(const pdf_reader::Document& document,
                                         const ContentExecutionSummary& content, const SafetyLimits& limits);

}  // namespace zezav_ivoridovid::xobject
