#pragma once

#include <optional>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/jpeg2000/jpeg2000_header.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/xobject/xobject_summary.hpp"

namespace zezav_ivoridovid::xobject {

// The header facts of an image stream whose filters include JPXDecode. The filters before
// JPXDecode are undone (the JPEG 2000 data itself is never decoded); a filter chain that stops at
// another image codec first holds no JPEG 2000 data and gives no facts. Data beyond
// max_decoded_stream_size ends the run with ContentStreamTooLarge, a filter that cannot be undone
// with the reader's error.
Result<jpeg2000::Jpeg2000Facts, PdfError> read_image_jpeg2000(const pdf_reader::Document& document,
                                                              const pdf_reader::Stream& image,
                                                              const SafetyLimits& limits);

// Appends what the facts break to the JPEG 2000 lists, in the order of those lists, as seen on
// `page`.
void record_jpeg2000_findings(const jpeg2000::Jpeg2000Facts& facts, std::optional<PdfObjectId> id,
                              std::optional<std::size_t> page, XObjectSummary& summary);

}  // namespace zezav_ivoridovid::xobject
