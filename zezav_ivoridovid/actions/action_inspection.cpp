/*
 * Walks every place a PDF can hold an action and records what it finds in an ActionSummary. The
 * places are the catalog's /OpenAction and /AA, the outline tree, each page's /AA and its
 * annotations, the AcroForm fields and the JavaScript name tree. Each entry point resolves its
 * object and passes any action to inspect_action. That method judges /S against the PDF/A-1, -2,
 * -4 and -4e permitted sets, checks named actions, file specifications and Rendition media clips,
 * and then follows /Next one depth level deeper. Four visited sets, shared across the whole run,
 * make each indirect action, annotation, outline item or media clip count once. The first
 * resolution or depth error ends the walk and is returned in place of the summary.
 */
#include "zezav_ivoridovid/actions/action_inspection.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "zezav_ivoridovid/actions/action_rules.hpp"
#include "zezav_ivoridovid/catalog/resolve_catalog.hpp"
#include "zezav_ivoridovid/file_spec/file_spec_inspection.hpp"
#include "zezav_ivoridovid/forms/form_field_walk.hpp"
#include "zezav_ivoridovid/name_tree/name_tree_walk.hpp"
#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"
#include "zezav_ivoridovid/structure/structure_content_rules.hpp"

namespace zezav_ivoridovid::actions {
namespace {

namespace rules = action_rules;

// The trigger keys examined in each kind of additional-actions dictionary, in this order.
using Keys = std::span<const std::string_view>;
// The same list drives both the PDF/A-4 lifecycle finding and the actions inspected under the
// catalog's /AA, and its order is the order of the findings; an /AA key missing from the matching
// list is neither inspected nor flagged.
constexpr std::string_view catalog_triggers[] = {"WC", "WS", "DS", "WP", "DP"};
constexpr std::string_view page_triggers[] = {"O", "C"};
// All ten keys are inspected on every annotation, widgets included; only the four page-event keys
// below are also flagged as lifecycle triggers.
constexpr std::string_view annotation_triggers[] = {"E", "X", "D", "U", "Fo", "Bl", "PO", "PC", "PV", "PI"};
// Fields use keystroke, format, validate and calculate; the "C" here is read from a field's /AA
// and is distinct from the page close trigger "C" above.
constexpr std::string_view field_triggers[] = {"K", "F", "V", "C"};
// The annotation triggers that fire on page events rather than on the user's actions.
constexpr std::string_view annotation_page_triggers[] = {"PO", "PC", "PV", "PI"};

// The PDF/A-1 set is the base that every later profile's check extends.
constexpr std::array<std::string_view, 6> pdfa1_action_types = {"GoTo", "GoToR", "Thread", "URI", "Named",
                                                                "SubmitForm"};
// A Named action whose /N is missing resolves to nullopt, which is never one of these, so it is
// flagged.
constexpr std::array<std::string_view, 4> permitted_named_actions = {"NextPage", "PrevPage", "FirstPage", "LastPage"};

// A missing name is never a member, so an action without /S fails all four profile checks below
// and lands in all four lists.
template <std::size_t N>
bool is_one_of(const std::array<std::string_view, N>& names, const std::optional<std::string>& name) {
    return name && std::find(names.begin(), names.end(), *name) != names.end();
}

bool permitted_by_pdfa1(const std::optional<std::string>& type) { return is_one_of(pdfa1_action_types, type); }
// An empty optional compares unequal to "GoToE", so a missing /S still fails here.
bool permitted_by_pdfa2(const std::optional<std::string>& type) { return permitted_by_pdfa1(type) || type == "GoToE"; }

// Shared by PDF/A-4 and PDF/A-4e; permitted_by_pdfa4 takes RichMediaExecute back out.
constexpr std::array<std::string_view, 4> pdfa4_added_action_types = {"GoToE", "GoToDp", "JavaScript", "RichMediaExecute"};
constexpr std::array<std::string_view, 2> pdfa4e_added_action_types = {"SetOCGState", "GoTo3DView"};

// RichMediaExecute acts on RichMedia annotations, which only PDF/A-4e admits.
bool permitted_by_pdfa4(const std::optional<std::string>& type) {
    // For example, "RichMediaExecute" is rejected here but accepted by permitted_by_pdfa4e, and
    // "JavaScript" is accepted by both.
    return type != "RichMediaExecute" && (permitted_by_pdfa1(type) || is_one_of(pdfa4_added_action_types, type));
}
// The union of all three lists: "SetOCGState" passes here but fails under PDF/A-1, -2 and -4.
bool permitted_by_pdfa4e(const std::optional<std::string>& type) {
    return permitted_by_pdfa1(type) || is_one_of(pdfa4_added_action_types, type) ||
           is_one_of(pdfa4e_added_action_types, type);
}

// Which objects count as an action or additional-actions dictionary.
enum class Shape { Dictionary, DictionaryOrStream };

// Dictionary shape rejects streams outright; DictionaryOrStream also accepts a stream's
// dictionary, as used for field actions, field /AA and outline /A.
const pdf_reader::Dictionary* shaped(const pdf_reader::Object& object, Shape shape) {
    return shape == Shape::Dictionary ? object.as_dictionary() : object.dictionary_or_stream_dictionary();
}

// Only an indirect reference yields an id; a finding about a direct object carries nullopt.
std::optional<PdfObjectId> id_of(const pdf_reader::Object& value) {
    const auto reference = value.as_reference();
    return reference ? std::optional(to_pdf_object_id(*reference)) : std::nullopt;
}

// Outline items of one /First–/Next list are walked in a loop, not nested, so only the
// first sibling reads "{label} sibling"; the k-th reads "{label} sibling {k}".
std::string sibling_label(const std::string& first, std::size_t k) {
    // With first "outline item": k 0 gives "outline item", k 1 "outline item sibling", k 2
    // "outline item sibling 2".
    if (k == 0) return first;
    if (k == 1) return first + " sibling";
    return first + " sibling " + std::to_string(k);
}

// One Inspector serves one run: run moves summary_ out, and the visited sets keep their contents
// afterwards.
class Inspector {
public:
    // Only references are kept, so the document, pages and limits must outlive the Inspector;
    // inspect below keeps it a temporary.
    Inspector(const pdf_reader::Document& document, const std::vector<PageEntry>& pages, const SafetyLimits& limits)
        : document_(document), pages_(pages), limits_(limits) {}

