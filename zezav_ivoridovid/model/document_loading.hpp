#pragma once

#include <memory>
#include <string>

#include "pdf_reader/document/document.hpp"
#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"

namespace zezav_ivoridovid {

// Loads the input through the reader, trying the repaired copy first when the repair changed
// anything and falling back to the bytes as given. The reader's refusal of the last attempt
// is a Parse error. The document shares the bytes rather than copying them.
Result<pdf_reader::Document, PdfError> load_document(std::shared_ptr<const std::string> bytes,
                                                    const SafetyLimits& limits);

}  // namespace zezav_ivoridovid
