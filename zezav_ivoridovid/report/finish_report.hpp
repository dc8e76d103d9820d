#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/profile.hpp"
#include "zezav_ivoridovid/report/report.hpp"

namespace zezav_ivoridovid {

// The only way a report is made: PDF/A-1 rule ids take the profile's own prefix under PDF/A-2
// and PDF/A-3, failures are ordered by rule id (stable, byte order) and counted against `total`.
ValidationReport finish_report(std::optional<DocumentFacts> document, ValidationProfile profile,
                               std::vector<ValidationFailure> failures, std::size_t total);

}  // namespace zezav_ivoridovid