    // The order of steps fixes the order of findings and which label an object shared by two
    // places gets: catalog first, then pages, fields and names. A failing step discards all
    // findings gathered so far.
    Result<ActionSummary, PdfError> run() {
        auto catalog_lookup = resolve_catalog(document_, limits_);
        if (!catalog_lookup) return std::move(catalog_lookup).error();
        const pdf_reader::Dictionary* catalog = catalog_lookup.value().dictionary();
        // A catalog that is not a dictionary yields an empty summary, and pages, fields and names
        // are then skipped too.
        if (!catalog) return ActionSummary{};
        if (auto error = inspect_catalog(*catalog, catalog_lookup.value().root_id)) return std::move(*error);
        // Pages are numbered from 1 in labels and messages, so pages_[0] is "page 1".
        for (std::size_t n = 1; n <= pages_.size(); ++n) {
            if (auto error = inspect_page(pages_[n - 1], n)) return std::move(*error);
        }
        if (auto error = inspect_form_fields(*catalog)) return std::move(*error);
        if (auto error = inspect_javascript_names(*catalog)) return std::move(*error);
        return std::move(summary_);
    }

private:
    // A catalog /AA is a finding by its mere presence, whatever it holds; its triggers and actions
    // are then examined separately.
    std::optional<PdfError> inspect_catalog(const pdf_reader::Dictionary& catalog, std::optional<PdfObjectId> id) {
        if (contains_key(catalog, "AA"))
            add_finding(summary_.catalog_additional_actions,
                        {std::string(rules::catalog_additional_actions.message), id});
        if (const pdf_reader::Object* open = catalog.find("OpenAction")) {
            // The open action starts a chain at depth 0 and must be a true dictionary; a stream
            // here is ignored.
            if (auto error = inspect_action(*open, "catalog /OpenAction", 0, Shape::Dictionary)) return error;
        }
        // Lifecycle triggers are recorded before the actions they hold are inspected, so those
        // findings precede any action findings from the same /AA.
        if (auto error = record_lifecycle_triggers(catalog.find("AA"), catalog_triggers, "catalog /AA")) return error;
        if (auto error = inspect_additional_actions(catalog.find("AA"), catalog_triggers, "catalog /AA", 0,
                                                    Shape::Dictionary))
            return error;
        auto outlines = resolve_optional(document_, catalog.get("Outlines"), limits_.max_reference_depth);
        if (!outlines) return std::move(outlines).error();
        // An absent or unresolvable /Outlines, or a root that is not a dictionary, ends the
        // catalog step without a finding or an error.
        if (!outlines.value()) return std::nullopt;
        const pdf_reader::Dictionary* root = outlines.value()->dictionary_or_stream_dictionary();
        if (!root) return std::nullopt;
        const pdf_reader::Object* first = root->find("First");
        // Top-level items start at depth 0 under the label "outline item".
        return first ? inspect_outline(*first, "outline item", 0) : std::nullopt;
    }

