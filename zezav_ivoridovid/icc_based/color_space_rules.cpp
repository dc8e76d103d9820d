/*
 * Turns the colour-space findings of the ICC-based inspection into reported failures. The PDF/A-1
 * or PDF/A-2 lists are chosen by the profile, and the first use of each device space is compared
 * against the output intent's colour space.
 */
#include "zezav_ivoridovid/icc_based/color_space_rules.hpp"

#include "zezav_ivoridovid/report/quoting.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid {

namespace rules = color_space_rules;

void validate_color_spaces(const RuleInputs& in, Failures& failures) {
    const IccBasedSummary& colour = in.inspections.icc_based;
    const bool pdfa1 = is_pdfa1(in.profile);
    // PDF/A-1 profiles take the PDF/A-1 lists, and every later part takes the PDF/A-2 lists, as
    // the rule's note says.
    failures.aggregate(rules::icc_profile, pdfa1 ? colour.icc_findings_pdfa1 : colour.icc_findings_pdfa2,
                       "direct profile");
    // The label is the same text as the bracketed prefix of the rule's message.
    failures.aggregate(rules::icc_components, colour.icc_component_findings, "direct profile");
    failures.aggregate(rules::devicen_components,
                       pdfa1 ? colour.devicen_components_pdfa1 : colour.devicen_components_pdfa2,
                       "direct DeviceN space");
    failures.aggregate(rules::devicen_colorants, colour.devicen_colorants, "direct DeviceN space");
    // No label is passed; the separation message has no bracketed prefix.
    failures.aggregate(rules::separation_consistency, colour.separation_inconsistencies);
}

namespace {

// The device space's wording: the output colour space when there is one, else that there is none.
std::string device_space_message(const Rule& rule, const std::string& location, ValidationProfile profile,
                                 const std::optional<std::string>& output) {
    const std::string_view part = part_display_text(profile);
    // Alternative 0 names the output space, quoted; alternative 1 says that there is none.
    return output ? filled(rule.message, 0, {location, part, quoted_text(*output)})
                  : filled(rule.message, 1, {location, part});
}

}  // namespace

void validate_device_color_spaces(const RuleInputs& in, Failures& failures) {
    const IccBasedSummary& colour = in.inspections.icc_based;
    const std::optional<std::string>& output = in.output_color_space;
    // Output colour spaces are four-character ICC signatures, so RGB carries a trailing space. A
    // missing output compares unequal and gets the "none" wording.
    if (colour.first_device_rgb && output != "RGB ") {
        failures.report(rules::device_rgb,
                        device_space_message(rules::device_rgb, *colour.first_device_rgb, in.profile, output),
                        std::nullopt, colour.first_device_rgb_page);
    }
    if (colour.first_device_cmyk && output != "CMYK") {
        failures.report(rules::device_cmyk,
                        device_space_message(rules::device_cmyk, *colour.first_device_cmyk, in.profile, output),
                        std::nullopt, colour.first_device_cmyk_page);
    }
    // Any output colour space allows DeviceGray, so only its absence is reported.
    if (colour.first_device_gray && !output) {
        failures.report(rules::device_gray,
                        filled(rules::device_gray.message, {*colour.first_device_gray, part_display_text(in.profile)}),
                        std::nullopt, colour.first_device_gray_page);
    }
}

}  // namespace zezav_ivoridovid
