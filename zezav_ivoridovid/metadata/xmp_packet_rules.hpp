#pragma once

#include <vector>

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/profile.hpp"

namespace zezav_ivoridovid {

// The rules of the XMP packet itself on the PDF/A path: an unreadable packet, the forbidden
// packet-header attributes and, for PDF/A-2 and PDF/A-3, the UTF-8 encoding.
void validate_xmp_packet(const PdfDocument& document, ValidationProfile profile,
                         std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
