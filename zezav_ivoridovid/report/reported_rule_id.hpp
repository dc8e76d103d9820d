#pragma once

#include <string>
#include <string_view>

#include "zezav_ivoridovid/report/profile.hpp"

namespace zezav_ivoridovid {

// The id a report under `profile` shows: PDF/A-2, PDF/A-3 and PDF/A-4 reports replace the "PDFA1A-",
// "PDFA1B-" or "PDFA4-" family of a rule with their own ("PDFA2U-", "PDFA4E-", ...); every other id
// stays as written.
std::string reported_rule_id(std::string_view rule_id, ValidationProfile profile);

}  // namespace zezav_ivoridovid
