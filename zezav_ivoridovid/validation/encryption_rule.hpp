#pragma once

#include <vector>

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// PDF/A forbids encryption; the message names PDF/A-1b under every PDF/A profile.
void validate_encryption(const PdfDocument& document, std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
