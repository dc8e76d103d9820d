/*
 * Rewrites rule ids into the family shown by the report's profile. A matching written prefix is
 * cut off and the profile's own prefix put in its place. Profiles without an own prefix, and ids
 * without a rewritable prefix, keep the id unchanged.
 */
#include "zezav_ivoridovid/report/reported_rule_id.hpp"

#include <optional>

namespace zezav_ivoridovid {
namespace {


std::optional<std::string_view> own_rule_prefix(ValidationProfile profile) {
    switch (profile) {
        case ValidationProfile::PdfA2b: return "PDFA2B-";
        case ValidationProfile::PdfA2a: return "PDFA2A-";
        case ValidationProfile::PdfA2u: return "PDFA2U-";
        case ValidationProfile::PdfA3b: return "PDFA3B-";
        case ValidationProfile::PdfA3a: return "PDFA3A-";
        case ValidationProfile::PdfA3u: return "PDFA3U-";
        case ValidationProfile::PdfA4: return "PDFA4-";
        case ValidationProfile::PdfA4e: return "PDFA4E-";
        case ValidationProfile::PdfA4f: return "PDFA4F-";
        default: return std::nullopt;
    }
}

// The length of the written form's prefix that the profile's own replaces: rows shared with
// PDF/A-1 are written "PDFA1B-"/"PDFA1A-", rows of PDF/A-4 alone "PDFA4-".
std::optional<std::size_t> rewritten_prefix_length(std::string_view rule_id, ValidationProfile profile) {
    // The PDF/A-1 families match under any profile; own_rule_prefix already excludes the profiles
    // that keep them.
    if (rule_id.starts_with("PDFA1A-") || rule_id.starts_with("PDFA1B-")) return 7;
    if (is_pdfa4(profile) && rule_id.starts_with("PDFA4-")) return 6;
    return std::nullopt;
}

}  // namespace

std::string reported_rule_id(std::string_view rule_id, ValidationProfile profile) {
    const auto prefix = own_rule_prefix(profile);
    const auto replaced = rewritten_prefix_length(rule_id, profile);
    // For example, "PDFA1B-6.1.2" under PdfA2u becomes "PDFA2U-6.1.2", while under PdfA1a or
    // PdfUa1 it stays as written.
    if (!prefix || !replaced) return std::string(rule_id);
    return std::string(*prefix).append(rule_id.substr(*replaced));
}

}  // namespace zezav_ivoridovid
