#pragma once

#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// What the image, form and PostScript XObjects that content reached break, JPEG 2000 data
// included. Each entry names the XObject when it is an indirect object; lists follow the key
// order of the content summary's XObjects.
struct XObjectSummary {
    std::vector<RuleFailure> image_alternates;   // "image dictionary contains /Alternates"
    std::vector<RuleFailure> image_opi;          // "image dictionary contains /OPI"
    std::vector<RuleFailure> image_interpolate;  // "image dictionary /Interpolate is not false"
    // "image dictionary has /BitsPerComponent {bpc}": outside 1, 2, 4, 8; outside those and 16.
    std::vector<RuleFailure> image_bpc_pdfa1;
    std::vector<RuleFailure> image_bpc_pdfa2;
    std::vector<RuleFailure> jpeg2000_channels;     // "has {n} colour channels"
    std::vector<RuleFailure> jpeg2000_color_specs;  // several colour specifications, not one approximation
    std::vector<RuleFailure> jpeg2000_color_method;
    std::vector<RuleFailure> jpeg2000_color_space;  // enumerated colour space 19 (CIEJab)
    std::vector<RuleFailure> jpeg2000_bit_depth;
    std::vector<RuleFailure> image_mask_bpc;   // "image mask dictionary has /BitsPerComponent {bpc}"
    std::vector<RuleFailure> form_opi;         // "Form dictionary contains /OPI"
    std::vector<RuleFailure> form_postscript;  // "Form dictionary contains /PS or /Subtype2 /PS"
    std::vector<RuleFailure> form_reference;   // "Form dictionary contains /Ref"
    std::vector<RuleFailure> xobject_postscript;  // "XObject has /Subtype /PS"
};

}  // namespace zezav_ivoridovid
