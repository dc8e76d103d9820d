#pragma once

#include "zezav_ivoridovid/report/report.hpp"

namespace zezav_ivoridovid {

// True when any failure has the Operational category.
bool has_operational_failure(const ValidationReport& report);

// The process exit code for a report: 1 with an Operational failure, else 0 when compliant
// and 2 when not. A Parser failure alone does not give 1.
int exit_code(const ValidationReport& report);

}  // namespace zezav_ivoridovid
