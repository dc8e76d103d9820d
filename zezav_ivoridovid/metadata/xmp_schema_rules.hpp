#pragma once

#include <vector>

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/profile.hpp"

namespace zezav_ivoridovid {

// PDF/A path: properties outside the predefined and declared extension schemas, values of the
// wrong shape, and faulty extension-schema definitions.
void validate_xmp_schema_rules(ValidationProfile profile, const PdfDocument& document,
                               std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
