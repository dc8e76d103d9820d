/*
 * Carries out the effects of individual content operators on a stream's GraphicsState and
 * marked-content stack, and records rule findings into summary_. Each handler reads the operands
 * in frame.execution.operands, looks up named resources with resource(), and resolves them against
 * document_ no deeper than limits_.max_reference_depth. Malformed or missing operands and absent
 * resources are ignored without error; a PdfError is returned only when a lookup or resolution
 * fails. Per-frame caches (colour_spaces, extgstates, device_spaces) evaluate each resource once
 * per frame. Patterns, XObjects and Type 3 glyphs recurse through the execute_* methods, which
 * receive depth.
 */
#include <cstddef>
#include <tuple>
#include <utility>

#include "zezav_ivoridovid/content/content_executor.hpp"
#include "zezav_ivoridovid/content/content_rules.hpp"
#include "zezav_ivoridovid/content/extgstate_transparency.hpp"
#include "zezav_ivoridovid/content/retained_findings.hpp"
#include "zezav_ivoridovid/language/lang_entry_inspection.hpp"
#include "zezav_ivoridovid/language/language_tags.hpp"
#include "zezav_ivoridovid/object_resolution/object_ids.hpp"
#include "zezav_ivoridovid/object_resolution/resolve.hpp"
#include "zezav_ivoridovid/object_resolution/typed_lookup.hpp"
#include "zezav_ivoridovid/rules/message_pattern.hpp"
#include "zezav_ivoridovid/text/utf8_text.hpp"

