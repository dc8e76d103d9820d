#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

// The image, form, PostScript and JPEG 2000 XObject rules. Every row aggregates its findings: the
// first finding's message, the object only when all findings name the same one. The image
// interpolation findings are reported through the inline-image row of the content rules, which
// shares their id.
namespace xobject_rules {
using enum FailureCategory;
using namespace profile_sets;
inline constexpr Rule xobject_opi{"PDFA1B-XOBJECT-OPI-001", Conformance, pdfa1_to_4,
                                  "image dictionary contains /OPI | Form dictionary contains /OPI",
                                  "forms only under PDF/A-1, where forms and images may each report once"};
inline constexpr Rule form_postscript{"PDFA1B-FORM-POSTSCRIPT-001", Conformance, pdfa1_to_4,
                                      "Form dictionary contains /PS or /Subtype2 /PS | Form dictionary contains /OPI",
                                      "the second wording under PDF/A-2 and PDF/A-3 only"};
inline constexpr Rule image_alternates{"PDFA1B-IMAGE-ALTERNATES-001", Conformance, pdfa1_to_4,
                                       "image dictionary contains /Alternates"};
inline constexpr Rule image_bpc{"PDFA1B-IMAGE-BPC-001", Conformance, pdfa1_to_4,
                                "image dictionary has /BitsPerComponent Some({bpc})",
                                "1, 2, 4 and 8 allowed under PDF/A-1, and 16 under PDF/A-2 and PDF/A-3"};
inline constexpr Rule image_mask_bpc{"PDFA1B-IMAGE-MASK-BPC-001", Conformance, pdfa1_to_4,
                                     "image mask dictionary has /BitsPerComponent Some({bpc})"};
inline constexpr Rule form_reference{"PDFA1B-FORM-REFERENCE-001", Conformance, pdfa1_to_4,
                                     "Form dictionary contains /Ref"};
inline constexpr Rule xobject_postscript{"PDFA1B-XOBJECT-POSTSCRIPT-001", Conformance, pdfa1_to_4,
                                         "XObject has /Subtype /PS"};
inline constexpr Rule jpeg2000_channels{"PDFA1B-JPEG2000-CHANNELS-001", Conformance, pdfa2_to_4,
                                        "has {n} colour channels"};
inline constexpr Rule jpeg2000_color_specs{"PDFA1B-JPEG2000-COLOR-SPECS-001", Conformance, pdfa2_to_4,
                                           "has an invalid number of APPROX=1 colour specifications"};
inline constexpr Rule jpeg2000_color_method{"PDFA1B-JPEG2000-COLOR-METHOD-001", Conformance, pdfa2_to_4,
                                            "has an invalid JPEG2000 colour method"};
inline constexpr Rule jpeg2000_color_space{"PDFA1B-JPEG2000-COLOR-SPACE-001", Conformance, pdfa2_to_4,
                                           "uses enumerated colour space 19 (CIEJab)"};
inline constexpr Rule jpeg2000_bit_depth{"PDFA1B-JPEG2000-BIT-DEPTH-001", Conformance, pdfa2_to_4,
                                         "has an invalid or inconsistent bit depth"};
inline constexpr Rule pdfua_form_reference{"PDFUA1-FORM-REFERENCE-001", Conformance, pdfua1,
                                           "Form dictionary contains /Ref"};

inline constexpr const Rule* table[] = {
    &xobject_opi,          &form_postscript,       &image_alternates,     &image_bpc,
    &image_mask_bpc,       &form_reference,        &xobject_postscript,   &jpeg2000_channels,
    &jpeg2000_color_specs, &jpeg2000_color_method, &jpeg2000_color_space, &jpeg2000_bit_depth,
    &pdfua_form_reference,
};
inline constexpr RuleArea area{__FILE__, table};
}  // namespace xobject_rules

// The PDF/A XObject group.
void validate_xobjects(const RuleInputs& inputs, Failures& failures);
// PDF/UA: reference XObjects, among the annotation rules of the last group.
void validate_pdfua_form_reference(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
