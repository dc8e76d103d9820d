/*
 * Collects the form findings into a FormSummary in two passes that share one FormInspector and its
 * AnnotationStructure. inspect first reads the catalog's AcroForm: /NeedAppearances, dynamic XFA
 * and, through the shared field walk, the language behind each field's /TU. It then visits every
 * page annotation and checks those whose /Subtype is Widget for tagging, a description and an
 * appearance. Each finding holds a message and, where known, an object id, and the rules in
 * form_rules aggregate these lists. The first error from any step ends inspection without a
 * summary.
 */
#include "zezav_ivoridovid/forms/form_inspection.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "zezav_ivoridovid/annotations/annotation_geometry.hpp"
#include "zezav_ivoridovid/annotations/annotation_structure.hpp"
#include "zezav_ivoridovid/catalog/resolve_catalog.hpp"
#include "zezav_ivoridovid/content_support/page_annotations.hpp"
#include "zezav_ivoridovid/forms/form_field_walk.hpp"
#include "zezav_ivoridovid/forms/form_rules.hpp"
#include "zezav_ivoridovid/forms/xfa_dynamic.hpp"
#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"
#include "zezav_ivoridovid/object_resolution/walk_inherited.hpp"

namespace zezav_ivoridovid::forms {
namespace {

namespace rules = form_rules;

// 2^-52: a widget /Rect this narrow in both directions has no area and needs no appearance.
constexpr double zero_widget_extent = 2.220446049250313e-16;

// Field labels grow with the depth of the tree. Past the first two entries a list's report
// cannot change (two different fields never share a label), so later entries are not kept.
constexpr std::size_t kept_field_findings = 2;

// A missing key yields an empty optional, not an error; a present entry is resolved through
// references within the depth limit.
Result<std::optional<pdf_reader::Object>, PdfError> resolved_entry(const pdf_reader::Document& document,
                                                                   const pdf_reader::Dictionary& dictionary,
                                                                   std::string_view key, const SafetyLimits& limits) {
    const pdf_reader::Object* entry = dictionary.find(key);
    if (!entry) return std::optional<pdf_reader::Object>();
    return resolve_optional(document, *entry, limits.max_reference_depth);
}

// A missing key and an explicit null both give false; any other value, even an empty string, gives
// true.
Result<bool, PdfError> present_and_not_null(const pdf_reader::Document& document,
                                            const pdf_reader::Dictionary& dictionary, std::string_view key,
                                            const SafetyLimits& limits) {
    auto value = resolved_entry(document, dictionary, key, limits);
    if (!value) return std::move(value).error();
    return value.value() && !value.value()->is_null();
}

// True only when /Rect reads as a rectangle whose width and height are both within
// zero_widget_extent: [5 5 5 5] is zero, [5 5 5 9] is not. An absent or unreadable /Rect gives
// false, so such a widget still needs an appearance.
Result<bool, PdfError> zero_widget_rect(const pdf_reader::Document& document, const pdf_reader::Dictionary& widget,
                                        const SafetyLimits& limits) {
    auto rect = resolved_entry(document, widget, "Rect", limits);
    if (!rect) return std::move(rect).error();
    if (!rect.value()) return false;
    const auto r = rectangle(*rect.value());
    return r && std::fabs((*r)[0] - (*r)[2]) <= zero_widget_extent &&
           std::fabs((*r)[1] - (*r)[3]) <= zero_widget_extent;
}

// Holds references to the document, limits and summary, which must outlive it. structure_ serves
// both the field-language checks and the widget checks.
class FormInspector {
public:
    FormInspector(const pdf_reader::Document& document, const SafetyLimits& limits, FormSummary& summary)
        : document_(document), limits_(limits), structure_(document, limits), summary_(summary) {}

