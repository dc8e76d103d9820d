#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// What the colour spaces that content selected, and the DeviceN arrays of the whole document,
// show about embedded ICC profiles, DeviceN and Separation spaces and device colour.
struct IccBasedSummary {
    // Embedded profiles outside the accepted classes, colour spaces and versions (undecodable
    // and short profiles count under PDF/A-1 only); one entry per profile, in profile key order.
    std::vector<RuleFailure> icc_findings_pdfa1;
    std::vector<RuleFailure> icc_findings_pdfa2;
    // Profiles whose data colour space is unknown or disagrees with the stream's /N.
    std::vector<RuleFailure> icc_component_findings;
    // DeviceN spaces of more than 8 and more than 32 components, and those with a spot colorant
    // missing from /Colorants: sorted by object id (none first), then message, without repeats.
    std::vector<RuleFailure> devicen_components_pdfa1;
    std::vector<RuleFailure> devicen_components_pdfa2;
    std::vector<RuleFailure> devicen_colorants;
    // "Separation /{name} has inconsistent alternate space or tint transform".
    std::vector<RuleFailure> separation_inconsistencies;
    // The content location where each device space was first selected, and its page.
    std::optional<std::string> first_device_gray;
    std::optional<std::string> first_device_rgb;
    std::optional<std::string> first_device_cmyk;
    std::optional<std::size_t> first_device_gray_page;
    std::optional<std::size_t> first_device_rgb_page;
    std::optional<std::size_t> first_device_cmyk_page;
};

}  // namespace zezav_ivoridovid