    std::optional<PdfError> inspect_page(const PageEntry& entry, std::size_t n) {
        const auto page = entry.resolve(document_);
        // A page entry that does not resolve is skipped silently, and its annotations with it.
        if (!page) return std::nullopt;
        const std::string page_label = "page " + std::to_string(n);
        if (contains_key(*page, "AA"))
            add_finding(summary_.page_additional_actions,
                        {filled(rules::page_additional_actions.message, {std::to_string(n)}), entry.id()});
        if (auto error = record_lifecycle_triggers(page->find("AA"), page_triggers, page_label + " /AA")) return error;
        if (auto error = inspect_additional_actions(page->find("AA"), page_triggers, page_label + " /AA", 0,
                                                    Shape::Dictionary))
            return error;
        auto annotations = resolve_optional(document_, page->get("Annots"), limits_.max_reference_depth);
        if (!annotations) return std::move(annotations).error();
        if (!annotations.value()) return std::nullopt;
        const pdf_reader::Array* array = annotations.value()->as_array();
        // A /Annots value that is not an array yields no annotations and no error.
        if (!array) return std::nullopt;
        for (std::size_t i = 0; i < array->size(); ++i) {
            // Annotation indexes start at 0 while pages start at 1, for example "annotation 0 on
            // page 1".
            const std::string label = "annotation " + std::to_string(i) + " on " + page_label;
            if (auto error = inspect_annotation((*array)[i], label)) return error;
        }
        return std::nullopt;
    }

