/*
 * Applies the per-element structure rules during one walk of the structure tree, recording
 * failures into the summary's element and table findings. inspect runs once per visited element.
 * It checks /Lang against each tag grammar, TOC and TOCI parentage, heading kids and /S encoding.
 * It passes type-specific rules to inspect_type, which hands table rules to the table inspection
 * functions through a context built on this instance's grid budget. It then checks that text
 * entries have a language. The last heading level and the Note identifiers span the whole walk and
 * live in the instance. finish must run after the last visit.
 */
#include "zezav_ivoridovid/structure/element_inspection.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "zezav_ivoridovid/content/content_rules.hpp"
#include "zezav_ivoridovid/language/lang_entry_inspection.hpp"
#include "zezav_ivoridovid/language/language_tags.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"
#include "zezav_ivoridovid/structure/attribute_role.hpp"
#include "zezav_ivoridovid/structure/direct_structure_kids.hpp"
#include "zezav_ivoridovid/structure/structure_messages.hpp"
#include "zezav_ivoridovid/structure/table_inspection.hpp"
#include "zezav_ivoridovid/text/utf8_text.hpp"

namespace zezav_ivoridovid {
namespace {

namespace messages = structure_messages;

// The grid layouts of one walk may touch this many slots per allowed object.
constexpr std::size_t grid_slots_per_object = 16;

void add(std::vector<RuleFailure>& list, std::string_view message, std::optional<PdfObjectId> id) {
    list.push_back({std::string(message), id});
}

// A missing type never matches, so callers treat an unresolved type as outside every list.
bool is_one_of(std::optional<std::string_view> type, std::initializer_list<std::string_view> types) {
    return type && std::find(types.begin(), types.end(), *type) != types.end();
}

bool any_kid(const std::vector<StructureKid>& kids, auto&& predicate) {
    return std::any_of(kids.begin(), kids.end(), predicate);
}

// A Caption among the kids after the first.
bool has_caption_after_first(const std::vector<StructureKid>& kids) {
    // Starting at min(1, size) keeps an empty list from stepping past end: [Caption, P, Caption]
    // is true (index 2), while [Caption, P] is false.
    return std::any_of(kids.begin() + std::min<std::size_t>(1, kids.size()), kids.end(),
                       [](const StructureKid& kid) { return kid.type == "Caption"; });
}

// H1 to H6: the digit; else none.
std::optional<int> numbered_heading_level(std::optional<std::string_view> type) {
    // "H3" gives 3; "H", "H7" and "H10" give none, so plain H is not a numbered heading.
    if (!type || type->size() != 2 || (*type)[0] != 'H' || (*type)[1] < '1' || (*type)[1] > '6') return std::nullopt;
    return (*type)[1] - '0';
}

// The key resolves to a string (of any length).
Result<bool, PdfError> has_string_entry(const pdf_reader::Document& document, const pdf_reader::Dictionary& dictionary,
                                        std::string_view key, std::size_t depth) {
    const pdf_reader::Object* value = dictionary.find(key);
    if (!value) return false;
    auto resolved = resolve_optional(document, *value, depth);
    if (!resolved) return std::move(resolved).error();
    // An empty string counts, unlike /Alt in inspect_alternative_text.
    return resolved.value() && resolved.value()->is_string();
}

}  // namespace

// The grid budget is the object limit times 16; for example 1000 allowed objects allow 16000 grid
// slots for the tables of this walk.
ElementInspection::ElementInspection(const pdf_reader::Document& document, const RoleMap& role_map,
                                     const pdf_reader::Dictionary& struct_tree_root, const SafetyLimits& limits,
                                     StructureTreeSummary& summary)
    : document_(document),
      role_map_(role_map),
      struct_tree_root_(struct_tree_root),
      limits_(limits),
      summary_(summary),
      findings_(summary.element_findings),
      grid_budget_(limits.max_object_count * grid_slots_per_object) {}

void inspect_language_tags(const pdf_reader::Dictionary& dictionary, const pdf_reader::Document& document,
                           const SafetyLimits& limits, std::string_view where, std::optional<PdfObjectId> id,
                           StructureElementFindings& findings) {
    const LanguageTagCheck checks[] = {
        {is_language_tag, content_rules::level_a_language, &findings.language_tag_rfc1766},
        {is_language_tag_pdfa23, content_rules::level_a_language, &findings.language_tag_pdfa23},
        {is_language_tag_pdfua1, content_rules::language_tag, &findings.language_tag_pdfua1},
    };
    // Each grammar is judged on its own, so one tag can pass one grammar and fail another, adding
    // to that grammar's list only.
    for (const auto& [grammar, rule, list] : checks) {
        if (auto finding = inspect_dictionary_with(dictionary, document, limits, where, id, grammar, rule.message))
            list->push_back(std::move(*finding));
    }
}

std::optional<PdfError> ElementInspection::inspect(const ElementVisit& visit) {
    inspect_language_tags(visit.element, document_, limits_, "structure element", visit.id, findings_);

    // Compares the /S as written, not the resolved type. An element with no parent type is
    // reported too.
    if (visit.written_type == "TOCI" && visit.parent_type != "TOC") add(findings_.toci_parent, messages::toci_parent, visit.id);

    auto kids = direct_structure_kids(document_, visit.element, role_map_, limits_);
    if (!kids) return std::move(kids).error();
    // inspect_type may return early for some types; that skips only its own later checks, and the
    // checks below still run.
    if (visit.type) {
        if (auto error = inspect_type(visit, kids.value())) return error;
    }
    // Only kids with a resolved type are judged; a kid whose /S maps to no standard type is not
    // reported here.
    if (visit.parent_type == "TOC" && visit.type && !is_one_of(visit.type, {"TOC", "TOCI", "Caption"}))
        add(findings_.toc_kids, messages::toc_kids, visit.id);
    const auto headings =
        std::count_if(kids.value().begin(), kids.value().end(), [](const StructureKid& kid) { return kid.type == "H"; });
    // Reported on the parent, once, however many H kids it has beyond two.
    if (headings >= 2) add(findings_.heading_child_count, messages::heading_child_count, visit.id);
    // Checks the raw /S bytes as written, before any role mapping.
    if (!is_valid_utf8(visit.written_type))
        add(findings_.structure_type_not_utf8, messages::structure_type_not_utf8, visit.id);
    return inspect_language(visit);
}

void ElementInspection::finish() {
    // H findings are kept only if the walk met some H1 to H6; a document using only plain H loses
    // them all.
    if (!numbered_heading_present_) findings_.heading_structure.clear();
}

std::optional<PdfError> ElementInspection::inspect_type(const ElementVisit& visit,
                                                        const std::vector<StructureKid>& kids) {
    const std::string_view type = *visit.type;
    const auto id = visit.id;
    TableFindings& tables = summary_.table_findings;
    const TableContext table_context{document_, role_map_, limits_, grid_budget_, tables};
    // A missing parent type fails every list, so an element of these types at the top of the tree
    // is reported.
    const auto require_parent = [&](std::initializer_list<std::string_view> parents, std::vector<RuleFailure>& list,
                                    std::string_view message) {
        if (!is_one_of(visit.parent_type, parents)) add(list, message, id);
    };

    if (type == "H") add(findings_.heading_structure, messages::heading_structure, id);
    if (type == "TR") {
        require_parent({"Table", "THead", "TBody", "TFoot"}, tables.tr_parent, messages::tr_parent);
        // A TR returns after its kids are checked; no later check applies to TR.
        return inspect_table_row_kids(table_context, visit.element, id);
    }
    if (type == "LI") require_parent({"L"}, findings_.li_parent, messages::li_parent);
    if (type == "TH") require_parent({"TR"}, tables.th_parent, messages::th_parent);
    if (type == "TD") require_parent({"TR"}, tables.td_parent, messages::td_parent);
    if (const auto level = numbered_heading_level(type)) inspect_heading_level(visit, *level);
    if (type == "Form") return inspect_form(visit);
    if (type == "LBody") require_parent({"LI"}, findings_.lbody_parent, messages::lbody_parent);
    // One branch serves all three section types, picking the list and message that match the type.
    if (type == "THead" || type == "TBody" || type == "TFoot") {
        const bool head = type == "THead", body = type == "TBody";
        require_parent({"Table"}, head ? tables.thead_parent : body ? tables.tbody_parent : tables.tfoot_parent,
                       head ? messages::thead_parent : body ? messages::tbody_parent : messages::tfoot_parent);
        return inspect_table_section_kids(table_context, visit.element, id,
                                          head ? tables.thead_kids : body ? tables.tbody_kids : tables.tfoot_kids,
                                          head ? messages::thead_kids : body ? messages::tbody_kids : messages::tfoot_kids);
    }
    if (type == "Figure")
        return inspect_alternative_text(visit, findings_.figure_alternative_text, messages::figure_alternative_text);
    if (type == "Formula")
        return inspect_alternative_text(visit, findings_.formula_alternative_text, messages::formula_alternative_text);
    if (type == "Note") return inspect_note(visit);
    // Only TOC reaches this point; the earlier returns cover the other types that have their own
    // checks.
    if (type == "TOC" && has_caption_after_first(kids)) add(findings_.toc_caption, messages::toc_caption, id);
    if (type == "L") {
        if (has_caption_after_first(kids)) add(findings_.l_caption, messages::l_caption, id);
        if (any_kid(kids, [](const StructureKid& kid) { return !is_one_of(kid.type, {"L", "LI", "Caption"}); }))
            add(findings_.l_kids, messages::l_kids, id);
    }
    // Kids with an unresolved type also count as not Lbl or LBody, and so are reported.
    if (type == "LI" && any_kid(kids, [](const StructureKid& kid) { return !is_one_of(kid.type, {"Lbl", "LBody"}); }))
        add(findings_.li_kids, messages::li_kids, id);
    if (type == "Table") return inspect_table(table_context, visit.element, id);
    return std::nullopt;
}

// Without a /Role among its own attributes or those of its classes, a Form holds exactly one
// object reference, to a Widget annotation.
std::optional<PdfError> ElementInspection::inspect_form(const ElementVisit& visit) {
    const std::size_t depth = limits_.max_reference_depth;
    auto own_role = attributes_contain_role(document_, visit.element.get("A"), limits_);
    if (!own_role) return std::move(own_role).error();
    // A /Role in the element's own attributes ends the check before any class or kid is looked at.
    if (own_role.value()) return std::nullopt;

    auto classes = resolve_optional(document_, visit.element.get("C"), depth);
    if (!classes) return std::move(classes).error();
    auto class_map = resolve_optional(document_, struct_tree_root_.get("ClassMap"), depth);
    if (!class_map) return std::move(class_map).error();
    // A missing or non-dictionary /ClassMap skips the class search and goes straight to the kid
    // check.
    const pdf_reader::Dictionary* map = class_map.value() ? class_map.value()->as_dictionary() : nullptr;
    if (classes.value() && map) {
        std::vector<pdf_reader::Object> names;
        if (const pdf_reader::Array* array = classes.value()->as_array()) {
            // At most max_object_count class names are looked at.
            names.assign(array->begin(), array->begin() + std::min(array->size(), limits_.max_object_count));
        } else {
            names.push_back(*classes.value());
        }
        for (const pdf_reader::Object& name : names) {
            auto resolved = resolve_optional(document_, name, depth);
            if (!resolved) return std::move(resolved).error();
            // Class entries that do not resolve to names are skipped, not errors.
            const std::string* class_name = resolved.value() ? resolved.value()->as_name() : nullptr;
            if (!class_name) continue;
            auto role = attributes_contain_role(document_, map->get(*class_name), limits_);
            if (!role) return std::move(role).error();
            // The first class whose attributes hold a /Role exempts the Form.
            if (role.value()) return std::nullopt;
        }
    }

    auto kids = resolve_optional(document_, visit.element.get("K"), depth);
    if (!kids) return std::move(kids).error();
    std::optional<pdf_reader::Object> only_kid;
    if (kids.value()) {
        const pdf_reader::Array* array = kids.value()->as_array();
        // Only a single kid, or an array of exactly one entry, is a candidate; an empty /K or two
        // kids leave none and are reported below.
        if (!array) only_kid = *kids.value();
        else if (array->size() == 1) only_kid = array->front();
    }
    bool widget = false;
    if (only_kid) {
        auto kid = resolve_optional(document_, *only_kid, depth);
        if (!kid) return std::move(kid).error();
        const pdf_reader::Dictionary* reference = kid.value() ? kid.value()->as_dictionary() : nullptr;
        // The kid must be an OBJR dictionary whose /Obj resolves to a dictionary with /Subtype
        // /Widget; an MCID or any other kid is reported.
        if (reference && reference->get("Type").is_name("OBJR")) {
            auto object = resolve_optional(document_, reference->get("Obj"), depth);
            if (!object) return std::move(object).error();
            const pdf_reader::Dictionary* annotation = object.value() ? object.value()->as_dictionary() : nullptr;
            widget = annotation && annotation->get("Subtype").is_name("Widget");
        }
    }
    if (!widget) add(findings_.form_children, messages::form_children, visit.id);
    return std::nullopt;
}

// A non-empty /Alt string, or an /ActualText string of any length.
std::optional<PdfError> ElementInspection::inspect_alternative_text(const ElementVisit& visit,
                                                                    std::vector<RuleFailure>& list,
                                                                    std::string_view message) {
    const std::size_t depth = limits_.max_reference_depth;
    // A non-empty /Alt suffices; an empty or missing /Alt falls back to /ActualText, which counts
    // even when empty.
    auto alt = has_non_empty_string_entry(document_, visit.element, "Alt", depth);
    if (!alt) return std::move(alt).error();
    if (alt.value()) return std::nullopt;
    auto actual_text = has_string_entry(document_, visit.element, "ActualText", depth);
    if (!actual_text) return std::move(actual_text).error();
    if (!actual_text.value()) add(list, message, visit.id);
    return std::nullopt;
}

std::optional<PdfError> ElementInspection::inspect_note(const ElementVisit& visit) {
    // The dictionary node is the Note's identity: the document keeps one per object, and a
    // direct Note is reached again only through its (same) parent.
    if (!notes_seen_.insert(&visit.element).second) return std::nullopt;
    auto id = resolve_optional(document_, visit.element.get("ID"), limits_.max_reference_depth);
    if (!id) return std::move(id).error();
    const pdf_reader::PdfString* text = id.value() ? id.value()->as_string() : nullptr;
    // A missing, non-string or empty /ID is reported as absent and takes no part in the uniqueness
    // check.
    if (!text || text->bytes.empty()) {
        add(findings_.note_id, messages::note_id, visit.id);
        return std::nullopt;
    }
    // Keeps the first Note with each identifier. With three Notes sharing "n1", the second visit
    // reports the first and itself, and the third visit reports only itself: one finding per Note.
    const auto [first, added] = note_ids_.try_emplace(text->bytes, visit.id);
    if (added) return std::nullopt;
    // The first Note is reported once only, however many later Notes reuse its identifier.
    if (reported_note_ids_.insert(text->bytes).second)
        add(findings_.note_id_unique, messages::note_id_unique, first->second);
    add(findings_.note_id_unique, messages::note_id_unique, visit.id);
    return std::nullopt;
}

// Levels follow each other without gaps, in walk order across the document, starting at H1.
void ElementInspection::inspect_heading_level(const ElementVisit& visit, int level) {
    // The first numbered heading must be H1, and each later one may rise at most one level. H1
    // then H3 reports H3; falling from H3 to H1 is never reported.
    const bool skips = heading_seen_ ? level > last_heading_level_ + 1 : level != 1;
    if (skips)
        findings_.heading_nesting.push_back(
            {filled(messages::heading_nesting, {std::to_string(level)}), visit.id});
    // The level is updated even after a skip, so H1, H3, H4 reports only H3.
    heading_seen_ = true;
    last_heading_level_ = level;
    numbered_heading_present_ = true;
}

// /ActualText, /Alt and /E strings need a language from the element or an element above it.
std::optional<PdfError> ElementInspection::inspect_language(const ElementVisit& visit) {
    // Any /Lang on the element or above it, whatever its value, removes all three checks.
    if (visit.inherited_language || visit.element.contains("Lang")) return std::nullopt;
    const struct {
        std::string_view key;
        std::vector<RuleFailure>& list;
        std::string_view message;
    } texts[] = {
        {"ActualText", findings_.actual_text_language, messages::actual_text_language},
        {"Alt", findings_.alt_text_language, messages::alt_text_language},
        {"E", findings_.e_text_language, messages::e_text_language},
    };
    for (const auto& text : texts) {
        auto present = has_string_entry(document_, visit.element, text.key, limits_.max_reference_depth);
        if (!present) return std::move(present).error();
        // Each text entry present, even empty, is reported into its own list, so one element can
        // add up to three findings.
        if (present.value()) add(text.list, text.message, visit.id);
    }
    return std::nullopt;
}

}  // namespace zezav_ivoridovid
