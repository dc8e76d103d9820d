#pragma once

#include <string>
#include <string_view>

#include "zezav_ivoridovid/model/document.hpp"
#include "zezav_ivoridovid/report/failure.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/report/profile.hpp"
#include "zezav_ivoridovid/report/report.hpp"

namespace zezav_ivoridovid {

// Names of the enumeration members as Python class constants ("PDF_A_1B", "CONFORMANCE").
std::string_view python_constant(ValidationProfile profile);
std::string_view python_constant(FailureCategory category);

// The reprs of the Python classes. Booleans read true/false; profiles and categories inside
// other reprs appear by their member names (PdfA1b, Conformance); texts are quoted as
// quoted_text writes them.
std::string repr_text(ValidationProfile profile);
std::string repr_text(FailureCategory category);
std::string repr_text(PdfObjectId id);
std::string repr_text(const DocumentFacts& document);
std::string repr_text(const ValidationFailure& failure);
std::string repr_text(const Occurrence& occurrence);
std::string repr_text(ValidationCounts counts);
std::string repr_text(ComplianceResult result);
std::string repr_text(const ValidationReport& report);
std::string repr_text(const SafetyLimits& limits);

}  // namespace zezav_ivoridovid
