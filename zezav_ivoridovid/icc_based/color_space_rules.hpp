/*
 * Declares the PDF/A colour-space rules as constant Rule records, along with the two functions
 * that report them. Each Rule holds an identifier, a category and a set of profiles. It also holds
 * a message pattern, a note on when the rule applies (empty braces where there is none), the cited
 * clauses and an explanation. Alternatives in a pattern are separated by " | " and are chosen by
 * index when the message is filled. The table gathers all of the rules into one area.
 */
#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

// The rules over the colour spaces content selected: embedded ICC profiles, DeviceN and
// Separation spaces, and device spaces against the output intent's colour space.
namespace color_space_rules {
using enum FailureCategory;
using namespace profile_sets;
// Three alternatives: the profile's class, space and version; a decode failure with its reason; or
// a profile under 20 bytes. The note limits the PDF/A-1 limits to PDF/A-1, which is why
// validate_color_spaces picks icc_findings_pdfa1 or icc_findings_pdfa2.
inline constexpr Rule icc_profile{"PDFA1B-ICCBASED-001", Conformance, pdfa1_to_4,
                                  "[direct profile: ]ICCBased profile has class {}, colour space {}, and version {}.{} "
                                  "| could not decode ICCBased profile stream: {} | ICCBased profile is shorter than "
                                  "the 20-byte header prefix required by this check",
                                  "the PDF/A-1 limits under PDF/A-1, the PDF/A-2 limits otherwise",
                                  "ISO 19005-1 6.2.3.2; ISO 19005-2 6.2.4.2; ISO 19005-3 6.2.4.2; ISO 19005-4 6.2.4.2",
                                  "An embedded ICC profile (/ICCBased colour space) must be of a kind the standard "
                                  "accepts: an input, display, output or colour space profile for Gray, RGB, CMYK or "
                                  "Lab data, of ICC version 2 under PDF/A-1 and up to version 4 under PDF/A-2 and "
                                  "PDF/A-3. Readers need not understand other profiles, so the colours could not be "
                                  "reproduced. Re-embed a standard profile such as sRGB or a common CMYK profile."};
// Four alternatives: /N against the data colour space, a space that cannot be decoded, a profile
// too short to read it, or no integer /N. For example, /N 3 with a CMYK profile fails, since CMYK
// needs 4.
inline constexpr Rule icc_components{"PDFA1B-ICCBASED-COMPONENTS-001", Conformance, pdfa1_to_4,
                                     "[direct profile: ]ICCBased profile has /N {} and data colour space {} | could "
                                     "not decode the ICCBased profile colour space | ICCBased profile is too short to "
                                     "determine its data colour space | ICCBased profile has no integer /N for data "
                                     "colour space {}", {},
                                     "ISO 19005-1 6.2.3.2; ISO 19005-2 6.2.4.2; ISO 19005-3 6.2.4.2; "
                                     "ISO 19005-4 6.2.4.2",
                                     "The /N entry of an ICC profile stream must match the number of colour components "
                                     "of the profile's colour space (1 for gray, 3 for RGB or Lab, 4 for CMYK). A "
                                     "mismatch means colour values are read with the wrong number of components. "
                                     "Correct /N or embed the right profile."};
// Uses the pdfa profile set and cites parts 1 to 3 only. The limits of 8 and 32 match the
// constants in devicen.cpp: a space with 10 colorants fails only under PDF/A-1, and one with 40
// fails under both.
inline constexpr Rule devicen_components{"PDFA1B-DEVICEN-COMPONENTS-001", Conformance, pdfa,
                                         "[direct DeviceN space: ]{} uses a DeviceN colour space with {} components",
                                         "more than 8 components under PDF/A-1, more than 32 otherwise",
                                         "ISO 19005-1 6.1.12; ISO 19005-2 6.1.13; ISO 19005-3 6.1.13",
                                         "A DeviceN colour space may have at most 8 colorants under PDF/A-1 and at "
                                         "most 32 under PDF/A-2 and PDF/A-3, the most that readers are required to "
                                         "handle. Reduce the number of colorants, or split the colours over several "
                                         "DeviceN spaces."};
// Applies from PDF/A-2 on. Alternative 0 names where content selects the space; alternative 1
// serves arrays found by walking objects, which have no location.
inline constexpr Rule devicen_colorants{
    "PDFA1B-DEVICEN-COLORANTS-001", Conformance, pdfa2_to_4,
    "{} uses a spot colour without a matching DeviceN /Colorants entry | a DeviceN colour space has a spot colour "
    "without a matching /Colorants entry", {},
    "ISO 19005-2 6.2.4.4; ISO 19005-3 6.2.4.4; ISO 19005-4 6.2.4.4",
    "Every spot colorant that a DeviceN space names, that is any colorant other than Cyan, Magenta, Yellow and Black, "
    "needs an entry in the /Colorants dictionary of the space's attributes. The entry says what the spot colour looks "
    "like; without it readers cannot show the colour reliably. Let the producer write /Colorants for the spot colours "
    "it uses."};
// The single placeholder takes the shared colorant name, shown after the slash.
inline constexpr Rule separation_consistency{
    "PDFA1B-SEPARATION-CONSISTENCY-001", Conformance, pdfa2_to_4,
    "Separation /{} has inconsistent alternate space or tint transform", {},
    "ISO 19005-2 6.2.4.4; ISO 19005-3 6.2.4.4; ISO 19005-4 6.2.4.4",
    "All Separation colour spaces that share a colorant name must use the same alternate space and tint transform, so "
    "the same spot colour looks the same wherever it appears. Define each spot colour once and reuse that definition "
    "throughout the file."};
// {location} is where content selects the space, {part} the profile's part text and {space} the
// quoted output colour space. Alternative 1 is used when there is no output colour space, and any
// output other than RGB leads to alternative 0.
inline constexpr Rule device_rgb{"PDFA1B-DEVICE-RGB-001", Conformance, pdfa1_to_4,
                                 "DeviceRGB is selected in {location}, but the {part} output colour space is {space} | "
                                 "DeviceRGB is selected in {location}, but no {part} output colour space is defined",
                                 "unless the output colour space is RGB",
                                 "ISO 19005-1 6.2.3.3; ISO 19005-2 6.2.4.3; ISO 19005-3 6.2.4.3; ISO 19005-4 6.2.4.3",
                                 "DeviceRGB has no defined colour meaning by itself; PDF/A allows it only with a PDF/A "
                                 "output intent whose profile is RGB. Add an RGB output intent (for example sRGB), or "
                                 "convert the colours to an ICC-based or the output intent's colour space."};
// Same form and selection as device_rgb, reported unless the output space is CMYK.
inline constexpr Rule device_cmyk{"PDFA1B-DEVICE-CMYK-001", Conformance, pdfa1_to_4,
                                  "DeviceCMYK is selected in {location}, but the {part} output colour space is "
                                  "{space} | DeviceCMYK is selected in {location}, but no {part} output colour space "
                                  "is defined",
                                  "unless the output colour space is CMYK",
                                  "ISO 19005-1 6.2.3.3; ISO 19005-2 6.2.4.3; ISO 19005-3 6.2.4.3; ISO 19005-4 6.2.4.3",
                                  "DeviceCMYK has no defined colour meaning by itself; PDF/A allows it only with a "
                                  "PDF/A output intent whose profile is CMYK. Add a CMYK output intent, or convert the "
                                  "colours to an ICC-based or the output intent's colour space."};
// One wording only, since any output colour space allows DeviceGray.
inline constexpr Rule device_gray{"PDFA1B-DEVICE-GRAY-001", Conformance, pdfa1_to_4,
                                  "DeviceGray is selected in {location}, but no {part} output colour space is defined",
                                  "unless there is an output colour space",
                                  "ISO 19005-1 6.2.3.3; ISO 19005-2 6.2.4.3; ISO 19005-3 6.2.4.3; ISO 19005-4 6.2.4.3",
                                  "DeviceGray has no defined colour meaning by itself; PDF/A allows it only when the "
                                  "file has a PDF/A output intent. Add an output intent, or convert the colours to an "
                                  "ICC-based colour space."};

// Lists each of the eight rules declared above exactly once.
inline constexpr const Rule* table[] = {&icc_profile, &icc_components, &devicen_components, &devicen_colorants,
                                        &separation_consistency, &device_rgb, &device_cmyk, &device_gray};
// __FILE__ ties the area to this header's path.
inline constexpr RuleArea area{__FILE__, table};
}  // namespace color_space_rules

// The ICC-based, DeviceN and Separation rules.
void validate_color_spaces(const RuleInputs& inputs, Failures& failures);
// Device colour spaces against the output intent's colour space.
void validate_device_color_spaces(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