    std::optional<PdfError> inspect_annotation(const pdf_reader::Object& value, const std::string& label) {
        const auto reference = value.as_reference();
        // The reference is taken before resolving so that de-duplication and the finding id refer
        // to the object as it is linked from /Annots.
        auto resolved = resolve_optional(document_, value, limits_.max_reference_depth);
        if (!resolved) return std::move(resolved).error();
        if (!resolved.value()) return std::nullopt;
        const pdf_reader::Dictionary* annotation = resolved.value()->as_dictionary();
        if (!annotation) return std::nullopt;
        // The visit is recorded only after the value is known to be a dictionary. An annotation
        // listed on two pages is judged once, under its first label.
        if (reference && !visited_annotations_.insert(*reference).second) return std::nullopt;
        const auto id = id_of(value);

        auto subtype = resolved_name(document_, *annotation, "Subtype", limits_.max_reference_depth);
        if (!subtype) return std::move(subtype).error();
        // Widgets alone are judged for carrying /A or /AA at all; the actions inside are still
        // inspected below for every subtype.
        if (subtype.value() == "Widget") {
            if (contains_key(*annotation, "A"))
                add_finding(summary_.widget_actions, {filled(rules::widget_action.message, 0, {label}), id});
            if (contains_key(*annotation, "AA"))
                add_finding(summary_.widget_additional_actions,
                            {filled(rules::widget_additional_actions.message, {label}), id});
        }
        // Widget triggers are left out of the lifecycle check; a non-widget is checked only for
        // PO, PC, PV and PI.
        if (subtype.value() != "Widget") {
            if (auto error = record_lifecycle_triggers(annotation->find("AA"), annotation_page_triggers, label + " /AA"))
                return error;
        }
        if (const pdf_reader::Object* action = annotation->find("A")) {
            if (auto error = inspect_action(*action, label + " /A", 0, Shape::Dictionary)) return error;
        }
        // The annotation's /AA is walked with all ten annotation keys, each action starting at
        // depth 0.
        return inspect_additional_actions(annotation->find("AA"), annotation_triggers, label + " /AA", 0,
                                          Shape::Dictionary);
    }

    // Beside their additional actions, fields are searched for /A: an action on a field that is
    // not also a Widget on some page is reached by no annotation.
    std::optional<PdfError> inspect_form_fields(const pdf_reader::Dictionary& catalog) {
        auto acro_form = resolve_optional(document_, catalog.get("AcroForm"), limits_.max_reference_depth);
        if (!acro_form) return std::move(acro_form).error();
        if (!acro_form.value()) return std::nullopt;
        const pdf_reader::Dictionary* form = acro_form.value()->dictionary_or_stream_dictionary();
        // The form dictionary may be a stream's dictionary; anything else ends the step without
        // error.
        if (!form) return std::nullopt;
        return for_each_form_field(document_, *form, limits_, [&](const FormField& field) -> std::optional<PdfError> {
            if (contains_key(field.field, "AA"))
                add_finding(summary_.field_additional_actions,
                            {filled(rules::field_additional_actions.message, {field.label}), field.id});
            // The field's own depth is used as the starting depth of its action chains, so a
            // deeply nested field leaves less room for /Next before ReferenceDepth.
            if (auto error = inspect_additional_actions(field.field.find("AA"), field_triggers, field.label + " /AA",
                                                        field.depth, Shape::DictionaryOrStream))
                return error;
            const pdf_reader::Object* action = field.field.find("A");
            // Unlike an annotation's /A, a field's /A may also be a stream's dictionary.
            return action ? inspect_action(*action, field.label + " /A", field.depth, Shape::DictionaryOrStream)
                          : std::nullopt;
        });
    }

    // Document-level JavaScript runs when the document opens, so its actions are judged too.
    std::optional<PdfError> inspect_javascript_names(const pdf_reader::Dictionary& catalog) {
        auto names = resolve_optional(document_, catalog.get("Names"), limits_.max_reference_depth);
        if (!names) return std::move(names).error();
        if (!names.value()) return std::nullopt;
        const pdf_reader::Dictionary* dictionary = names.value()->dictionary_or_stream_dictionary();
        // Without a /JavaScript entry in /Names there is nothing to walk and no error.
        if (!dictionary || !dictionary->contains("JavaScript")) return std::nullopt;
        // Counts each value the walk hands over, from 0 in walk order, to label it "JavaScript
        // name tree entry 0", "... 1" and so on.
        std::size_t index = 0;
        return walk_name_tree(document_, dictionary->get("JavaScript"), limits_, [&](const pdf_reader::Object& value) {
            return inspect_action(value, "JavaScript name tree entry " + std::to_string(index++), 0, Shape::Dictionary);
        });
    }