namespace zezav_ivoridovid {
namespace {

namespace rules = content_rules;

// The nesting depth from which every q is reported.
constexpr std::size_t reported_nesting_depth = 29;

// The bytes of every string operand, strings inside arrays included, in operand order. Arrays
// nest no deeper than the content reader allows.
void append_shown_bytes(const pdf_reader::Object& operand, std::string& shown) {
    // Numbers in a TJ array or in the operands of a quote operator add nothing; only string bytes
    // are concatenated.
    if (const pdf_reader::PdfString* string = operand.as_string()) {
        shown += string->bytes;
    } else if (const pdf_reader::Array* array = operand.as_array()) {
        for (const pdf_reader::Object& element : *array) append_shown_bytes(element, shown);
    }
}

const std::string* name_operand(const OperandBuffer& operands) {
    // Exactly one operand is required, which also guarantees first() has an element to read; any
    // other count yields nullptr.
    return operands.count() == 1 ? operands.first().as_name() : nullptr;
}

}  // namespace

std::optional<PdfError> ContentExecutor::save_state(Frame& frame) {
    StreamExecution& execution = frame.execution;
    // The limit is checked before the push, so the saved stack never holds more than
    // max_reference_depth states, and the failing q leaves the state unchanged.
    if (execution.saved.size() >= limits_.max_reference_depth) {
        return PdfError{PdfError::ReferenceDepth{limits_.max_reference_depth}};
    }
    // q saves a full copy of the current graphics state; the matching Q restores from this stack.
    execution.saved.push_back(execution.graphics);
    // Nesting 28 deep reports nothing, while the 29th and every deeper q each add a finding that
    // carries the current depth.
    if (execution.saved.size() >= reported_nesting_depth) {
        append_retained(summary_.graphics_state_nesting,
                        RuleFailure{filled(rules::graphics_state_nesting.message,
                                           {frame.location, std::to_string(execution.saved.size())}),
                                    std::nullopt});
    }
    return std::nullopt;
}

void ContentExecutor::paint(Frame& frame, bool stroke, bool fill) {
    const GraphicsState& graphics = frame.execution.graphics;
    // Painting through an operator whose colour was never set marks the summary, whichever of
    // stroke and fill triggered it.
    if ((stroke && !graphics.stroke_colour_set) || (fill && !graphics.fill_colour_set)) {
        summary_.painted_with_initial_colour = true;
    }
    // Overprint matters only for the parts actually painted: a fill ignores stroke settings, and a
    // stroke ignores fill settings.
    const bool overprinting = (stroke && graphics.stroke_is_icc_cmyk && graphics.stroke_overprint) ||
                              (fill && graphics.fill_is_icc_cmyk && graphics.fill_overprint);
    // For example, fill overprint on an ICC CMYK fill with OPM 1 reports "1", and mode 0 reports
    // nothing.
    if (overprinting && graphics.overprint_mode != 0) {
        append_retained(summary_.icc_cmyk_overprint,
                        RuleFailure{filled(rules::icc_cmyk_overprint.message,
                                           {frame.location, std::to_string(graphics.overprint_mode)}),
                                    std::nullopt});
    }
    if (frame.resources.check_tagging) record_untagged_content(frame, "path painting");
}

std::optional<PdfError> ContentExecutor::show_text(Frame& frame, std::size_t depth) {
    StreamExecution& execution = frame.execution;
    if (!execution.graphics.fill_colour_set) summary_.painted_with_initial_colour = true;
    std::string shown;
    // Only the kept operands are read, so for an operator with a very long operand run only the
    // first 63 and the last contribute bytes.
    for (const pdf_reader::Object& operand : execution.operands.kept()) append_shown_bytes(operand, shown);
    // An empty show produces no tagging, language or font findings.
    if (shown.empty()) return std::nullopt;
    if (frame.resources.check_tagging) {
        // Artifact text (page numbers, running headers) is not real content and needs no language.
        if (!execution.marked.any_artifact() && !execution.marked.any_lang() &&
            !execution.marked.any_structure_language() && !retained_list_is_full(summary_.text_without_lang)) {
            record_finding(summary_.text_without_lang, frame, filled(rules::text_language.message, {frame.location}));
        }
        record_untagged_content(frame, "text");
    }
    if (!execution.graphics.font) return std::nullopt;
    // The glyph procedures may change the state, so the font is held here.
    const std::shared_ptr<const content_support::SelectedFont> font = execution.graphics.font;
    // Font use is recorded with the text render mode and the marked-content context, before any
    // Type 3 glyph procedure runs.
    record_font_use(*font, execution.graphics.render_mode, shown, execution.marked);
    return execute_type3_glyphs(*font, shown, frame, depth);
}

std::optional<PdfError> ContentExecutor::select_font(Frame& frame) {
    const OperandBuffer& operands = frame.execution.operands;
    GraphicsState& graphics = frame.execution.graphics;
    // The font is cleared first, so any Tf that fails to resolve leaves no font selected rather
    // than the previous one.
    graphics.font.reset();
    // Tf takes a name and a size; with any other operand count no font is selected.
    if (operands.count() != 2) return std::nullopt;
    const std::string* name = operands.first().as_name();
    if (name == nullptr) return std::nullopt;
    auto entry = resource(frame, "Font", *name);
    if (!entry) return std::move(entry).error();
    if (!entry.value()) return std::nullopt;
    const pdf_reader::Object& font = *entry.value();
    // An indirect font is keyed by its object number and generation, so uses from any page share
    // one key. A direct font is keyed by location and resource name.
    if (const auto reference = font.as_reference()) {
        graphics.font = std::make_shared<const content_support::SelectedFont>(content_support::SelectedFont{
            font, "font object " + std::to_string(reference->number) + " " + std::to_string(reference->generation),
            ResourceKey::indirect(to_pdf_object_id(*reference))});
    } else {
        const std::string text = decode_utf8_lossy(*name);
        graphics.font = std::make_shared<const content_support::SelectedFont>(content_support::SelectedFont{
            font, "direct font /" + text + " in " + frame.location, ResourceKey::direct(frame.location + "/Font /" + text)});
    }
    return std::nullopt;
}

std::optional<PdfError> ContentExecutor::set_colour_space(Frame& frame, bool stroke) {
    const std::string* name = name_operand(frame.execution.operands);
    if (name == nullptr) return std::nullopt;
    // The cache key pairs the stroke flag with the name, so CS /X and cs /X are evaluated
    // separately but each only once per frame.
    auto known = frame.colour_spaces.find(std::pair{stroke, *name});
    if (known == frame.colour_spaces.end()) {
        auto flags =
            record_color_space(frame.execution.operands.first(), frame.location + (stroke ? "/CS" : "/cs"), frame);
        if (!flags) return std::move(flags).error();
        known = frame.colour_spaces.emplace(std::pair{stroke, *name}, flags.value()).first;
    }
    GraphicsState& graphics = frame.execution.graphics;
    // The cached flags say whether the space is a pattern space and whether it is ICC-based CMYK.
    const auto [pattern, icc_cmyk] = known->second;
    (stroke ? graphics.stroke_is_pattern : graphics.fill_is_pattern) = pattern;
    (stroke ? graphics.stroke_is_icc_cmyk : graphics.fill_is_icc_cmyk) = icc_cmyk;
    (stroke ? graphics.stroke_colour_set : graphics.fill_colour_set) = true;
    return std::nullopt;
}

std::optional<PdfError> ContentExecutor::set_device_colour(Frame& frame, bool stroke, std::string_view default_name,
                                                           std::string_view device_name) {
    GraphicsState& graphics = frame.execution.graphics;
    (stroke ? graphics.stroke_is_pattern : graphics.fill_is_pattern) = false;
    // A device colour operator selects a device space, whatever the space before it was.
    (stroke ? graphics.stroke_is_icc_cmyk : graphics.fill_is_icc_cmyk) = false;
    (stroke ? graphics.stroke_colour_set : graphics.fill_colour_set) = true;
    // The device space is recorded only once per frame; later uses return after updating the
    // state.
    if (!frame.device_spaces.insert(device_name).second) return std::nullopt;
    auto defined = default_space(frame, std::string(default_name));
    if (!defined) return std::move(defined).error();
    // When the resources define the default space named by default_name, that definition is
    // recorded in place of the bare device name.
    const bool use_default = defined.value().has_value();
    auto recorded = use_default
                        ? record_color_space(*defined.value(), frame.location + "/" + std::string(default_name), frame)
                        : record_color_space(pdf_reader::Object::name(std::string(device_name)),
                                             frame.location + "/" + std::string(device_name), frame);
    if (!recorded) return std::move(recorded).error();
    return std::nullopt;
}

std::optional<PdfError> ContentExecutor::set_pattern_colour(Frame& frame, bool stroke, std::size_t depth) {
    const GraphicsState& graphics = frame.execution.graphics;
    const OperandBuffer& operands = frame.execution.operands;
    // A colour operator counts as a pattern only while the matching current space is a pattern
    // space; otherwise its operands are plain components.
    if (!(stroke ? graphics.stroke_is_pattern : graphics.fill_is_pattern) || operands.empty()) return std::nullopt;
    // The pattern name is the last operand, after any tint components an uncoloured pattern
    // carries.
    const std::string* name = operands.last().as_name();
    if (name == nullptr) return std::nullopt;
    auto entry = resource(frame, "Pattern", *name);
    if (!entry) return std::move(entry).error();
    if (!entry.value()) return std::nullopt;
    const pdf_reader::Object pattern = *entry.value();
    // execute_pattern receives depth so that patterns nested inside the pattern's own content stay
    // bounded.
    return execute_pattern(pattern, frame, frame.location + "/Pattern /" + decode_utf8_lossy(*name), depth);
}

std::optional<PdfError> ContentExecutor::set_extgstate(Frame& frame) {
    const std::string* name = name_operand(frame.execution.operands);
    if (name == nullptr) return std::nullopt;
    // The effect is computed once per name per frame; later gs operators with the same name reuse
    // it.
    auto known = frame.extgstates.find(*name);
    if (known == frame.extgstates.end()) {
        auto effect = extgstate_effect(frame, *name);
        if (!effect) return std::move(effect).error();
        known = frame.extgstates.emplace(*name, effect.value()).first;
    }
    const ExtGStateEffect& effect = known->second;
    GraphicsState& graphics = frame.execution.graphics;
    // Only the entries the dictionary sets are applied; overprint values it leaves out keep their
    // current state.
    if (effect.stroke_overprint) graphics.stroke_overprint = *effect.stroke_overprint;
    if (effect.fill_overprint) graphics.fill_overprint = *effect.fill_overprint;
    if (effect.overprint_mode) graphics.overprint_mode = *effect.overprint_mode;
    return std::nullopt;
}

Result<ContentExecutor::ExtGStateEffect, PdfError> ContentExecutor::extgstate_effect(Frame& frame,
                                                                                    const std::string& name) {
    auto entry = resource(frame, "ExtGState", name);
    if (!entry) return std::move(entry).error();
    // A missing resource or a non-dictionary yields an effect with no entries, which changes
    // nothing and is also cached.
    if (!entry.value()) return ExtGStateEffect{};
    auto resolved = resolve_optional(document_, *entry.value(), limits_.max_reference_depth);
    if (!resolved) return std::move(resolved).error();
    if (!resolved.value() || !resolved.value()->is_dictionary()) return ExtGStateEffect{};
    const pdf_reader::Dictionary& dictionary = *resolved.value()->as_dictionary();

    ResourceKey key = ResourceKey::direct(frame.location + "/ExtGState /" + decode_utf8_lossy(name));
    // An indirect ExtGState is keyed by object id, so the same object used from several places
    // enters summary_.extgstates once.
    if (const auto reference = entry.value()->as_reference()) key = ResourceKey::indirect(to_pdf_object_id(*reference));
    if (extgstate_keys_.insert(key).second) summary_.extgstates.push_back(ExtGStateUse{dictionary, std::move(key)});

    auto transparency = extgstate_has_transparency(document_, dictionary, limits_);
    if (!transparency) return std::move(transparency).error();
    // The page is marked as using transparency when the dictionary has any transparency effect.
    if (transparency.value()) summary_.pages_using_transparency.insert(page_number_);

    const std::size_t depth = limits_.max_reference_depth;
    auto stroke = resolved_bool(document_, dictionary, "OP", depth);
    if (!stroke) return std::move(stroke).error();
    auto fill = resolved_bool(document_, dictionary, "op", depth);
    if (!fill) return std::move(fill).error();
    auto mode = resolved_integer(document_, dictionary, "OPM", depth);
    if (!mode) return std::move(mode).error();
    // Each of OP, op and OPM is absent from the effect when the dictionary lacks it.
    return ExtGStateEffect{stroke.value(), fill.value(), mode.value()};
}

std::optional<PdfError> ContentExecutor::paint_shading(Frame& frame) {
    const std::string* name = name_operand(frame.execution.operands);
    if (name == nullptr) return std::nullopt;
    auto entry = resource(frame, "Shading", *name);
    if (!entry) return std::move(entry).error();
    if (!entry.value()) return std::nullopt;
    // The shading counts as untagged content once its resource exists, even if it does not resolve
    // to a dictionary.
    if (frame.resources.check_tagging) record_untagged_content(frame, "shading");
    auto shading = resolve_optional(document_, *entry.value(), limits_.max_reference_depth);
    if (!shading) return std::move(shading).error();
    if (!shading.value()) return std::nullopt;
    // Function-based shadings are dictionaries, while mesh shadings are streams; both give their
    // colour space this way.
    const pdf_reader::Dictionary* dictionary = shading.value()->dictionary_or_stream_dictionary();
    if (dictionary == nullptr) return std::nullopt;
    const pdf_reader::Object* space = dictionary->find("ColorSpace");
    if (space == nullptr) return std::nullopt;
    auto recorded = record_color_space(*space, frame.location + "/Shading /" + decode_utf8_lossy(*name), frame);
    if (!recorded) return std::move(recorded).error();
    return std::nullopt;
}

std::optional<PdfError> ContentExecutor::draw_xobject(Frame& frame, std::size_t depth) {
    const std::string* name = name_operand(frame.execution.operands);
    if (name == nullptr) return std::nullopt;
    auto entry = resource(frame, "XObject", *name);
    if (!entry) return std::move(entry).error();
    if (!entry.value()) return std::nullopt;
    const pdf_reader::Object xobject = *entry.value();
    // The XObject is run as page content, with its location naming the resource it came from.
    return execute_xobject(xobject, XObjectUseKind::Content, frame,
                           frame.location + "/XObject /" + decode_utf8_lossy(*name), depth);
}

std::optional<PdfError> ContentExecutor::begin_marked_content(Frame& frame, bool with_properties, bool point) {
    const OperandBuffer& operands = frame.execution.operands;
    MarkedContentStack& marked = frame.execution.marked;
    MarkedContent entry;
    // Called with no operands, BMC and BDC still push an empty entry so that their EMC finds
    // something to pop; a point operator pushes nothing.
    if (operands.empty()) {
        // Nothing to record, but the sequence is open all the same and its EMC will close it.
        if (!point) marked.push(entry);
        return std::nullopt;
    }
    const std::string* tag = operands.first().as_name();
    entry.artifact = tag != nullptr && *tag == "Artifact";

    std::optional<pdf_reader::Dictionary> properties;
    // Properties are the last operand: a name is looked up in the Properties resources, and an
    // inline dictionary is used directly.
    if (with_properties && operands.count() >= 2) {
        pdf_reader::Object value = operands.last();
        if (const std::string* name = value.as_name()) {
            auto found = resource(frame, "Properties", *name);
            if (!found) return std::move(found).error();
            // An unknown property name becomes null, which resolves to nothing and leaves
            // properties empty.
            value = found.value() ? *found.value() : pdf_reader::Object();
        }
        auto resolved = resolve_optional(document_, value, limits_.max_reference_depth);
        if (!resolved) return std::move(resolved).error();
        if (resolved.value() && resolved.value()->is_dictionary()) properties = *resolved.value()->as_dictionary();
    }
    // Point operators tagged Artifact are checked for nesting too, because this runs before the
    // point test.
    if (entry.artifact) record_artifact_if_nested(frame);

    // MCID, ActualText and Lang are read only for BDC, since only a sequence with a body can carry
    // them.
    if (!point && with_properties) {
        const std::size_t depth = limits_.max_reference_depth;
        if (properties) {
            auto mcid = resolved_integer(document_, *properties, "MCID", depth);
            if (!mcid) return std::move(mcid).error();
            entry.mcid = mcid.value();
            auto actual = resolve_optional(document_, properties->get("ActualText"), depth);
            if (!actual) return std::move(actual).error();
            entry.actual_text = actual.value() && actual.value()->is_string();
            entry.has_lang = contains_key(*properties, "Lang");
            // The MCID also finds the language that the structure tree supplies for it, if any.
            entry.structure_language = language_from_structure(entry.mcid);
        }
        // A Span takes its language from its own properties and MCID as well as from what encloses it.
        const bool span_has_language = marked.any_lang() || marked.any_structure_language() || entry.has_lang ||
                                       entry.structure_language;
        // A Span gets these findings only when neither it nor any enclosing sequence has a
        // language from properties or structure.
        if (tag != nullptr && *tag == "Span" && properties && !span_has_language) {
            if (contains_key(*properties, "ActualText")) {
                record_finding(summary_.span_actual_text_without_lang, frame,
                               filled(rules::span_actual_text_language.message, {frame.location}));
            }
            // Alt and E are checked in turn, and each string-valued entry records a finding in its
            // own list under its own rule.
            for (const auto& [key, list, rule] :
                 {std::tuple{"Alt", &summary_.span_alt_without_lang, &rules::span_alt_text_language},
                  std::tuple{"E", &summary_.span_e_without_lang, &rules::span_e_text_language}}) {
                auto text = resolve_optional(document_, properties->get(key), depth);
                if (!text) return std::move(text).error();
                if (text.value() && text.value()->is_string()) {
                    record_finding(*list, frame, filled(rule->message, {frame.location}));
                }
            }
        }
        // A sequence with an MCID counts as tagged content, which is also checked against
        // enclosing artifacts.
        if (entry.mcid) {
            record_form_mcid();
            record_tagged_content_if_nested_in_artifact(frame);
        }
    }
    // The entry is pushed after the checks above, so any_lang and any_artifact looked only at
    // enclosing sequences.
    if (!point) marked.push(entry);

    if (properties) {
        const std::string where = frame.location + " marked-content property list";
        // The property list's Lang is checked under three language-tag grammars, each with its own
        // rule and finding list; this includes DP property lists.
        const LanguageTagCheck checks[] = {{is_language_tag, rules::level_a_language, &summary_.lang_pdfa1},
                                           {is_language_tag_pdfa23, rules::level_a_language, &summary_.lang_pdfa2},
                                           {is_language_tag_pdfua1, rules::language_tag, &summary_.lang_pdfua1}};
        for (const auto& [grammar, rule, list] : checks) {
            if (auto finding = inspect_dictionary_with(*properties, document_, limits_, where, frame.stream_id, grammar,
                                                       rule.message)) {
                append_retained(*list, std::move(*finding));
            }
        }
    }
    return std::nullopt;
}

void ContentExecutor::end_marked_content(Frame& frame) {
    StreamExecution& execution = frame.execution;
    // EMC never pops below marked_floor, so an unmatched EMC cannot close sequences opened before
    // the floor was set.
    if (execution.marked.size() > execution.marked_floor) execution.marked.pop();
}

}  // namespace zezav_ivoridovid
