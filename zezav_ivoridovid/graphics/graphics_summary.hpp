#pragma once

#include <vector>

#include "zezav_ivoridovid/report/failure.hpp"

namespace zezav_ivoridovid {

// What the used ExtGStates, the XObjects content reached, the pages and the document's
// dictionaries show about transfer functions, rendering intents, soft masks, transparency
// groups, blend modes, constant alpha and halftones. Each list in the order found.
struct GraphicsSummary {
    std::vector<RuleFailure> transfer_functions;    // "used ExtGState dictionary contains /TR"
    std::vector<RuleFailure> transfer_functions_2;  // "... has /TR2 other than /Default"
    // "content in {label} uses rendering intent /{name}", "{label} uses rendering intent /{name}".
    std::vector<RuleFailure> rendering_intents;
    std::vector<RuleFailure> extgstate_soft_masks;  // "... has /SMask other than /None"
    std::vector<RuleFailure> xobject_soft_masks;    // "invoked XObject dictionary contains /SMask"
    std::vector<RuleFailure> transparency_groups;   // "{invoked Form|page} contains a transparency group"
    std::vector<RuleFailure> pages_without_blending_space;
    std::vector<RuleFailure> blend_modes_pdfa1;  // outside Normal and Compatible
    std::vector<RuleFailure> blend_modes_pdfa2;  // outside the blend modes of PDF 1.7
    std::vector<RuleFailure> stroke_alphas;      // "... has stroke alpha {value} instead of 1"
    std::vector<RuleFailure> fill_alphas;
    std::vector<RuleFailure> halftone_phases;    // /HTP in a used ExtGState, or in any dictionary
    std::vector<RuleFailure> halftone_origins;   // /HTO in a used ExtGState
    std::vector<RuleFailure> halftone_types;     // /HalftoneType other than 1 and 5
    std::vector<RuleFailure> halftone_names;     // /HalftoneName present
    std::vector<RuleFailure> halftone_transfer_functions;
};

}  // namespace zezav_ivoridovid