    // Each of `keys` present in the additional-actions dictionary, named "{label} /{key}".
    std::optional<PdfError> record_lifecycle_triggers(const pdf_reader::Object* value, Keys keys,
                                                      const std::string& label) {
        // Only a dictionary /AA is judged: an absent, unresolvable or stream /AA records nothing.
        if (!value) return std::nullopt;
        auto resolved = resolve_optional(document_, *value, limits_.max_reference_depth);
        if (!resolved) return std::move(resolved).error();
        const pdf_reader::Dictionary* triggers = resolved.value() ? resolved.value()->as_dictionary() : nullptr;
        if (!triggers) return std::nullopt;
        for (const std::string_view key : keys) {
            if (!triggers->contains(key)) continue;
            // For example, "page 2 /AA" and key "O" give the trigger "page 2 /AA /O".
            const std::string trigger = label + " /" + std::string(key);
            // The id is that of the /AA object itself when it is indirect, not that of the
            // catalog, page or annotation holding it.
            add_finding(summary_.lifecycle_triggers, {filled(rules::lifecycle_trigger.message, {trigger}), id_of(*value)});
        }
        return std::nullopt;
    }

    // The shape applies only to the /AA container; each action inside it must be a true
    // dictionary. Every action starts at the depth passed in.
    std::optional<PdfError> inspect_additional_actions(const pdf_reader::Object* value, Keys keys,
                                                       const std::string& label, std::size_t depth, Shape shape) {
        if (!value) return std::nullopt;
        auto resolved = resolve_optional(document_, *value, limits_.max_reference_depth);
        if (!resolved) return std::move(resolved).error();
        if (!resolved.value()) return std::nullopt;
        const pdf_reader::Dictionary* triggers = shaped(*resolved.value(), shape);
        if (!triggers) return std::nullopt;
        for (const std::string_view key : keys) {
            const pdf_reader::Object* action = triggers->find(key);
            if (!action) continue;
            if (auto error = inspect_action(*action, label + " /" + std::string(key), depth, Shape::Dictionary))
                return error;
        }
        return std::nullopt;
    }

    std::optional<PdfError> inspect_action(const pdf_reader::Object& value, const std::string& label, std::size_t depth,
                                           Shape shape) {
        // The depth test comes before any resolving. With a limit of 3, a chain of /Next from
        // depth 0 is accepted through depth 3, and the action at depth 4 fails with
        // ReferenceDepth.
        if (depth > limits_.max_reference_depth) return depth_error();
        const auto reference = value.as_reference();
        auto resolved = resolve_optional(document_, value, limits_.max_reference_depth);
        if (!resolved) return std::move(resolved).error();
        if (!resolved.value()) return std::nullopt;
        const pdf_reader::Dictionary* action = shaped(*resolved.value(), shape);
        if (!action) return std::nullopt;
        // Only indirect actions are de-duplicated, after the object is known to fit the shape; a
        // loop such as A /Next B /Next A stops at A's second visit instead of reaching the depth
        // limit.
        if (reference && !visited_actions_.insert(*reference).second) return std::nullopt;
        const auto id = id_of(value);

        // A missing /S yields nullopt, which every profile check below rejects.
        auto type = resolved_name(document_, *action, "S", limits_.max_reference_depth);
        if (!type) return std::move(type).error();
        const std::optional<std::string>& s = type.value();
        // Rendition media clips are checked before the profile verdicts, and an error there aborts
        // the action without any verdict.
        if (s == "Rendition") {
            if (auto error = inspect_rendition_media_clip(*action, label)) return error;
        }
        // One message serves all four lists; action_rules.cpp picks the lists that become failures
        // for the profile.
        const std::string forbidden_type = filled(rules::action_type.message, {label});
        // For example, "GoToE" is recorded only in the PDF/A-1 list, and "JavaScript" in the
        // PDF/A-1 and PDF/A-2 lists but not the PDF/A-4 ones.
        if (!permitted_by_pdfa1(s)) add_finding(summary_.pdfa1_action_types, {forbidden_type, id});
        if (!permitted_by_pdfa2(s)) add_finding(summary_.pdfa2_action_types, {forbidden_type, id});
        if (!permitted_by_pdfa4(s)) add_finding(summary_.pdfa4_action_types, {forbidden_type, id});
        if (!permitted_by_pdfa4e(s)) add_finding(summary_.pdfa4e_action_types, {forbidden_type, id});
        if (s == "Named") {
            auto named = resolved_name(document_, *action, "N", limits_.max_reference_depth);
            if (!named) return std::move(named).error();
            if (!is_one_of(permitted_named_actions, named.value()))
                add_finding(summary_.named_actions, {filled(rules::named_action.message, {label}), id});
        }
        // Only these two action types carry a file specification that is examined here.
        if (s == "SubmitForm" || s == "GoToR") {
            if (auto error = inspect_action_file_spec(*action, label, id)) return error;
        }
        // /Next is followed last, so the findings of a chain appear in chain order after this
        // action's own.
        return inspect_next(*action, label, depth);
    }

