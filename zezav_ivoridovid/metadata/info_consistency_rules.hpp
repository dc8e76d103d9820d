#pragma once

#include <vector>

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/failure.hpp"

// PDF/A-1: the document Info dictionary must agree with its XMP equivalents.
namespace zezav_ivoridovid {

// One failure per Info entry whose XMP equivalent differs, in a fixed key order.
void validate_info_consistency(const PdfDocument& document, std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
