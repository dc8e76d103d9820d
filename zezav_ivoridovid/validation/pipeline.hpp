#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "zezav_ivoridovid/error/result.hpp"
#include "zezav_ivoridovid/report/limits.hpp"
#include "zezav_ivoridovid/report/report.hpp"

namespace zezav_ivoridovid {

// The four entry points. Without a profile, the one the document's XMP declares is used.
Result<ValidationReport> validate_pdf(const std::filesystem::path& path, std::optional<ValidationProfile> profile,
                                      const SafetyLimits& limits);
Result<ValidationReport> validate_pdf_bytes(std::string_view bytes, std::optional<ValidationProfile> profile,
                                            const SafetyLimits& limits);
// The same, sharing bytes the caller has already copied instead of copying them again.
Result<ValidationReport> validate_pdf_bytes(std::shared_ptr<const std::string> bytes,
                                            std::optional<ValidationProfile> profile, const SafetyLimits& limits);
Result<ComplianceResult> is_pdf_compliant(const std::filesystem::path& path, std::optional<ValidationProfile> profile,
                                          const SafetyLimits& limits);
Result<ComplianceResult> is_pdf_compliant_bytes(std::string_view bytes, std::optional<ValidationProfile> profile,
                                                const SafetyLimits& limits);
Result<ComplianceResult> is_pdf_compliant_bytes(std::shared_ptr<const std::string> bytes,
                                                std::optional<ValidationProfile> profile, const SafetyLimits& limits);

}  // namespace zezav_ivoridovid
