/*
 * Inspects every annotation for PDF/A subtype, flag, opacity, color and appearance rules and for
 * PDF/UA tagging rules, and collects the findings into an AnnotationSummary. inspect first checks
 * /Tabs on each page that has annotations. It then lets for_each_page_annotation call
 * inspect_annotation once per annotation. The inspector points current_ at the annotation being
 * visited, and add builds every finding from it. It also caches the visible page box while the
 * walk stays on one page. The first PdfError ends the run and discards the summary.
 */
#include "zezav_ivoridovid/annotations/annotation_inspection.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "zezav_ivoridovid/annotations/annotation_geometry.hpp"
#include "zezav_ivoridovid/annotations/annotation_rules.hpp"
#include "zezav_ivoridovid/annotations/annotation_structure.hpp"
#include "zezav_ivoridovid/content_support/page_annotations.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/object_resolution/walk_inherited.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"

namespace zezav_ivoridovid::annotations {
namespace {

namespace rules = annotation_rules;

// Subtypes accepted by PDF/A-1. PDF/A-2/3 accept these together with pdfa2_only_subtypes.
constexpr std::string_view pdfa1_subtypes[] = {
    "Text",     "Link",      "FreeText", "Line",  "Square", "Circle", "Highlight", "Underline",
    "Squiggly", "StrikeOut", "Stamp",    "Ink",   "Popup",  "Widget", "PrinterMark", "TrapNet",
};
constexpr std::string_view pdfa2_only_subtypes[] = {"Caret", "Polygon", "PolyLine", "FileAttachment", "Redact",
                                                    "Watermark"};
// PDF/A-4 takes the PDF/A-2/3 set with PDF 2.0's Projection; file attachments belong to PDF/A-4f,
// 3D and rich media to PDF/A-4e.
constexpr std::string_view pdfa4_only_subtypes[] = {"Projection"};
constexpr std::string_view pdfa4e_only_subtypes[] = {"3D", "RichMedia"};

// 2^-23: an opacity this close to 1 is taken as 1.
constexpr float opacity_tolerance = 1.1920929e-7f;

// Bits of the annotation /F value: Invisible is 1, Hidden is 2 and Print is 4. print_only means
// Print is set with Invisible and Hidden clear.
constexpr int hidden_flag = 2;
constexpr int print_flags_mask = 7;  // Invisible, Hidden, Print
constexpr int print_only = 4;
constexpr int no_view_flag = 32;
constexpr int toggle_no_view_flag = 256;
constexpr std::int64_t push_button_flag = 1 << 16;  // field flag Pushbutton

bool listed(std::string_view name, std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A missing /Subtype is in no set, so it fails every version's subtype rule.
bool in_pdfa1_set(const std::optional<std::string>& subtype) { return subtype && listed(*subtype, pdfa1_subtypes); }

bool in_pdfa2_set(const std::optional<std::string>& subtype) {
    return subtype && (listed(*subtype, pdfa1_subtypes) || listed(*subtype, pdfa2_only_subtypes));
}

bool in_pdfa4_set(const std::optional<std::string>& subtype) {
    // FileAttachment is in the PDF/A-2 set but is left out here, so it is judged by the PDF/A-4f
    // finding instead.
    return subtype && *subtype != "FileAttachment" && (in_pdfa2_set(subtype) || listed(*subtype, pdfa4_only_subtypes));
}

// The resolved value of a key looked up directly; none when absent or unresolvable.
Result<std::optional<pdf_reader::Object>, PdfError> resolved_entry(const pdf_reader::Document& document,
                                                                   const pdf_reader::Dictionary& dictionary,
                                                                   std::string_view key, const SafetyLimits& limits) {
    const pdf_reader::Object* entry = dictionary.find(key);
    if (!entry) return std::optional<pdf_reader::Object>();
    return resolve_optional(document, *entry, limits.max_reference_depth);
}

// The key is present and resolves to an array, of any length.
Result<bool, PdfError> contains_array(const pdf_reader::Document& document, const pdf_reader::Dictionary& dictionary,
                                      std::string_view key, const SafetyLimits& limits) {
    auto value = resolved_entry(document, dictionary, key, limits);
    if (!value) return std::move(value).error();
    return value.value() && value.value()->is_array();
}

// Some value of the dictionary resolves to a stream.
Result<bool, PdfError> contains_appearance_stream(const pdf_reader::Document& document,
                                                  const pdf_reader::Dictionary& dictionary,
                                                  const SafetyLimits& limits) {
    for (const auto& entry : dictionary) {
        auto value = resolve_optional(document, entry.value, limits.max_reference_depth);
        if (!value) return std::move(value).error();
        if (value.value() && value.value()->is_stream()) return true;
    }
    return false;
}

// add reads current_, so findings may only be added while inspect_annotation is running.
// inspect_tabs records its findings directly.
class AnnotationInspector {
public:
    AnnotationInspector(const pdf_reader::Document& document, bool catalog_has_lang, const SafetyLimits& limits,
                        AnnotationSummary& summary)
        : document_(document), catalog_has_lang_(catalog_has_lang), limits_(limits), structure_(document, limits),
          summary_(summary) {}

    // Pages that do not resolve are skipped. Only pages whose own /Annots is a non-empty array are
    // checked, and their /Tabs is read on the page itself, not inherited. A missing or non-name
    // /Tabs, or any name but S, gives a finding with the 1-based page number, for example "3" for
    // the third entry.
    std::optional<PdfError> inspect_tabs(const std::vector<PageEntry>& pages) {
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const auto page = pages[i].resolve(document_);
            if (!page) continue;
            auto annots = resolved_entry(document_, *page, "Annots", limits_);
            if (!annots) return std::move(annots).error();
            if (!annots.value() || !annots.value()->is_array() || annots.value()->as_array()->empty()) continue;
            auto tabs = resolved_name(document_, *page, "Tabs", limits_.max_reference_depth);
            if (!tabs) return std::move(tabs).error();
            if (tabs.value() == "S") continue;
            const std::string number = std::to_string(i + 1);
            summary_.pages_without_tabs.push_back({filled(rules::page_tabs.message, {number}), pages[i].id(), i + 1});
        }
        return std::nullopt;
    }

    std::optional<PdfError> inspect_annotation(const PageAnnotation& visited) {
        current_ = &visited;
        const pdf_reader::Dictionary& annotation = visited.annotation;
        const std::size_t depth = limits_.max_reference_depth;

        // The checks below run in a fixed order: subtype, accessibility, version subtypes, 3D,
        // language, opacity, flags, color, then appearance. Each resolution error returns at once.
        auto subtype_result = resolved_name(document_, annotation, "Subtype", depth);
        if (!subtype_result) return std::move(subtype_result).error();
        const std::optional<std::string> subtype = std::move(subtype_result).value();
        if (!in_pdfa1_set(subtype)) add(summary_.pdfa1_subtype, rules::subtype);

        auto flags = resolved_integer(document_, annotation, "F", depth);
        if (!flags) return std::move(flags).error();
        const std::optional<std::int64_t> f = flags.value();
        // A missing /F counts as not hidden.
        const bool hidden = f && (*f & hidden_flag) != 0;
        // The box test runs even for hidden annotations, so an error reading the box ends the run
        // for them too.
        auto outside = outside_page_box(visited);
        if (!outside) return std::move(outside).error();
        if (!hidden && !outside.value()) {
            if (auto error = inspect_accessibility(subtype)) return error;
        }

        if (!in_pdfa2_set(subtype)) add(summary_.pdfa2_subtype, rules::subtype);
        // A 3D annotation gets only the PDF/A-4 finding, and a FileAttachment gets the PDF/A-4 and
        // 4e findings. A missing subtype or any unlisted one, such as Movie, gets all three,
        // because an empty optional compares unequal to "FileAttachment".
        if (!in_pdfa4_set(subtype)) {
            add(summary_.pdfa4_subtype, rules::pdfa4_subtype);
            if (!subtype || !listed(*subtype, pdfa4e_only_subtypes)) add(summary_.pdfa4e_subtype, rules::pdfa4_subtype);
            if (subtype != "FileAttachment") add(summary_.pdfa4f_subtype, rules::pdfa4_subtype);
        }
        if (subtype == "3D") {
            if (auto error = inspect_3d_stream()) return error;
        }
        if (auto error = inspect_contents_language()) return error;
        if (auto error = inspect_opacity()) return error;
        inspect_flags(subtype, f);
        // /IC is read only when /C is not an array, so each annotation adds at most one color
        // finding.
        auto color = contains_array(document_, annotation, "C", limits_);
        if (!color) return std::move(color).error();
        if (!color.value()) {
            color = contains_array(document_, annotation, "IC", limits_);
            if (!color) return std::move(color).error();
        }
        if (color.value()) add(summary_.color_arrays, rules::color);
        return inspect_appearance(subtype);
    }

private:
    // Every call appends, so repeated findings are all kept.
    void add(std::vector<RuleFailure>& list, const Rule& rule) { list.push_back(annotation_finding(*current_, rule)); }

    // As annotation_is_outside_crop_box, with the box read once per page: the walk meets a page's
    // annotations in a row, and some pages hold thousands.
    Result<bool, PdfError> outside_page_box(const PageAnnotation& visited) {
        auto rect = annotation_rectangle(document_, visited.annotation, limits_);
        if (!rect) return std::move(rect).error();
        if (!rect.value()) return false;
        // Annotations of one page arrive in a row, so the cache is keyed on the page number alone.
        // box_page_ starts at 0, so the first page always reads its box. A page without a readable
        // box caches nothing and is not read again.
        if (box_page_ != visited.page_number) {
            auto box = visible_page_box(document_, visited.page, limits_);
            if (!box) return std::move(box).error();
            page_box_ = box.value();
            box_page_ = visited.page_number;
        }
        // Without a box the annotation counts as inside.
        return page_box_ && reaches_beyond(*rect.value(), *page_box_);
    }

    // The artwork of a 3D annotation, when /3DD is a 3D stream, is U3D or PRC data.
    std::optional<PdfError> inspect_3d_stream() {
        auto artwork = resolve_optional(document_, current_->annotation.get("3DD"), limits_.max_reference_depth);
        if (!artwork) return std::move(artwork).error();
        // A missing /3DD, or one that is not a stream, is not checked. A stream without a /Subtype
        // name fails, because an empty name matches neither format.
        const pdf_reader::Stream* stream = artwork.value() ? artwork.value()->as_stream() : nullptr;
        if (!stream) return std::nullopt;
        auto format = resolved_name(document_, stream->dictionary(), "Subtype", limits_.max_reference_depth);
        if (!format) return std::move(format).error();
        if (format.value() != "U3D" && format.value() != "PRC") add(summary_.three_d_formats, rules::three_d_format);
        return std::nullopt;
    }

    // The PDF/UA-1 checks of a visible annotation inside the crop box. Widgets are the form
    // inspection's.
    std::optional<PdfError> inspect_accessibility(const std::optional<std::string>& subtype) {
        const pdf_reader::Dictionary& annotation = current_->annotation;
        const std::size_t depth = limits_.max_reference_depth;
        if (subtype == "Widget") return std::nullopt;
        // A PrinterMark gets a finding only when it has a structure element, and it skips the
        // other checks. A TrapNet gets its finding and still goes through the general checks
        // below.
        if (subtype == "PrinterMark") {
            auto element = structure_.structure_element(annotation);
            if (!element) return std::move(element).error();
            if (element.value())
                add(summary_.printer_mark_in_structure, rules::printer_mark);
            return std::nullopt;
        }
        if (subtype == "TrapNet") add(summary_.visible_trap_net, rules::trap_net);
        auto element = structure_.structure_element(annotation);
        if (!element) return std::move(element).error();
        auto type = structure_.standard_type(element.value());
        if (!type) return std::move(type).error();
        // A Link must be tagged Link and needs a non-empty /Contents. /Alt on its structure
        // element is not considered.
        if (subtype == "Link") {
            if (type.value() != "Link")
                add(summary_.link_not_tagged_link, rules::link_tag);
            auto contents = has_non_empty_string_entry(document_, annotation, "Contents", depth);
            if (!contents) return std::move(contents).error();
            if (!contents.value())
                add(summary_.link_without_contents, rules::link_contents);
            return std::nullopt;
        }
        // Other annotations must be tagged Annot and need either a non-empty /Alt on the structure
        // element or a non-empty /Contents. Without a structure element, alt stays false, so
        // /Contents alone decides.
        if (type.value() != "Annot") add(summary_.not_tagged_annot, rules::annot_tag);
        bool alt = false;
        if (element.value()) {
            auto found = has_non_empty_string_entry(document_, *element.value(), "Alt", depth);
            if (!found) return std::move(found).error();
            alt = found.value();
        }
        auto contents = has_non_empty_string_entry(document_, annotation, "Contents", depth);
        if (!contents) return std::move(contents).error();
        if (!alt && !contents.value())
            add(summary_.without_contents_or_alt, rules::contents_alt);
        return std::nullopt;
    }

    std::optional<PdfError> inspect_contents_language() {
        auto contents = resolved_entry(document_, current_->annotation, "Contents", limits_);
        if (!contents) return std::move(contents).error();
        // The structure language is asked only when /Contents is present and not null and the
        // catalog has no /Lang.
        if (!contents.value() || contents.value()->is_null() || catalog_has_lang_) return std::nullopt;
        auto language = structure_.has_language(current_->annotation);
        if (!language) return std::move(language).error();
        if (!language.value())
            add(summary_.contents_without_language, rules::contents_language);
        return std::nullopt;
    }

    std::optional<PdfError> inspect_opacity() {
        auto opacity = resolved_entry(document_, current_->annotation, "CA", limits_);
        if (!opacity) return std::move(opacity).error();
        if (!opacity.value()) return std::nullopt;
        const auto value = opacity.value()->as_number();
        // A /CA that is not a number is ignored. The value is compared in float: 0.5 gives a
        // finding, while 0.99999999 rounds to 1.0f and does not.
        if (value && std::fabs(static_cast<float>(*value) - 1.0f) > opacity_tolerance)
            add(summary_.opacity, rules::opacity);
        return std::nullopt;
    }

    void inspect_flags(const std::optional<std::string>& subtype, std::optional<std::int64_t> f) {
        // Without /F, only flags_missing (not for Popup) and pdfa1_flags get findings.
        if (!f) {
            if (subtype != "Popup") add(summary_.flags_missing, rules::flags_present);
            add(summary_.pdfa1_flags, rules::pdfa1_flags);
            return;
        }
        // For example, F=4 passes both versions, and F=260 (Print and ToggleNoView) fails PDF/A-2
        // only. F=6 (Hidden set) or F=36 (NoView set) fails both.
        const bool printed_and_viewed = (*f & print_flags_mask) == print_only && (*f & no_view_flag) == 0;
        if (!printed_and_viewed) add(summary_.pdfa1_flags, rules::pdfa1_flags);
        // ToggleNoView came with PDF 1.5, after PDF/A-1; PDF/A-2 and later require it clear too.
        if (!printed_and_viewed || (*f & toggle_no_view_flag) != 0) add(summary_.pdfa2_flags, rules::pdfa2_flags);
    }

    std::optional<PdfError> inspect_appearance(const std::optional<std::string>& subtype) {
        const pdf_reader::Dictionary& annotation = current_->annotation;
        const pdf_reader::Object* entry = annotation.find("AP");
        // Without /AP, only Link, Popup and a /Rect with no area are exempt. An unreadable /Rect
        // is not zero, so it gives a finding.
        if (!entry) {
            if (subtype == "Link" || subtype == "Popup") return std::nullopt;
            auto zero = zero_annotation_rect(document_, annotation, limits_);
            if (!zero) return std::move(zero).error();
            if (!zero.value()) add(summary_.appearance_missing, rules::appearance_required);
            return std::nullopt;
        }
        auto appearance = resolve_optional(document_, *entry, limits_.max_reference_depth);
        if (!appearance) return std::move(appearance).error();
        // An /AP that is present but not a dictionary, or that resolves to nothing, gives no
        // finding here.
        if (!appearance.value() || !appearance.value()->is_dictionary()) return std::nullopt;
        const pdf_reader::Dictionary& dictionary = *appearance.value()->as_dictionary();
        // /AP must hold exactly one key, /N. A dictionary with /N and /D, for example, gets
        // appearance_entries and stops there.
        if (dictionary.size() != 1 || !dictionary.contains("N")) {
            add(summary_.appearance_entries, rules::appearance_entries);
            return std::nullopt;
        }
        auto normal = resolve_optional(document_, dictionary.get("N"), limits_.max_reference_depth);
        if (!normal) return std::move(normal).error();
        // /FT is inherited from parent fields. A value that is not a name counts as missing.
        auto field_type = walk_inherited(document_, annotation, "FT", limits_.max_reference_depth,
                                         [](const pdf_reader::Object& value) {
                                             const std::string* name = value.as_name();
                                             return name ? std::optional<std::string>(*name) : std::nullopt;
                                         });
        if (!field_type) return std::move(field_type).error();
        // Only Widgets of button fields take the state-subdictionary rules. Every other annotation
        // needs /N to be a stream.
        const bool button = subtype == "Widget" && field_type.value() == "Btn";
        bool push_button = false;
        if (button) {
            auto found = is_push_button(annotation);
            if (!found) return std::move(found).error();
            push_button = found.value();
        }
        const std::optional<pdf_reader::Object>& value = normal.value();
        const bool stream = value && value->is_stream();
        if (!button) {
            if (!stream) add(summary_.normal_appearance, rules::normal_appearance);
            return std::nullopt;
        }
        bool states = false;
        // A button passes when /N is a dictionary with at least one stream value. Otherwise
        // PDF/A-2 always gets a finding, and PDF/A-1 gets one unless it is a push button whose /N
        // is a stream. For example, a check box with a stream /N fails both, while such a push
        // button fails PDF/A-2 only.
        if (value && value->is_dictionary()) {
            auto found = contains_appearance_stream(document_, *value->as_dictionary(), limits_);
            if (!found) return std::move(found).error();
            states = found.value();
        }
        if (states) return std::nullopt;
        add(summary_.pdfa2_button_appearance, rules::button_appearance);
        if (!(push_button && stream)) add(summary_.pdfa1_button_appearance, rules::button_appearance);
        return std::nullopt;
    }

    // Check boxes and radio buttons show the appearance of their state, so they need a state
    // subdictionary. A push button has no states: PDF/A-1 accepts its one appearance stream,
    // while PDF/A-2 and 3 ask the subdictionary of every button field.
    Result<bool, PdfError> is_push_button(const pdf_reader::Dictionary& widget) {
        // /Ff is inherited from parent fields. Bit 17 (1 << 16) is the Pushbutton flag.
        auto flags = walk_inherited(document_, widget, "Ff", limits_.max_reference_depth,
                                    [](const pdf_reader::Object& value) { return value.as_integer(); });
        if (!flags) return std::move(flags).error();
        return flags.value() && (*flags.value() & push_button_flag) != 0;
    }

    const pdf_reader::Document& document_;
    bool catalog_has_lang_;
    const SafetyLimits& limits_;
    AnnotationStructure structure_;
    AnnotationSummary& summary_;
    // Stays null until the first inspect_annotation call.
    const PageAnnotation* current_ = nullptr;
    std::size_t box_page_ = 0;  // page numbers count from 1
    // Also caches an empty value when the current page has no readable box.
    std::optional<std::array<double, 4>> page_box_;
};

}  // namespace

// The summary is filled through the reference held by the inspector and is returned only when both
// passes finish without error.
Result<AnnotationSummary, PdfError> inspect(const pdf_reader::Document& document, const std::vector<PageEntry>& pages,
                                            bool catalog_has_lang, const SafetyLimits& limits) {
    AnnotationSummary summary;
    AnnotationInspector inspector(document, catalog_has_lang, limits, summary);
    // All pages' /Tabs findings are collected before any annotation is visited.
    if (auto error = inspector.inspect_tabs(pages)) return std::move(*error);
    Visited visited;
    const auto visit = [&](const PageAnnotation& annotation) { return inspector.inspect_annotation(annotation); };
    if (auto error = for_each_page_annotation(document, pages, limits, visited, visit)) return std::move(*error);
    return summary;
}

}  // namespace zezav_ivoridovid::annotations
