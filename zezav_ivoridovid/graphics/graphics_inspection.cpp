/*
 * Turns what content execution recorded into the GraphicsSummary lists that graphics_rules reads,
 * one RuleFailure per finding. inspect feeds a single Inspector in a fixed order: intents named by
 * content, each ExtGState key once, each XObject use, every page in the page list, and then every
 * dictionary object in the document for halftone entries. Inspector resolves indirect values
 * within the depth limit. The first resolution error from any step ends inspect with that error;
 * otherwise take moves the collected summary out.
 */
#include "zezav_ivoridovid/graphics/graphics_inspection.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "zezav_ivoridovid/content/extgstate_transparency.hpp"
#include "zezav_ivoridovid/graphics/graphics_rules.hpp"
#include "zezav_ivoridovid/graphics/halftones.hpp"
#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"
#include "zezav_ivoridovid/text/utf8_text.hpp"

namespace zezav_ivoridovid::graphics {
namespace {

namespace rules = graphics_rules;

// Names are compared byte for byte, so a name differing only in case counts as nonstandard.
constexpr std::string_view standard_rendering_intents[] = {"Perceptual", "Saturation", "RelativeColorimetric",
                                                           "AbsoluteColorimetric"};
constexpr std::string_view pdfa1_blend_modes[] = {"Normal", "Compatible"};
// PDF/A-1 takes only the two names above; these seventeen are the set used for later parts.
constexpr std::string_view pdfa2_blend_modes[] = {
    "Normal",    "Compatible", "Multiply",  "Screen",     "Overlay",    "Darken", "Lighten",    "ColorDodge", "ColorBurn",
    "HardLight", "SoftLight",  "Difference", "Exclusion", "Hue",        "Saturation", "Color", "Luminosity"};

template <std::size_t N>
bool is_one_of(std::string_view name, const std::string_view (&names)[N]) {
    for (const std::string_view known : names) {
        if (name == known) return true;
    }
    return false;
}

// The shortest decimal text that reads back as the same 32-bit float: 0.5, 0, 2.
std::string float_text(float value) {
    // std::to_chars with no format gives the shortest round-trip text; its end is result.ptr,
    // since the buffer holds no terminator.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// Only a key holding an object id gives failures an id; any other kind of key leaves it empty.
std::optional<PdfObjectId> key_id(const ResourceKey& key) {
    if (const auto* id = std::get_if<PdfObjectId>(&key.value)) return *id;
    return std::nullopt;
}

class Inspector {
public:
    Inspector(const pdf_reader::Document& document, const SafetyLimits& limits)
        : document_(document), depth_(limits.max_reference_depth) {}

    // The map is walked in name order, so these failures come sorted by intent name, each labelled
    // "content in " plus the place where it was met.
    void content_rendering_intents(const std::map<std::string, LabelOnPage>& intents) {
        for (const auto& [name, where] : intents) {
            summary_.rendering_intents.push_back(RuleFailure{
                filled(rules::rendering_intent.message, {"content in " + where.label, decode_utf8_lossy(name)}),
                std::nullopt, where.page});
        }
    }

    // One dictionary may add to several lists; each failure carries the key's object id, if any,
    // and the page of this use. /HTP, /HTO and /TR fail by presence alone, whatever their value.
    std::optional<PdfError> extgstate(const ExtGStateUse& use) {
        const pdf_reader::Dictionary& d = use.dictionary;
        const std::optional<PdfObjectId> id = key_id(use.key);
        const auto record = [&](std::vector<RuleFailure>& list, std::string message) {
            list.push_back(RuleFailure{std::move(message), id, use.page});
        };
        if (contains_key(d, "HTP")) record(summary_.halftone_phases, filled(rules::halftone_phase.message, 0, {}));
        if (contains_key(d, "HTO")) record(summary_.halftone_origins, std::string(rules::halftone_origin.message));
        if (contains_key(d, "TR")) record(summary_.transfer_functions, std::string(rules::transfer_function.message));
        // /TR2 and /SMask pass only when they resolve to the names Default and None; a value that
        // resolves to nothing, or to any other object, is recorded.
        if (contains_key(d, "TR2")) {
            auto tr2 = resolve_optional(document_, d.get("TR2"), depth_);
            if (!tr2) return std::move(tr2).error();
            if (!(tr2.value() && tr2.value()->is_name("Default"))) {
                record(summary_.transfer_functions_2, std::string(rules::transfer_function_2.message));
            }
        }
        if (contains_key(d, "SMask")) {
            auto mask = resolve_optional(document_, d.get("SMask"), depth_);
            if (!mask) return std::move(mask).error();
            if (!(mask.value() && mask.value()->is_name("None"))) {
                record(summary_.extgstate_soft_masks, std::string(rules::extgstate_soft_mask.message));
            }
        }
        // An array lists blend modes for a reader to choose from: each one it names is judged.
        auto blend_modes = blend_mode_names(document_, d, depth_);
        if (!blend_modes) return std::move(blend_modes).error();
        // One name can land in both lists: "Multiply" goes only to the PDF/A-1 list, "Foo" to
        // both; validate_graphics reports just the list for the profile. Indices 0 and 1 follow
        // the order of blend_mode's two message alternatives, PDF/A-1 first.
        for (const std::string& name : blend_modes.value()) {
            const std::string text = decode_utf8_lossy(name);
            if (!is_one_of(name, pdfa1_blend_modes)) {
                record(summary_.blend_modes_pdfa1, filled(rules::blend_mode.message, 0, {text}));
            }
            if (!is_one_of(name, pdfa2_blend_modes)) {
                record(summary_.blend_modes_pdfa2, filled(rules::blend_mode.message, 1, {text}));
            }
        }
        // Each helper returns an error to pass up, or nothing; later checks run only after the
        // earlier ones resolved.
        if (auto error = alpha(d, "CA", rules::stroke_alpha, id, use.page, summary_.stroke_alphas)) return error;
        if (auto error = alpha(d, "ca", rules::fill_alpha, id, use.page, summary_.fill_alphas)) return error;
        if (auto error = rendering_intent(d, id, use.page, "used ExtGState")) return error;

        auto halftone = resolve_optional(document_, d.get("HT"), depth_);
        if (!halftone) return std::move(halftone).error();
        // /HT may be a dictionary or a stream; any other kind, or no /HT, ends the check with no
        // finding.
        const pdf_reader::Dictionary* ht = halftone.value() ? halftone.value()->dictionary_or_stream_dictionary() : nullptr;
        if (ht == nullptr) return std::nullopt;
        return inspect_halftone(document_, *ht, id, use.page, depth_, summary_);
    }

    std::optional<PdfError> xobject(const XObjectUse& use) {
        // A use whose object has no dictionary is skipped.
        const pdf_reader::Dictionary* d = use.object.dictionary_or_stream_dictionary();
        if (d == nullptr) return std::nullopt;
        const std::optional<PdfObjectId> id = key_id(use.key);
        if (contains_key(*d, "SMask")) {
            summary_.xobject_soft_masks.push_back(
                RuleFailure{std::string(rules::xobject_soft_mask.message), id, use.page});
        }
        auto subtype = resolved_name(document_, *d, "Subtype", depth_);
        if (!subtype) return std::move(subtype).error();
        // A mask use alone is not drawn: such a Form still has its group checked, but an image
        // used only as a mask gets no intent check. Any appearance XObject has its group checked,
        // whatever its subtype.
        const bool drawn = use.used_from_content || use.used_as_alternate || use.used_as_soft_mask;
        if ((subtype.value() == "Form" && (drawn || use.used_as_mask)) || use.used_as_appearance) {
            if (auto error = group(*d, id, use.page, "invoked Form")) return error;
        }
        if (subtype.value() == "Image" && drawn) return rendering_intent(*d, id, use.page, "invoked image");
        return std::nullopt;
    }

    std::optional<PdfError> page(const pdf_reader::Dictionary& page, std::optional<PdfObjectId> id,
                                 std::size_t number, bool uses_transparency) {
        if (auto error = group(page, id, number, "page")) return error;
        if (!uses_transparency) return std::nullopt;
        auto transparency = transparency_group(page);
        if (!transparency) return std::move(transparency).error();
        // On a page that uses transparency, a missing or non-transparency /Group fails, and so
        // does one without /CS, which is checked by presence only. as_dictionary is non-null
        // because transparency_group keeps only dictionaries.
        if (!transparency.value() || !contains_key(*transparency.value()->as_dictionary(), "CS")) {
            summary_.pages_without_blending_space.push_back(
                RuleFailure{std::string(rules::transparency_group_space.message), id, number});
        }
        return std::nullopt;
    }

    void scan(const pdf_reader::Dictionary& dictionary, PdfObjectId id) { scan_halftone_entries(dictionary, id, summary_); }

    GraphicsSummary take() && { return std::move(summary_); }

private:
    // A value of a number kind, as a 32-bit float, further than 0.000001 from 1.
    std::optional<PdfError> alpha(const pdf_reader::Dictionary& d, std::string_view key, const Rule& rule,
                                  std::optional<PdfObjectId> id, std::optional<std::size_t> page,
                                  std::vector<RuleFailure>& list) {
        // A missing key or a non-number passes. The test runs on the float, so /CA 0.9999995
        // passes, while 0.99999 fails as "0.99999" and 0.5 fails as "0.5".
        auto value = resolve_optional(document_, d.get(key), depth_);
        if (!value) return std::move(value).error();
        const std::optional<double> number = value.value() ? value.value()->as_number() : std::nullopt;
        if (!number) return std::nullopt;
        const float alpha = static_cast<float>(*number);
        if (std::fabs(alpha - 1.0f) < 0.000001f) return std::nullopt;
        list.push_back(RuleFailure{filled(rule.message, {float_text(alpha)}), id, page});
        return std::nullopt;
    }

    std::optional<PdfError> rendering_intent(const pdf_reader::Dictionary& d, std::optional<PdfObjectId> id,
                                             std::optional<std::size_t> page, std::string_view label) {
        // /RI is read when present and /Intent otherwise, so one helper serves ExtGStates and
        // images; a missing intent passes.
        auto intent = resolved_name(document_, d, d.contains("RI") ? "RI" : "Intent", depth_);
        if (!intent) return std::move(intent).error();
        if (!intent.value() || is_one_of(*intent.value(), standard_rendering_intents)) return std::nullopt;
        summary_.rendering_intents.push_back(
            RuleFailure{filled(rules::rendering_intent.message, {label, decode_utf8_lossy(*intent.value())}), id,
                        page});
        return std::nullopt;
    }

    // The /Group when it is a dictionary whose /S is Transparency.
    Result<std::optional<pdf_reader::Object>, PdfError> transparency_group(const pdf_reader::Dictionary& d) {
        // A /Group that is missing, not a dictionary, or whose /S is not the name Transparency
        // gives an empty optional, not an error.
        auto found = resolve_optional(document_, d.get("Group"), depth_);
        if (!found) return std::move(found).error();
        if (!found.value() || !found.value()->is_dictionary()) return std::optional<pdf_reader::Object>();
        auto type = resolved_name(document_, *found.value()->as_dictionary(), "S", depth_);
        if (!type) return std::move(type).error();
        if (type.value() != "Transparency") return std::optional<pdf_reader::Object>();
        return found;
    }

    // The label fills the message, for example "page" or "invoked Form".
    std::optional<PdfError> group(const pdf_reader::Dictionary& d, std::optional<PdfObjectId> id,
                                  std::optional<std::size_t> page, std::string_view label) {
        auto transparency = transparency_group(d);
        if (!transparency) return std::move(transparency).error();
        if (transparency.value()) {
            summary_.transparency_groups.push_back(
                RuleFailure{filled(rules::transparency_group.message, {label}), id, page});
        }
        return std::nullopt;
    }

    const pdf_reader::Document& document_;
    const std::size_t depth_;
    GraphicsSummary summary_;
};

}  // namespace

Result<GraphicsSummary, PdfError> inspect(const pdf_reader::Document& document, const std::vector<PageEntry>& pages,
                                          const ContentExecutionSummary& content, const SafetyLimits& limits) {
    // ExtGStates are deduplicated by key, so one selected on several pages is judged once, with
    // the page of its first recorded use; XObjects come from a map and are met once per key.
    Inspector inspector(document, limits);
    inspector.content_rendering_intents(content.nonstandard_rendering_intents);
    std::set<ResourceKey> examined;
    for (const ExtGStateUse& use : content.extgstates) {
        if (!examined.insert(use.key).second) continue;
        if (auto error = inspector.extgstate(use)) return std::move(*error);
    }
    for (const auto& [key, use] : content.xobjects) {
        if (auto error = inspector.xobject(use)) return std::move(*error);
    }
    for (std::size_t index = 0; index < pages.size(); ++index) {
        // A page entry that does not resolve to a dictionary is skipped. Pages are numbered from
        // 1, the numbering used to look up pages_using_transparency.
        const std::optional<pdf_reader::Dictionary> page = pages[index].resolve(document);
        if (!page) continue;
        if (auto error = inspector.page(*page, pages[index].id(), index + 1,
                                        content.pages_using_transparency.contains(index + 1))) {
            return std::move(*error);
        }
    }
    // Every object is scanned, used or not, so halftone findings also come from dictionaries that
    // content never selected; this scan returns no error.
    for (const pdf_reader::ObjectId& id : document.object_ids()) {
        const std::optional<pdf_reader::Object> object = document.object(id);
        if (object && object->is_dictionary()) inspector.scan(*object->as_dictionary(), to_pdf_object_id(id));
    }
    return std::move(inspector).take();
}

}  // namespace zezav_ivoridovid::graphics
