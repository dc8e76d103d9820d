#pragma once

#include <string>

#include "zezav_ivoridovid/report/report.hpp"

namespace zezav_ivoridovid {

// The plain-text report shown to users (Python str()): a fixed header, the counts, the
// document line and one line per failure, each line ended by LF.
std::string render_text(const ValidationReport& report);

}  // namespace zezav_ivoridovid