    std::optional<PdfError> inspect_acro_form() {
        auto catalog_lookup = resolve_catalog(document_, limits_);
        if (!catalog_lookup) return std::move(catalog_lookup).error();
        const pdf_reader::Dictionary* catalog = catalog_lookup.value().dictionary();
        if (!catalog) return std::nullopt;
        const pdf_reader::Object* entry = catalog->find("AcroForm");
        if (!entry) return std::nullopt;
        // Read from the unresolved entry: a referenced AcroForm gives its object id to these
        // findings, an inline one gives none.
        const auto reference = entry->as_reference();
        const std::optional<PdfObjectId> id =
            reference ? std::optional<PdfObjectId>(to_pdf_object_id(*reference)) : std::nullopt;
        auto resolved = resolve_optional(document_, *entry, limits_.max_reference_depth);
        if (!resolved) return std::move(resolved).error();
        if (!resolved.value()) return std::nullopt;
        const pdf_reader::Dictionary* acro_form = resolved.value()->dictionary_or_stream_dictionary();
        if (!acro_form) return std::nullopt;

        auto need_appearances = resolved_entry(document_, *acro_form, "NeedAppearances", limits_);
        if (!need_appearances) return std::move(need_appearances).error();
        // As the rule message states, true and non-boolean values are reported, e.g.
        // /NeedAppearances 1; false, null and absence are not.
        if (const auto& value = need_appearances.value(); value && !value->is_null() && value->as_boolean() != false)
            summary_.need_appearances.push_back({std::string(rules::need_appearances.message), id});

        const pdf_reader::Object* xfa = acro_form->find("XFA");
        // The raw /XFA entry goes unresolved to xfa_is_dynamic, or nullopt when missing; its
        // errors end the inspection.
        auto dynamic = xfa_is_dynamic(document_, xfa ? std::optional<pdf_reader::Object>(*xfa) : std::nullopt, limits_);
        if (!dynamic) return std::move(dynamic).error();
        if (dynamic.value()) summary_.dynamic_xfa.push_back({std::string(rules::dynamic_xfa.message), id});

        // Only the key's presence counts. It is computed once and captured by every field visit
        // below.
        const bool catalog_lang = contains_key(*catalog, "Lang");
        return for_each_form_field(document_, *acro_form, limits_, [&](const FormField& field) {
            return inspect_field_language(field, catalog_lang);
        });
    }