    std::optional<PdfError> inspect_next(const pdf_reader::Dictionary& action, const std::string& label,
                                         std::size_t depth) {
        const pdf_reader::Object* next = action.find("Next");
        if (!next) return std::nullopt;
        auto resolved = resolve_optional(document_, *next, limits_.max_reference_depth);
        if (!resolved) return std::move(resolved).error();
        if (!resolved.value()) return std::nullopt;
        // The unresolved /Next is passed on, not the resolved one, so that inspect_action still
        // sees the reference for de-duplication and the finding id.
        if (resolved.value()->is_dictionary()) return inspect_action(*next, label + " /Next", depth + 1, Shape::Dictionary);
        // Each array entry is one level deeper and labelled by its index, for example "catalog
        // /OpenAction /Next[1]"; a /Next of any other type, a stream included, is ignored.
        if (const pdf_reader::Array* array = resolved.value()->as_array()) {
            for (std::size_t k = 0; k < array->size(); ++k) {
                if (auto error = inspect_action((*array)[k], label + " /Next[" + std::to_string(k) + "]", depth + 1,
                                                Shape::Dictionary))
                    return error;
            }
        }
        return std::nullopt;
    }

    // The file specification of a SubmitForm or GoToR action. An indirect one is examined
    // further by the document's own walk over embedded-file specifications.
    std::optional<PdfError> inspect_action_file_spec(const pdf_reader::Dictionary& action, const std::string& label,
                                                     std::optional<PdfObjectId> id) {
        const pdf_reader::Object* value = action.find("F");
        // An action without /F has no file specification to judge.
        if (!value) return std::nullopt;
        const std::string spec_label = label + " /F";
        auto resolved = resolve_optional(document_, *value, limits_.max_reference_depth);
        if (!resolved) return std::move(resolved).error();
        const pdf_reader::Dictionary* spec =
            resolved.value() ? resolved.value()->dictionary_or_stream_dictionary() : nullptr;
        // Only a specification with /EF, that is, one naming an embedded file, is held to the /F
        // and /UF requirements here.
        if (spec && contains_key(*spec, "EF")) {
            if (!contains_key(*spec, "F") || !contains_key(*spec, "UF"))
                add_finding(summary_.file_specs_missing_f_or_uf,
                            {spec_label + " embedded-file specification is missing /F or /UF", id});
            // Only a direct specification has its strings checked here, since the document-wide
            // walk over embedded-file specifications covers indirect ones.
            if (!value->is_reference()) {
                auto has_f = has_non_empty_string_entry(document_, *spec, "F", limits_.max_reference_depth);
                if (!has_f) return std::move(has_f).error();
                auto has_uf = has_non_empty_string_entry(document_, *spec, "UF", limits_.max_reference_depth);
                if (!has_uf) return std::move(has_uf).error();
                // For example, /F (a.pdf) with an empty /UF passes the presence check above but is
                // recorded here, because has_uf is false.
                if (!(has_f.value() && has_uf.value()))
                    add_finding(summary_.direct_file_specs_with_empty_f_or_uf,
                                {spec_label + " embedded-file specification is missing or has an empty /F or /UF", id});
            }
        }
        // Runs whatever the specification holds; a non-empty result is appended to the
        // embedded-file list under the label "... /F".
        auto embedded = file_spec::inspect(document_, *value, spec_label, limits_.max_reference_depth);
        if (!embedded) return std::move(embedded).error();
        if (embedded.value()) add_finding(summary_.embedded_file_specs, std::move(*embedded.value()));
        return std::nullopt;
    }

