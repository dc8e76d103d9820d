#include "zezav_ivoridovid/report/finish_report.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

namespace zezav_ivoridovid {
namespace {

constexpr std::size_t pdfa1_prefix_length = 7;  // "PDFA1B-" or "PDFA1A-"

std::optional<std::string_view> own_rule_prefix(ValidationProfile profile) {
    switch (profile) {
        case ValidationProfile::PdfA2b: return "PDFA2B";
        case ValidationProfile::PdfA2a: return "PDFA2A";
        case ValidationProfile::PdfA2u: return "PDFA2U";
        case ValidationProfile::PdfA3b: return "PDFA3B";
        case ValidationProfile::PdfA3a: return "PDFA3A";
        case ValidationProfile::PdfA3u: return "PDFA3U";
        default: return std::nullopt;
    }
}

bool has_pdfa1_prefix(std::string_view rule_id) {
    return rule_id.starts_with("PDFA1A-") || rule_id.starts_with("PDFA1B-");
}

}  // namespace

ValidationReport finish_report(std::optional<PdfDocument> document, ValidationProfile profile,
                               std::vector<ValidationFailure> failures, std::size_t total) {
    if (const auto prefix = own_rule_prefix(profile)) {
        for (auto& failure : failures) {
            if (has_pdfa1_prefix(failure.rule_id))
                failure.rule_id = std::string(*prefix) + "-" + failure.rule_id.substr(pdfa1_prefix_length);
        }
    }
    // std::string compares as unsigned bytes (char_traits<char>::lt), a proper prefix first.
    std::stable_sort(failures.begin(), failures.end(),
                     [](const ValidationFailure& a, const ValidationFailure& b) { return a.rule_id < b.rule_id; });

    ValidationReport report;
    report.document = std::move(document);
    report.failed = failures.size();
    report.total = total;
    report.passed = total > report.failed ? total - report.failed : 0;
    report.is_compliant = failures.empty();
    report.preliminary = false;
    report.profile = profile;
    report.failures = std::move(failures);
    return report;
}

}  // namespace zezav_ivoridovid
