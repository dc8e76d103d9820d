#include "zezav_ivoridovid/report/reported_rule_id.hpp"

#include <optional>

namespace zezav_ivoridovid {
namespace {

constexpr std::size_t pdfa1_prefix_length = 7;  // "PDFA1B-" or "PDFA1A-"

std::optional<std::string_view> own_rule_prefix(ValidationProfile profile) {
    switch (profile) {
        case ValidationProfile::PdfA2b: return "PDFA2B-";
        case ValidationProfile::PdfA2a: return "PDFA2A-";
        case ValidationProfile::PdfA2u: return "PDFA2U-";
        case ValidationProfile::PdfA3b: return "PDFA3B-";
        case ValidationProfile::PdfA3a: return "PDFA3A-";
        case ValidationProfile::PdfA3u: return "PDFA3U-";
        default: return std::nullopt;
    }
}

bool has_pdfa1_prefix(std::string_view rule_id) {
    return rule_id.starts_with("PDFA1A-") || rule_id.starts_with("PDFA1B-");
}

}  // namespace

std::string reported_rule_id(std::string_view rule_id, ValidationProfile profile) {
    const auto prefix = own_rule_prefix(profile);
    if (!prefix || !has_pdfa1_prefix(rule_id)) return std::string(rule_id);
    return std::string(*prefix).append(rule_id.substr(pdfa1_prefix_length));
}

}  // namespace zezav_ivoridovid