    std::optional<PdfError> inspect_rendition_media_clip(const pdf_reader::Dictionary& action, const std::string& label) {
        auto rendition_value = resolve_optional(document_, action.get("R"), limits_.max_reference_depth);
        if (!rendition_value) return std::move(rendition_value).error();
        if (!rendition_value.value()) return std::nullopt;
        const pdf_reader::Dictionary* rendition = rendition_value.value()->dictionary_or_stream_dictionary();
        if (!rendition) return std::nullopt;
        auto type = resolved_name(document_, *rendition, "S", limits_.max_reference_depth);
        if (!type) return std::move(type).error();
        // Only a media rendition (/S /MR) has a media clip to judge; any other rendition type ends
        // the check without a finding.
        if (type.value() != "MR") return std::nullopt;

        // Kept unresolved so that the clip's reference can serve for de-duplication and as the
        // finding id.
        const pdf_reader::Object& clip_value = rendition->get("C");
        auto resolved_clip = resolve_optional(document_, clip_value, limits_.max_reference_depth);
        if (!resolved_clip) return std::move(resolved_clip).error();
        if (!resolved_clip.value()) return std::nullopt;
        const pdf_reader::Dictionary* clip = resolved_clip.value()->dictionary_or_stream_dictionary();
        if (!clip) return std::nullopt;

        auto content_type = resolve_optional(document_, clip->get("CT"), limits_.max_reference_depth);
        if (!content_type) return std::move(content_type).error();
        // An explicit null /CT counts as missing; any other value, even one that is not a string,
        // counts as present.
        const bool has_content_type = content_type.value() && !content_type.value()->is_null();
        auto alt = has_correct_media_clip_alt(*clip);
        if (!alt) return std::move(alt).error();

        const auto reference = clip_value.as_reference();
        // /CT and /Alt are resolved before this test, so their errors surface even for a clip
        // already seen; a clip shared by two Rendition actions is reported once, under the first
        // action's label.
        if (reference && !visited_media_clips_.insert(*reference).second) return std::nullopt;
        const auto clip_id = id_of(clip_value);
        if (!has_content_type)
            add_finding(summary_.media_clips_without_ct,
                        {filled(rules::media_clip_content_type.message, {label}), clip_id});
        if (!alt.value())
            add_finding(summary_.media_clips_without_alt,
                        {filled(rules::media_clip_alt.message, {label}), clip_id});
        return std::nullopt;
    }

