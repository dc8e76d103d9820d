#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

// The graphics-state, transparency and halftone rules; each reports its list's first message.
namespace graphics_rules {
using enum FailureCategory;
using namespace profile_sets;
inline constexpr Rule transfer_function{"PDFA1B-EXTGSTATE-TR-001", Conformance, pdfa1_to_4,
                                        "used ExtGState dictionary contains /TR"};
inline constexpr Rule transfer_function_2{"PDFA1B-EXTGSTATE-TR2-001", Conformance, pdfa1_to_4,
                                          "used ExtGState dictionary has /TR2 other than /Default"};
inline constexpr Rule rendering_intent{"PDFA1B-RENDERING-INTENT-001", Conformance, pdfa1_to_4,
                                       "{label} uses rendering intent /{name}"};
inline constexpr Rule extgstate_soft_mask{"PDFA1B-EXTGSTATE-SMASK-001", Conformance, pdfa1,
                                          "used ExtGState dictionary has /SMask other than /None"};
inline constexpr Rule xobject_soft_mask{"PDFA1B-XOBJECT-SMASK-001", Conformance, pdfa1,
                                        "invoked XObject dictionary contains /SMask"};
inline constexpr Rule transparency_group{"PDFA1B-TRANSPARENCY-GROUP-001", Conformance, pdfa1,
                                         "{} contains a transparency group"};
inline constexpr Rule blend_mode{"PDFA1B-EXTGSTATE-BLEND-MODE-001", Conformance, pdfa1_to_4,
                                 "used ExtGState dictionary has /BM /{name} outside PDF/A-1's allowed set | used "
                                 "ExtGState dictionary has unsupported blend mode /{name}",
                                 "Normal and Compatible under PDF/A-1, the blend modes of PDF 1.7 otherwise"};
inline constexpr Rule stroke_alpha{"PDFA1B-EXTGSTATE-STROKE-ALPHA-001", Conformance, pdfa1,
                                   "used ExtGState dictionary has stroke alpha {value} instead of 1"};
inline constexpr Rule fill_alpha{"PDFA1B-EXTGSTATE-FILL-ALPHA-001", Conformance, pdfa1,
                                 "used ExtGState dictionary has fill alpha {value} instead of 1"};
inline constexpr Rule transparency_group_space{
    "PDFA1B-TRANSPARENCY-GROUP-CS-001", Conformance, pdfa2_to_4,
    "page contains transparency without a /Group /CS blending colour space", "only without an output colour space"};
inline constexpr Rule halftone_phase{"PDFA1B-EXTGSTATE-HTP-001", Conformance, pdfa2_to_4,
                                     "a used ExtGState dictionary contains /HTP | an ExtGState dictionary contains /HTP"};
inline constexpr Rule halftone_type{"PDFA1B-HALFTONE-TYPE-001", Conformance, pdfa2_to_4,
                                    "a halftone dictionary has /HalftoneType {n} instead of 1 or 5"};
inline constexpr Rule halftone_name{"PDFA1B-HALFTONE-NAME-001", Conformance, pdfa2_to_4,
                                    "a halftone dictionary contains /HalftoneName"};
inline constexpr Rule halftone_transfer_function{"PDFA1B-HALFTONE-TRANSFER-FUNCTION-001", Conformance, pdfa2_to_4,
                                                 "a {} halftone has an invalid /TransferFunction entry"};

inline constexpr Rule halftone_origin{
    "PDFA4-EXTGSTATE-HTO-001", Conformance, pdfa4, "a used ExtGState dictionary contains /HTO", {},
    "ISO 19005-4 6.2.5",
    "The halftone origin (/HTO) of PDF 2.0 moves the halftone screen per device, so PDF/A-4 forbids it in an "
    "extended graphics state. Remove the /HTO entry from the ExtGState dictionary."};

inline constexpr const Rule* table[] = {
    &transfer_function, &transfer_function_2,      &rendering_intent, &extgstate_soft_mask, &xobject_soft_mask,
    &transparency_group, &blend_mode,              &stroke_alpha,     &fill_alpha,          &transparency_group_space,
    &halftone_phase,    &halftone_origin,          &halftone_type,            &halftone_name,    &halftone_transfer_function,
};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace graphics_rules

// PDF/A, in the graphics group before the content's rules.
void validate_graphics(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
