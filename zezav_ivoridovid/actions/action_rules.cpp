/*
 * Turns the lists of the action inspection into failures, passing one rule and one list to each
 * aggregate call. validate_actions picks, by whether the profile belongs to the PDF/A-1 set, which
 * lists feed the widget and action-type rules, and passes every other list through unchanged.
 * validate_media_clips does the same for the two PDF/UA media clip lists.
 */
#include "zezav_ivoridovid/actions/action_rules.hpp"

#include <vector>

namespace zezav_ivoridovid {
namespace {

namespace rules = action_rules;

}  // namespace

void validate_actions(const RuleInputs& in, Failures& failures) {
    const ActionSummary& actions = in.inspections.actions;
    const bool pdfa1 = profile_sets::pdfa1.contains(in.profile);
    // Outside the PDF/A-1 set, widget /AA findings join the /A ones under widget_action, matching
    // the second wording of its message.
    failures.aggregate(rules::widget_action, pdfa1 ? actions.widget_actions
                                                   : concatenated(actions.widget_actions,
                                                                  actions.widget_additional_actions));
    failures.aggregate(rules::widget_additional_actions, actions.widget_additional_actions);
    // Outside PDF/A-1 the PDF/A-2 list is used, so GoToE actions are flagged only under PDF/A-1.
    failures.aggregate(rules::action_type, pdfa1 ? actions.pdfa1_action_types : actions.pdfa2_action_types);
    failures.aggregate(rules::pdfa4_action_type, actions.pdfa4_action_types);
    failures.aggregate(rules::pdfa4e_action_type, actions.pdfa4e_action_types);
    failures.aggregate(rules::lifecycle_trigger, actions.lifecycle_triggers);
    failures.aggregate(rules::named_action, actions.named_actions);
    failures.aggregate(rules::field_additional_actions, actions.field_additional_actions);
    failures.aggregate(rules::catalog_additional_actions, actions.catalog_additional_actions);
    failures.aggregate(rules::page_additional_actions, actions.page_additional_actions);
}

void validate_media_clips(const RuleInputs& in, Failures& failures) {
    failures.aggregate(rules::media_clip_content_type, in.inspections.actions.media_clips_without_ct);
    failures.aggregate(rules::media_clip_alt, in.inspections.actions.media_clips_without_alt);
}

}  // namespace zezav_ivoridovid
