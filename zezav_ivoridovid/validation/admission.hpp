#pragma once

#include <optional>

#include "zezav_ivoridovid/error/error.hpp"
#include "zezav_ivoridovid/report/profile.hpp"

namespace zezav_ivoridovid {

// Why a profile cannot be validated, or none when it can (no profile at all is admitted: the
// document's declaration decides later). Checked before the input is touched.
std::optional<ValidationError> admission_error(std::optional<ValidationProfile> profile);

}  // namespace zezav_ivoridovid