    std::optional<PdfError> inspect_widget(const PageAnnotation& widget) {
        auto subtype = resolved_name(document_, widget.annotation, "Subtype", limits_.max_reference_depth);
        if (!subtype) return std::move(subtype).error();
        // Other annotations give neither a finding nor an error.
        if (subtype.value() != "Widget") return std::nullopt;

        auto flags = resolved_integer(document_, widget.annotation, "F", limits_.max_reference_depth);
        if (!flags) return std::move(flags).error();
        // Value 2 in /F is the Hidden annotation flag; a missing /F counts as not hidden.
        const bool hidden = flags.value() && (*flags.value() & 2) != 0;
        auto outside = annotation_is_outside_crop_box(document_, widget.page, widget.annotation, limits_);
        if (!outside) return std::move(outside).error();
        // Looked up for every widget, hidden ones included, since /Alt below is read from this
        // element.
        auto element = structure_.structure_element(widget.annotation);
        if (!element) return std::move(element).error();
        const bool visible = !hidden && !outside.value();

        if (visible) {
            auto type = structure_.standard_type(element.value());
            if (!type) return std::move(type).error();
            // Any standard type other than Form is reported, for visible widgets only.
            if (type.value() != "Form")
                summary_.widget_not_tagged_form.push_back(annotation_finding(widget, rules::widget_form_tag));
        }
        bool alt = false;
        if (element.value()) {
            auto found = has_non_empty_string_entry(document_, *element.value(), "Alt", limits_.max_reference_depth);
            if (!found) return std::move(found).error();
            alt = found.value();
        }
        // /TU is looked up only when /Alt is missing, so a non-empty /Alt on the element is enough
        // on its own.
        if (visible && !alt) {
            auto tu = widget_has_non_empty_tu(document_, widget.annotation, limits_);
            if (!tu) return std::move(tu).error();
            if (!tu.value())
                summary_.widget_without_tu_or_alt.push_back(annotation_finding(widget, rules::tu_alt));
        }

        auto zero = zero_widget_rect(document_, widget.annotation, limits_);
        if (!zero) return std::move(zero).error();
        auto appearance = resolved_entry(document_, widget.annotation, "AP", limits_);
        if (!appearance) return std::move(appearance).error();
        const bool has_appearance = appearance.value() && appearance.value()->is_dictionary();
        // Unlike the tagging and description checks, this one does not depend on visibility. Only
        // a zero-size /Rect exempts a widget whose /AP does not resolve to a dictionary.
        if (!has_appearance && !zero.value())
            summary_.widget_without_appearance.push_back(annotation_finding(widget, rules::widget_appearance));
        return std::nullopt;
    }

private:
    // Runs as the field-walk visitor for each field. Here /TU only has to be present and non-null,
    // even if empty. The finding is dropped when the field's structure element has a non-null
    // /Lang or the catalog has /Lang, and once kept_field_findings findings are already kept.
    std::optional<PdfError> inspect_field_language(const FormField& field, bool catalog_lang) {
        auto element = structure_.structure_element(field.field);
        if (!element) return std::move(element).error();
        bool lang = false;
        if (element.value()) {
            auto found = present_and_not_null(document_, *element.value(), "Lang", limits_);
            if (!found) return std::move(found).error();
            lang = found.value();
        }
        auto tu = present_and_not_null(document_, field.field, "TU", limits_);
        if (!tu) return std::move(tu).error();
        if (tu.value() && !lang && !catalog_lang && summary_.tu_without_language.size() < kept_field_findings)
            summary_.tu_without_language.push_back(
                {filled(rules::tu_language.message, {field.label}), field.id});
        return std::nullopt;
    }

    const pdf_reader::Document& document_;
    const SafetyLimits& limits_;
    AnnotationStructure structure_;
    FormSummary& summary_;
};

}  // namespace

// The /TU search starts at /Parent when it has /FT, which makes it a field. Otherwise the widget
// itself is taken as the field, as with a merged field and widget dictionary.
Result<bool, PdfError> widget_has_non_empty_tu(const pdf_reader::Document& document,
                                               const pdf_reader::Dictionary& widget, const SafetyLimits& limits) {
    auto parent = resolved_entry(document, widget, "Parent", limits);
    if (!parent) return std::move(parent).error();
    const pdf_reader::Dictionary* parent_field =
        parent.value() ? parent.value()->dictionary_or_stream_dictionary() : nullptr;
    const pdf_reader::Dictionary& start = parent_field && parent_field->contains("FT") ? *parent_field : widget;
    // Any /TU the walk passes to the callback gets an answer: a non-empty string gives true, an
    // empty string or a non-string gives false. With no /TU at all the walk yields nothing, and
    // value_or turns that into false.
    auto tu = walk_inherited(document, start, "TU", limits.max_reference_depth, [](const pdf_reader::Object& value) {
        const pdf_reader::PdfString* text = value.as_string();
        return std::optional<bool>(text && !text->bytes.empty());
    });
    if (!tu) return std::move(tu).error();
    return tu.value().value_or(false);
}

Result<FormSummary, PdfError> inspect(const pdf_reader::Document& document, const std::vector<PageEntry>& pages,
                                      const SafetyLimits& limits) {
    FormSummary summary;
    FormInspector inspector(document, limits, summary);
    // The AcroForm pass runs before the widgets; an error there skips the page pass.
    if (auto error = inspector.inspect_acro_form()) return std::move(*error);
    // The page annotations get their own visited set, apart from the field walk's.
    Visited visited;
    const auto visit = [&](const PageAnnotation& widget) { return inspector.inspect_widget(widget); };
    if (auto error = for_each_page_annotation(document, pages, limits, visited, visit)) return std::move(*error);
    return summary;
}

}  // namespace zezav_ivoridovid::forms
