/*
 * Reports the graphics rules by handing each GraphicsSummary list to Failures::aggregate with its
 * rule; the inspection has already judged everything, so this only chooses which lists count.
 */
#include "zezav_ivoridovid/graphics/graphics_rules.hpp"

namespace zezav_ivoridovid {

namespace rules = graphics_rules;

void validate_graphics(const RuleInputs& in, Failures& failures) {
    const GraphicsSummary& graphics = in.inspections.graphics;
    failures.aggregate(rules::transfer_function, graphics.transfer_functions);
    failures.aggregate(rules::transfer_function_2, graphics.transfer_functions_2);
    failures.aggregate(rules::rendering_intent, graphics.rendering_intents);
    failures.aggregate(rules::extgstate_soft_mask, graphics.extgstate_soft_masks);
    failures.aggregate(rules::xobject_soft_mask, graphics.xobject_soft_masks);
    failures.aggregate(rules::transparency_group, graphics.transparency_groups);
    // Both blend-mode lists are always built; the profile picks the PDF/A-1 list or the one for
    // later parts.
    failures.aggregate(rules::blend_mode, is_pdfa1(in.profile) ? graphics.blend_modes_pdfa1 : graphics.blend_modes_pdfa2);
    failures.aggregate(rules::stroke_alpha, graphics.stroke_alphas);
    failures.aggregate(rules::fill_alpha, graphics.fill_alphas);
    // Pages that use transparency without /CS are reported only when there is no output colour
    // space.
    if (!in.output_color_space) failures.aggregate(rules::transparency_group_space, graphics.pages_without_blending_space);
    failures.aggregate(rules::halftone_phase, graphics.halftone_phases);
    failures.aggregate(rules::halftone_origin, graphics.halftone_origins);
    failures.aggregate(rules::halftone_type, graphics.halftone_types);
    failures.aggregate(rules::halftone_name, graphics.halftone_names);
    failures.aggregate(rules::halftone_transfer_function, graphics.halftone_transfer_functions);
}

}  // namespace zezav_ivoridovid
