/*
 * Declares the action and media clip rules with their identifiers, profile sets, message patterns,
 * notes, standard clauses and explanations. The inspection fills each message's placeholder with
 * its own label, and validate_actions and validate_media_clips bind each rule to one of the
 * summary's lists. table gathers all of the rules into the area named after this header.
 */
#pragma once

#include "zezav_ivoridovid/rules/rule_inputs.hpp"

namespace zezav_ivoridovid {

// Each rule aggregates one of the action inspection's lists into at most one failure.
namespace action_rules {
using enum FailureCategory;
using namespace profile_sets;
// The message holds two wordings separated by " | "; per its note, the second is the one for
// PDF/A-2/3, where widget /AA findings are merged into this rule.
inline constexpr Rule widget_action{
    "PDFA1B-WIDGET-ACTION-001", Conformance, pdfa,
    "{annotation} is a Widget containing /A | {annotation} is a Widget containing /AA",
    "the second wording under PDF/A-2/3 only", "ISO 19005-1 6.9; ISO 19005-2 6.4.1; ISO 19005-3 6.4.1",
    "A form field's widget must not run an action when clicked (/A), nor, in PDF/A-2 and PDF/A-3, on other events "
    "(/AA): an archived form is a record to be read, not a program. Remove the actions from the widgets; the fields "
    "keep their values and appearances."};
// Restricted to the PDF/A-1 profile set, while widget_action carries the /AA findings for
// PDF/A-2/3.
inline constexpr Rule widget_additional_actions{
    "PDFA1B-WIDGET-ADDITIONAL-ACTIONS-001", Conformance, pdfa1, "{annotation} is a Widget containing /AA", {},
    "ISO 19005-1 6.6.2",
    "A widget must not carry an additional-actions dictionary (/AA), whose actions run on events such as the mouse "
    "entering the field, behaviour that an archived document must not depend on. Remove /AA from the widget."};
// {action} is filled with the action's label, for example "catalog /OpenAction /Next[0]"; a
// missing /S gives the same finding as a forbidden one.
inline constexpr Rule action_type{
    "PDFA1B-ACTION-TYPE-001", Conformance, pdfa, "{action} has a missing or forbidden /S",
    "PDF/A-1 permits GoTo, GoToR, Thread, URI, Named and SubmitForm; PDF/A-2/3 also GoToE",
    "ISO 19005-1 6.6.1; ISO 19005-2 6.5.1; ISO 19005-3 6.5.1",
    "Only actions that move within or between documents, open links, follow article threads or submit a form are "
    "allowed; actions that run scripts (JavaScript), launch programs, play media, or import or reset data are not, as "
    "they may behave differently or not at all in the future. Replace or remove such actions; a producer's PDF/A "
    "export usually drops them."};
// A Named action whose /N is missing is reported under this same wording.
inline constexpr Rule named_action{
    "PDFA1B-NAMED-ACTION-001", Conformance, pdfa, "{action} has a missing or forbidden named action /N", {},
    "ISO 19005-1 6.6.1; ISO 19005-2 6.5.1; ISO 19005-3 6.5.1",
    "A named action (/S /Named) may only be NextPage, PrevPage, FirstPage or LastPage, which every reader "
    "understands; other names call viewer functions that may not exist. Replace the action with one of these or with "
    "a GoTo action, or remove it."};
// {field} is filled with the label that the form field walk gives the field.
inline constexpr Rule field_additional_actions{
    "PDFA1B-FIELD-ADDITIONAL-ACTIONS-001", Conformance, pdfa, "{field} contains /AA", {},
    "ISO 19005-1 6.6.2; ISO 19005-2 6.4.1; ISO 19005-3 6.4.1",
    "A form field must not carry an additional-actions dictionary (/AA), whose scripts would format, check or compute "
    "its value as it is edited; the archived value has to stand on its own. Remove /AA from the field, keeping the "
    "value it shows."};
inline constexpr Rule catalog_additional_actions{
    "PDFA1B-CATALOG-ADDITIONAL-ACTIONS-001", Conformance, pdfa, "document catalog contains /AA", {},
    "ISO 19005-1 6.6.2; ISO 19005-2 6.5.2; ISO 19005-3 6.5.2",
    "The document catalog must not carry an additional-actions dictionary (/AA), whose actions run when the document "
    "is closed, saved or printed. Remove /AA from the catalog; it is usually a leftover of scripts added by a form or "
    "office tool."};
// The unnamed placeholder takes the 1-based page number that inspect_page passes in.
inline constexpr Rule page_additional_actions{
    "PDFA1B-PAGE-ADDITIONAL-ACTIONS-001", Conformance, pdfa2_3, "page {} contains /AA", {},
    "ISO 19005-2 6.5.2; ISO 19005-3 6.5.2",
    "A page must not carry an additional-actions dictionary (/AA), whose actions run when the page is opened or "
    "closed, so that showing a page never depends on running anything. Remove /AA from the page dictionary."};
// PDF/A-4 forbids a list of action types rather than permitting one; unknown types stay forbidden.
inline constexpr std::string_view pdfa4_action_type_explanation =
    "PDF/A-4 forbids the Launch, Sound, Movie, ResetForm, ImportData, Hide, Rendition, Trans, SetOCGState and "
    "GoTo3DView actions and the deprecated set-state and no-op actions; PDF/A-4e permits SetOCGState, GoTo3DView "
    "and RichMediaExecute. Remove the action or replace it with a permitted one such as GoTo or URI.";
// Shares its identifier with pdfa4e_action_type; the two cover disjoint profiles and are fed from
// separate lists, so one identifier reports whichever list fits the profile.
inline constexpr Rule pdfa4_action_type{"PDFA4-ACTION-TYPE-001", Conformance,
                                        {ValidationProfile::PdfA4, ValidationProfile::PdfA4f},
                                        "{action} has a missing or forbidden /S", {}, "ISO 19005-4 6.6.1",
                                        pdfa4_action_type_explanation};
// Fed from the PDF/A-4e list, which also accepts SetOCGState, GoTo3DView and RichMediaExecute.
inline constexpr Rule pdfa4e_action_type{"PDFA4-ACTION-TYPE-001", Conformance, {ValidationProfile::PdfA4e},
                                         "{action} has a missing or forbidden /S",
                                         "SetOCGState, GoTo3DView and RichMediaExecute are permitted",
                                         "ISO 19005-4 6.6.1", pdfa4_action_type_explanation};
// {trigger} takes labels such as "page 2 /AA /O"; the note matches the inspection, which records
// no lifecycle triggers for widgets or fields.
inline constexpr Rule lifecycle_trigger{
    "PDFA4-ADDITIONAL-ACTIONS-001", Conformance, pdfa4,
    "{trigger} is a document, page or annotation trigger event that PDF/A-4 does not permit",
    "the triggers of Widget annotations and form fields are not judged", "ISO 19005-4 6.6.3",
    "PDF/A-4 permits additional actions only for the events a user causes; the document triggers (WC, WS, DS, "
    "WP, DP), the page triggers (O, C) and the page triggers of annotations (PO, PC, PV, PI) run actions the "
    "reader did not ask for. Remove those entries from the /AA dictionary."};
// Fires once per distinct media clip of a media rendition whose /CT is absent or null.
inline constexpr Rule media_clip_content_type{
    "PDFUA1-MEDIA-CLIP-CT-001", Conformance, pdfua1, "{action} media clip is missing /CT", {}, "ISO 14289-1 7.18.6.2",
    "The media clip of a rendition must state its content type in /CT (a MIME type such as video/mp4), so that "
    "assistive technology and players know what the media is before opening it. Add /CT to the media clip dictionary."};
// Also fires when an /Alt has an odd length or any of its texts is not a non-empty string.
inline constexpr Rule media_clip_alt{
    "PDFUA1-MEDIA-CLIP-ALT-001", Conformance, pdfua1,
    "{action} media clip is missing /Alt or /Alt has an incorrect value", {}, "ISO 14289-1 7.18.6.2",
    "The media clip of a rendition must have /Alt, a multi-language text array giving a description of the media for "
    "people who cannot see or hear it. Add a description in /Alt as pairs of language and text."};
// Lists all twelve rules defined above.
inline constexpr const Rule* table[] = {
    &widget_action,   &widget_additional_actions,  &action_type,           &named_action,   &field_additional_actions,
    &catalog_additional_actions, &page_additional_actions, &pdfa4_action_type, &pdfa4e_action_type,
    &lifecycle_trigger, &media_clip_content_type, &media_clip_alt,
};
// The area is named by this header's path through __FILE__.
inline constexpr RuleArea area{__FILE__, table};
}  // namespace action_rules

// The PDF/A action rules, in their order.
void validate_actions(const RuleInputs& inputs, Failures& failures);
// PDF/UA: the media clips of Rendition actions, /CT and then /Alt.
void validate_media_clips(const RuleInputs& inputs, Failures& failures);

}  // namespace zezav_ivoridovid
