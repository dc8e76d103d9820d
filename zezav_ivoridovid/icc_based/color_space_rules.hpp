#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

// The rules over the colour spaces content selected: embedded ICC profiles, DeviceN and
// Separation spaces, and device spaces against the output intent's colour space.
namespace color_space_rules {
using enum FailureCategory;
using namespace profile_sets;
inline constexpr Rule icc_profile{"PDFA1B-ICCBASED-001", Conformance, pdfa1_to_4,
                                  "[direct profile: ]ICCBased profile has class {}, colour space {}, and version {}.{}",
                                  "the PDF/A-1 limits under PDF/A-1, the PDF/A-2 limits otherwise"};
inline constexpr Rule icc_components{"PDFA1B-ICCBASED-COMPONENTS-001", Conformance, pdfa1_to_4,
                                     "[direct profile: ]ICCBased profile has /N {} and data colour space {}"};
inline constexpr Rule devicen_components{"PDFA1B-DEVICEN-COMPONENTS-001", Conformance, pdfa,
                                         "[direct DeviceN space: ]{} uses a DeviceN colour space with {} components",
                                         "more than 8 components under PDF/A-1, more than 32 otherwise"};
inline constexpr Rule devicen_colorants{
    "PDFA1B-DEVICEN-COLORANTS-001", Conformance, pdfa2_to_4,
    "{} uses a spot colour without a matching DeviceN /Colorants entry"};
inline constexpr Rule separation_consistency{
    "PDFA1B-SEPARATION-CONSISTENCY-001", Conformance, pdfa2_to_4,
    "Separation /{} has inconsistent alternate space or tint transform"};
inline constexpr Rule device_rgb{"PDFA1B-DEVICE-RGB-001", Conformance, pdfa1_to_4,
                                 "DeviceRGB is selected in {}, but the PDF/A-1 output colour space is {}",
                                 "unless the output colour space is RGB"};
inline constexpr Rule device_cmyk{"PDFA1B-DEVICE-CMYK-001", Conformance, pdfa1_to_4,
                                  "DeviceCMYK is selected in {}, but the PDF/A-1 output colour space is {}",
                                  "unless the output colour space is CMYK"};
inline constexpr Rule device_gray{"PDFA1B-DEVICE-GRAY-001", Conformance, pdfa1_to_4,
                                  "DeviceGray is selected in {}, but no PDF/A-1 output colour space is defined",
                                  "unless there is an output colour space"};

inline constexpr const Rule* table[] = {&icc_profile, &icc_components, &devicen_components, &devicen_colorants,
                                        &separation_consistency, &device_rgb, &device_cmyk, &device_gray};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace color_space_rules

// The ICC-based, DeviceN and Separation rules.
void validate_color_spaces(const RuleInputs& inputs, Failures& failures);
// Device colour spaces against the output intent's colour space.
void validate_device_color_spaces(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