    // /Alt holds language and text pairs; every text must be a string of at least one byte.
    Result<bool, PdfError> has_correct_media_clip_alt(const pdf_reader::Dictionary& clip) {
        auto alt = resolve_optional(document_, clip.get("Alt"), limits_.max_reference_depth);
        if (!alt) return std::move(alt).error();
        // A missing /Alt, or one that is not an array or has an odd length, is not correct.
        if (!alt.value()) return false;
        const pdf_reader::Array* pairs = alt.value()->as_array();
        if (!pairs || pairs->size() % 2 != 0) return false;
        // Only the odd indexes, the texts, are checked; the language entries at even indexes are
        // not examined. For example, [(en) (Video)] passes and [(en) ()] fails.
        for (std::size_t i = 1; i < pairs->size(); i += 2) {
            auto text = resolve_optional(document_, (*pairs)[i], limits_.max_reference_depth);
            if (!text) return std::move(text).error();
            const pdf_reader::PdfString* string = text.value() ? text.value()->as_string() : nullptr;
            if (!string || string->bytes.empty()) return false;
        }
        return true;
    }

    // Children nest one level deeper; the siblings of one list are walked in a loop at the
    // depth of the first, so a long flat outline is as good as a short one. Each indirect item
    // is visited once, which ends a /Next or /First chain that loops.
    std::optional<PdfError> inspect_outline(const pdf_reader::Object& first, const std::string& label,
                                            std::size_t depth) {
        // The depth test runs once per list, on entry, because all siblings share the first item's
        // depth.
        if (depth > limits_.max_reference_depth) return depth_error();
        pdf_reader::Object value = first;
        for (std::size_t k = 0;; ++k) {
            const auto reference = value.as_reference();
            auto resolved = resolve_optional(document_, value, limits_.max_reference_depth);
            if (!resolved) return std::move(resolved).error();
            // A sibling that does not resolve to a dictionary ends the rest of this list without
            // error.
            if (!resolved.value()) return std::nullopt;
            const pdf_reader::Dictionary* item = resolved.value()->dictionary_or_stream_dictionary();
            if (!item) return std::nullopt;
            // A second visit to an indirect item ends the list, which stops a /Next or /First
            // chain that loops.
            if (reference && !visited_outline_items_.insert(*reference).second) return std::nullopt;

            const std::string item_label = sibling_label(label, k);
            // Every visited item is recorded whatever it contains, with the id of the link that
            // reached it.
            add_finding(summary_.outline_entries,
                        {filled(structure_content_rules::outline_language.message, {item_label}), id_of(value)});
            if (const pdf_reader::Object* action = item->find("A")) {
                // An outline action may be a stream's dictionary and starts its chain at the
                // item's depth.
                if (auto error = inspect_action(*action, item_label + " /A", depth, Shape::DictionaryOrStream))
                    return error;
            }
            if (const pdf_reader::Object* child = item->find("First")) {
                // For example, the first child of the second top-level item is labelled "outline
                // item sibling child", and its next sibling "outline item sibling child sibling".
                if (auto error = inspect_outline(*child, item_label + " child", depth + 1)) return error;
            }
            const pdf_reader::Object* next = item->find("Next");
            if (!next) return std::nullopt;
            value = *next;  // a copy: `item` lives in `resolved`, which the next round replaces
        }
    }

    // Reports the configured limit, not the depth that was reached.
    PdfError depth_error() const { return PdfError{PdfError::ReferenceDepth{limits_.max_reference_depth}}; }

    // References only: these must outlive the Inspector.
    const pdf_reader::Document& document_;
    const std::vector<PageEntry>& pages_;
    const SafetyLimits& limits_;
    ActionSummary summary_;
    // Each set de-duplicates only its own kind, keyed by object id, and all of them persist for
    // the whole run.
    std::set<pdf_reader::ObjectId> visited_actions_;
    std::set<pdf_reader::ObjectId> visited_annotations_;
    std::set<pdf_reader::ObjectId> visited_outline_items_;
    std::set<pdf_reader::ObjectId> visited_media_clips_;
};

}  // namespace

// A fresh Inspector for each call, so visited sets never carry over between documents.
Result<ActionSummary, PdfError> inspect(const pdf_reader::Document& document, const std::vector<PageEntry>& pages,
                                        const SafetyLimits& limits) {
    return Inspector(document, pages, limits).run();
}

}  // namespace zezav_ivoridovid::actions
