#pragma once

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/content/content_execution_summary.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/icc_based/icc_based_summary.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid::icc_based {

// Examines every colour space content selected (device spaces, through Indexed, Pattern,
// Separation and DeviceN bases; embedded ICC profiles, each once; Separation consistency), and
// every DeviceN array among the document's objects. Fails with ReferenceDepth (spaces nested
// or references chained beyond max_reference_depth) and IccTooLarge (a profile that decodes
// beyond max_decoded_stream_size).
Result<IccBasedSummary, PdfError> inspect(const pdf_reader::Document& document,
                                          const ContentExecutionSummary& content, const SafetyLimits& limits);

}  // namespace zezav_ivoridovid::icc_based
