#pragma once

#include <vector>

#include "zezav_ivoridovid/forms/form_summary.hpp"
#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

void validate_forms(const FormSummary& summary, std::vector<ValidationFailure>& failures);

}  // namespace zezav_ivoridovid
