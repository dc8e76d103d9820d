#pragma once

#include <vector>

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/profile.hpp"

namespace zezav_ivoridovid {

// A Metadata stream whose packet could not be read.
void validate_xmp_parse_rule(const PdfDocument& document, std::vector<ValidationFailure>& failures);

// The packet header's forbidden attributes and, for PDF/A-2 and PDF/A-3, the UTF-8 encoding.
void validate_xmp_packet_rules(ValidationProfile profile, const PdfDocument& document,
                               std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
